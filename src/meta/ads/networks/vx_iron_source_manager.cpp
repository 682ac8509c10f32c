/*
 * Connects the mediation to the IronSource SDK. The adapter registers itself on waking, configures
 * and starts the SDK in onStart, and listens to its events while it is enabled. Requests arrive
 * through the VXAdSDK overrides. A show that can be served is answered later, by the event
 * callbacks; one that can't is answered at once with a failure. No availability is stored here:
 * every check asks the SDK afresh.
 */
#include "meta/ads/networks/vx_iron_source_manager.hpp"

#include "meta/ads/mediation/ad_mediation_config.hpp"
#include "meta/ads/mediation/ad_mediation_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::AdMediation {
namespace {

void logIronSource(const QString& line) {
    adLog("VXIronSourceManager." + line);
}

// An ad counts as servable only if it is loaded and the placement is below its cap. With isReady
// true and isCapped true the answer is false, although an ad is in memory.
bool isServed(const QString& linePrefix, const QString& placement, bool isReady, bool isCapped) {
    logIronSource(linePrefix + " Ad Availablity for placement :- " + placement + "  :- is +" +
                  boolText(isReady) + " and isCapped :- " + boolText(isCapped));
    return isReady && !isCapped;
}

void SetSegments(IronSourceSdk::Settings& settings) {
    const AdMediationConfig* config = AdMediationConfig::GetInstance();
    settings.age = static_cast<int>(AdMediationManager::GetCurrentAgeFromPref());
    // The network knows the segments by these names, whatever age is configured.
    settings.segmentName =
        config && settings.age >= config->GetSafeAgeForChild() ? "Age above 13" : "Age below 13";
    logIronSource("SetSegments()-> segmentName" + settings.segmentName);
    logIronSource("SetSegments()-> sage" + QString::number(settings.age));
}

} // namespace

// Repeated calls are harmless: once the world holds an adapter, or when it offers no SDK service,
// nothing is created.
void VXIronSourceManager::Initialize() {
    World& world = World::current();
    if (auto* sdk = world.service<IronSourceSdk>(); sdk && !world.find<VXIronSourceManager>())
        world.create<VXIronSourceManager>(sdk);
}

void VXIronSourceManager::onWake() {
    AdMediationManager::RegisterAdSDK(AdSdk::IRONSOURCE, this);
}

void VXIronSourceManager::onStart() {
    IronSourceSdk::Settings settings{.applicationKey = AdMediationManager::GetSDKKey("ironsourceAndroidKey"),
                                     .userId = sdk_.getAdvertiserId(),
                                     .hasClientSideCallbacks = true};
    logIronSource(" Ironsource SDK Intitialization Start");
    // Age and segment must be in the settings before init receives them.
    SetSegments(settings);
    sdk_.init(settings);
    if (VXPluginsLogs::DebugLogEnabled())
        sdk_.validateIntegration();
    logIronSource("()->>Ironsource SDK AdvertiserId : " + masked(settings.userId));
    // Interstitials are loaded on request, the first one here and later ones after a close, a
    // failed show or a preload. Rewarded videos get no such request from this adapter.
    sdk_.loadInterstitial();
    logIronSource(" Ironsource SDK Intitialization End");
}

void VXIronSourceManager::onEnable() {
    using Manager = AdMediationManager;
    // Each enabling makes a fresh owner and onDisable destroys it, which ends the subscriptions.
    // Without that, a second enabling would subscribe again and one video would be reported as two
    // successes.
    listener_ = std::make_unique<QObject>();
    const QObject* owner = listener_.get();
    sdk_.videoRewarded.subscribe(
        owner, [](const QString& name, int amount) { Manager::OnAdRequestSuccess(name, amount); });
    sdk_.videoShowFailed.subscribe(owner, [](const QString& error) {
        logIronSource("OnRewardedVideoShownFailEvent()->>Called, Value: " + error);
        Manager::OnAdRequestFailed();
    });
    sdk_.videoAvailabilityChanged.subscribe(owner, [](bool isAvailable) {
        Manager::OnAdAvailabilityChange()(AdType::AD_REWARD_VIDEO, isAvailable);
    });
    // Closing counts as success for an interstitial, which carries no reward name or amount. The
    // next one is requested right away, so that it can be ready for the next show.
    sdk_.interstitialClosed.subscribe(owner, [this] {
        Manager::OnAdRequestSuccess();
        sdk_.loadInterstitial();
    });
    // A failed show also asks for a replacement, after the failure has been reported.
    sdk_.interstitialShowFailed.subscribe(owner, [this](const QString& error) {
        logIronSource("OnInterstitalShownFailEvent()->>Called, Value: " + error);
        Manager::OnAdRequestFailed();
        sdk_.loadInterstitial();
    });
    sdk_.interstitialReady.subscribe(
        owner, [] { Manager::OnAdAvailabilityChange()(AdType::AD_INTERSTITIAL, true); });
    sdk_.offerwallCredited.subscribe(owner, [](int credits, int total) {
        adLog(QString("I got OfferwallAdCreditedEvent, current credits = %1 totalCredits = %2")
                  .arg(credits)
                  .arg(total));
    });
    sdk_.noticed.subscribe(owner, [](const QString& event) { logIronSource(event + "()->>Called"); });
}

// The SDK hears of both pausing and resuming, but the offerwall credits are requested only on
// resuming.
void VXIronSourceManager::onPause(bool paused) {
    sdk_.onApplicationPause(paused);
    if (!paused)
        sdk_.getOfferwallCredits();
}

bool VXIronSourceManager::IsRewardVideoAvailable(const QString& placement) {
    return isServed("VideoAd()->>Rewarded", placement, sdk_.isRewardedVideoAvailable(),
                    sdk_.isRewardedVideoPlacementCapped(placement));
}

bool VXIronSourceManager::IsInterstitialAvailable(const QString& placement) {
    return isServed("InterstitialAds()->>InterstitialAds", placement, sdk_.isInterstitialReady(),
                    sdk_.isInterstitialPlacementCapped(placement));
}

// Starts no load; it only logs whether the SDK has a video.
void VXIronSourceManager::PreloadVideoAd(const QString&) {
    logIronSource("PreloadVideoAd()->>Rewarded Ad Available: " + boolText(sdk_.isRewardedVideoAvailable()));
}

void VXIronSourceManager::PreloadInterstitialAds(const QString&) {
    if (sdk_.isInterstitialReady())
        return logIronSource("PreloadInterstitialAds()->>Interstitial Ad Already Loaded");
    logIronSource("PreloadInterstitialAds()->>No Interstitial Ad Available to Preload");
    sdk_.loadInterstitial();
}

void VXIronSourceManager::ShowVideoAd(const QString& placement) {
    if (IsRewardVideoAvailable(placement))
        return sdk_.showRewardedVideo(placement);
    logIronSource("ShowVideoAd()->>No Rewarded Ad Available to display");
    AdMediationManager::OnAdRequestFailed();
}

// After a refusal the preload loads only if nothing is ready. When the placement is capped but an
// ad is loaded, the failure is reported and the preload just logs that ad.
void VXIronSourceManager::ShowInterstitialAds(const QString& placement) {
    if (IsInterstitialAvailable(placement))
        return sdk_.showInterstitial(placement);
    logIronSource("ShowInterstitialAds()->>No Interstitial Ad Available to display");
    AdMediationManager::OnAdRequestFailed();
    PreloadInterstitialAds(placement);
}

} // namespace VXPlugins::AdMediation
