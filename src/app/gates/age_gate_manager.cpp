/*
 * Keeps the player's age and the legal age in the preferences, and decides from them whether
 * optional permissions may be asked for. The legal age can be replaced by a remote variable and is
 * 13 until one is stored. That the permissions were asked for is held in the world's own instance,
 * not in the preferences.
 */
#include "app/gates/age_gate_manager.hpp"

#include "engine/parse.hpp"
#include "engine/world.hpp"
#include "meta/ads/mediation/ad_mediation_manager.hpp"
#include "vxplugins/core/native/android_permission_util.hpp"
#include "vxplugins/core/vx_plugins_manager.hpp"

namespace AgeGate {

namespace {

constexpr auto USER_AGE_KEY = "Age_Gate_User_Age";
constexpr auto LEGAL_AGE_KEY = "Age_Gate_Legal_Age";
constexpr double defaultLegalAge = 13;

} // namespace

// Gives unknownAge until an age is stored, which makes the player count as a minor.
double AgeGateManager::Age() {
    return prefs().getFloat(USER_AGE_KEY, unknownAge);
}

void AgeGateManager::setAge(double age) {
    prefs().setFloat(USER_AGE_KEY, age);
}

double AgeGateManager::LegalAge() {
    return prefs().getFloat(LEGAL_AGE_KEY, defaultLegalAge);
}

void AgeGateManager::setLegalAge(double legalAge) {
    prefs().setFloat(LEGAL_AGE_KEY, legalAge);
}

std::optional<int> AgeGateManager::remoteLegalAge() {
    return parseInt(VXPlugins::PluginsManager::GetVariableValue("Legal_Age"));
}

// A variable that is absent or not an integer leaves the stored legal age alone.
void AgeGateManager::adoptRemoteLegalAge() {
    if (const auto legalAge = remoteLegalAge())
        setLegalAge(*legalAge);
}

bool AgeGateManager::mayAskPermissions() {
    using namespace VXPlugins::AdMediation;
    return !isMinor() && AdMediationManager::IsSDkEnabled(AdSdk::ZAPR, Age());
}

void AgeGateManager::askPermissions(std::function<void(bool)> answered) {
    using VXPlugins::Utilities::AndroidPermissionUtil;
    // The callback is in place before the request, so that even an immediate answer finds it.
    AndroidPermissionUtil::onAllRequiredPermissionGrantedCallback() = std::move(answered);
    World::current().local<AgeGateManager>().ispermissionShow = true;
    VXPlugins::VXPluginsManager::InitializeUtilClasses();
    AndroidPermissionUtil::AskOnlyOptionalPermissions();
}

bool AgeGateManager::wasPermissionAsked() {
    return World::current().local<AgeGateManager>().ispermissionShow;
}

} // namespace AgeGate
