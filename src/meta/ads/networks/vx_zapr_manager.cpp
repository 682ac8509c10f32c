/*
 * Connects the mediation to the Zapr SDK and keeps track of what is loaded. Availability is held
 * in two flags: ready events raise them, close and error events lower them, and the checks,
 * preloads and shows read them. The placement is only logged, since one interstitial and one video
 * serve all placements. Loads start in onStart, after a close, and whenever a preload or show
 * finds its flag down.
 */
#include "meta/ads/networks/vx_zapr_manager.hpp"

#include "meta/ads/mediation/ad_mediation_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::AdMediation {
namespace {

void logZapr(const QString& line) {
    adLog("VXZaprManager." + line);
}

bool loggedAvailability(const QString& operation, const QString& placement, bool isAvailable) {
    logZapr(operation + "()->>Called, Placement: " + placement + ", IsAdAvail: " + boolText(isAvailable));
    return isAvailable;
}

} // namespace

// The closing line is logged whether or not an adapter was created, so it does not prove that one
// exists.
void VXZaprManager::Initialize() {
    World& world = World::current();
    if (auto* sdk = world.service<ZaprSdk>(); sdk && !world.find<VXZaprManager>())
        world.create<VXZaprManager>(sdk);
    adLog("VXZaprManager()->>Initialize End");
}

void VXZaprManager::onWake() {
    AdMediationManager::RegisterAdSDK(AdSdk::ZAPR, this);
}

// The order matters: the load calls pass the keys read here, and the subscriptions must exist
// before the first load or its ready event could be missed, leaving the flag down.
void VXZaprManager::onStart() {
    InterstitialAndroidKey = AdMediationManager::GetSDKKey("ZaprInterstitialAndroidKey");
    RVideoAndroidKey = AdMediationManager::GetSDKKey("ZaprRVideoAndroidKey");
    listenToSdk();
    sdk_.startZaprService();
    loadInterstitial();
    loadVideo();
}

void VXZaprManager::listenToSdk() {
    using Manager = AdMediationManager;
    sdk_.interstitialReady.subscribe(this, [this] {
        isInterstitialAvailable = true;
        Manager::OnAdAvailabilityChange()(AdType::AD_INTERSTITIAL, true);
    });
    sdk_.interstitialClosed.subscribe(this, [this] {
        sdk_.updateUi();
        Manager::OnAdRequestSuccess();
        // The flag is lowered before the next load is requested, so a ready event caused by that
        // load can't be overwritten.
        isInterstitialAvailable = false;
        loadInterstitial();
    });
    // An error starts no new load. The next attempt comes from a preload or from a show that finds
    // the flag down.
    sdk_.interstitialError.subscribe(this, [this](const QString& error) {
        logZapr("OnInterstitalShownFailEvent()->>Called, Value: " + error);
        isInterstitialAvailable = false;
    });
    sdk_.videoReady.subscribe(this, [this] {
        isRewardVideoAvailable = true;
        Manager::OnAdAvailabilityChange()(AdType::AD_REWARD_VIDEO, true);
    });
    // A video's end arrives as two separate events: finishing reports the success, while closing
    // the player lowers the flag and requests the next video.
    sdk_.videoFinished.subscribe(this, [] { Manager::OnAdRequestSuccess(); });
    sdk_.videoPlayerClosed.subscribe(this, [this] {
        isRewardVideoAvailable = false;
        loadVideo();
    });
    sdk_.videoError.subscribe(this, [this](const QString& error) {
        logZapr("OnRewardedVideoShownFailEvent()->>Called, Value: " + error);
        isRewardVideoAvailable = false;
    });
    sdk_.requestBlocked.subscribe(this, [](int seconds, const QString& adUnit) {
        // The ad unit's id goes into the log only in masked form.
        adLog("onAdRequestBlocked for " + QString::number(seconds) + " seconds, adunitid:" + masked(adUnit));
    });
    sdk_.noticed.subscribe(this, [](const QString& event) { logZapr(event + "()->>Called"); });
}

bool VXZaprManager::IsInterstitialAvailable(const QString& placement) {
    return loggedAvailability(__func__, placement, isInterstitialAvailable);
}

bool VXZaprManager::IsRewardVideoAvailable(const QString& placement) {
    return loggedAvailability(__func__, placement, isRewardVideoAvailable);
}

void VXZaprManager::PreloadInterstitialAds(const QString&) {
    if (isInterstitialAvailable)
        return logZapr("PreloadInterstitialAds()->>Interstitial Ad Already Loaded");
    logZapr("PreloadInterstitialAds()->>No Interstitial Ad Available, Now Requesting Preload");
    loadInterstitial();
}

void VXZaprManager::PreloadVideoAd(const QString&) {
    if (isRewardVideoAvailable)
        return logZapr("PreloadVideoAd()->>Rewarded Ad Already Loaded");
    logZapr("PreloadVideoAd()->>No Rewarded Ad Available for Preload");
    loadVideo();
}

// Showing leaves the flag up; it falls when the close or error event arrives. With no ad loaded
// the failure is reported first, and then a load is requested for a later attempt.
void VXZaprManager::ShowInterstitialAds(const QString&) {
    if (isInterstitialAvailable)
        return sdk_.showInterstitialAd();
    logZapr("ShowInterstitialAds()->>No Interstitial Ad Available to display");
    AdMediationManager::OnAdRequestFailed();
    loadInterstitial();
}

void VXZaprManager::ShowVideoAd(const QString&) {
    if (isRewardVideoAvailable)
        return sdk_.showVideoAd();
    logZapr("ShowVideoAd()->>No Rewarded Ad Available to display");
    AdMediationManager::OnAdRequestFailed();
    loadVideo();
}

} // namespace VXPlugins::AdMediation
