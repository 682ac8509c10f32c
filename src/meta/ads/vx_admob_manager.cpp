/*
 * Shows banners through the platform's banner SDK, taking the application id and ad unit ids from
 * a shipped JSON file. Where the platform has no such SDK, the pointer is null and no banner is
 * loaded.
 */
#include "meta/ads/vx_admob_manager.hpp"

#include "engine/files.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace {

void logBanner(const QString& line) {
    VXPlugins::VXPluginsLogs::Log("VXAdmobManager()->>" + line);
}

// The notice's number is the index into the names, so their order must match BannerSdk::Notice. A
// number past the array makes at() throw. Only a failed load includes the SDK's message.
void logBannerNotice(BannerSdk::Notice notice, const QString& message) {
    constexpr std::array handlers{"HandleAdLoaded", "HandleAdFailedToLoad", "HandleAdOpened",
                                  "HandleAdClosed", "HandleAdLeftApplication"};
    const QString handler = handlers.at(static_cast<std::size_t>(notice));
    VXPlugins::VXPluginsLogs::Log("VXAdmobManager-->" + handler + "()--> " +
                                  (notice == BannerSdk::Notice::FailedToLoad
                                       ? "HandleFailedToReceiveAd event received with message: " + message
                                       : handler + " event received"));
}

} // namespace

VXAdmobManager::VXAdmobManager() : settings_(shippedJson("data/banners.json")) {
    logBanner("Initialize End");
    if (!sdk_)
        return;
    sdk_->initialise(settings_.at("applicationId").get<QString>());
    sdk_->noticed.subscribe(this, logBannerNotice);
}

void VXAdmobManager::ShowAdMobBanner(const QString& placement, AdPosition position) {
    if (!sdk_)
        return;
    // The previous banner goes first, which keeps a single banner on screen.
    sdk_->destroy();
    logBanner("Placement" + placement);
    logBanner("ShowAdMobBanner()");
    sdk_->load(asText(member(settings_.at("adUnits"), placement.toStdString())).value_or(placement),
               position);
}

void VXAdmobManager::DestroyBannerAd() {
    logBanner("DestroyBannerAd()");
    if (sdk_)
        sdk_->destroy();
}
