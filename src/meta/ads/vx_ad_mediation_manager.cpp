/*
 * Plugs this game's two networks into the shared mediation, creating an adapter only where the
 * stored age permits that network.
 */
#include "meta/ads/vx_ad_mediation_manager.hpp"

#include "meta/ads/networks/vx_iron_source_manager.hpp"
#include "meta/ads/networks/vx_zapr_manager.hpp"

void VXAdMediationManager::Initialize(double currentAge) {
    InitializeAdMediation(std::make_shared<VXAdMediationManager>(), currentAge);
}

void VXAdMediationManager::InitializeAdSdks() {
    using namespace VXPlugins::AdMediation;
    const double age = GetCurrentAgeFromPref();
    adLog("VXAdMediationManager->>UsingCurrentAge: " + QString::number(age));
    // Repeated runs may add adapters but remove none, as each Initialize skips an existing one.
    if (IsSDkEnabled(AdSdk::IRONSOURCE, age))
        VXIronSourceManager::Initialize();
    if (IsSDkEnabled(AdSdk::ZAPR, age))
        VXZaprManager::Initialize();
}
