/*
 * Walks a placement's networks in order until one takes the request. ProcessAdRequest stops at
 * that network; if it fails, OnAdRequestFailed resumes the walk behind it, and once the order is
 * used up the manager's final failure reports to the handler. IsAdAvailable goes through the same
 * order on its own and leaves the request's position alone.
 */
#include "meta/ads/mediation/vx_ad_request.hpp"

#include "meta/ads/mediation/ad_mediation_manager.hpp"
#include "meta/ads/mediation/ad_monetization_manager.hpp"
#include "meta/ads/mediation/vx_ad_sdk.hpp"

namespace VXPlugins::AdMediation {
namespace {

bool isEnabledForPlayer(AdSdk network) {
    return AdMediationManager::IsSDkEnabled(network, AdMediationManager::GetCurrentAgeFromPref());
}

void logNetworkFailure(const AdRequestInfo& info) {
    adLog("VXAdRequest.OnAdRequestFailed()->>Failed to show Video Reward Ad, " + info.ToString());
}

} // namespace

bool VXAdRequest::IsAdAvailable() const {
    const QString prefix = "VXAdRequest.IsAdAvailable()->>";
    adLog(prefix + "Calling for placement: " + PlacementInfo->name);
    adLog(prefix + "PlacementInfo: " + PlacementInfo->ToString());
    for (const QString& name : std::as_const(PlacementInfo->sdkOrder)) {
        // A name that is not known becomes NONE and goes through the same tests as a network.
        const AdSdk network = sdkNamed(name).value_or(AdSdk::NONE);
        if (!isEnabledForPlayer(network))
            continue;
        VXAdSDK* adapter = AdMediationManager::GetSdkInstance(network);
        if (!adapter) {
            adLog(prefix + "sdkInstance is null for:  = " + name);
            continue;
        }
        const QString key = PlacementInfo->GetPlacementKeyForSDK(name, AdReqInfo.PlacementKey);
        if (AdReqInfo.AdTypeEnum == AdType::AD_INTERSTITIAL ? adapter->IsInterstitialAvailable(key)
                                                            : adapter->IsRewardVideoAvailable(key))
            return true;
    }
    adLog(prefix + (PlacementInfo->sdkOrder.isEmpty() ? "SDk Order is Null, " : "") +
          "No Ad Available for placement: " + PlacementInfo->name);
    return false;
}

// The position outlives the call. It starts at -1 and moves on before use, so with two usable
// networks the first call asks 0, the next asks 1, and a third finds none and fails for good. The
// request must be owned by a shared_ptr, or shared_from_this throws.
void VXAdRequest::ProcessAdRequest() {
    // An adapter may end the request before its call returns.
    const auto self = shared_from_this();
    while (++currentAdSdkOrderIndex < PlacementInfo->sdkOrder.size()) {
        const AdSdk network =
            sdkNamed(PlacementInfo->sdkOrder.at(currentAdSdkOrderIndex)).value_or(AdSdk::NONE);
        // Set before the tests, so that the failure log names a skipped network too.
        AdReqInfo.RequestedSDK = network;
        const bool isRegistered = AdMediationManager::IsSDKInitializedAlready(network);
        if (!isRegistered || !isEnabledForPlayer(network)) {
            adLog(QString("VXAdRequest.ProcessAdRequest()->>%1: Requested SDK = %2")
                      .arg(isRegistered ? "sdk is disabled" : "sdkInstance is null", nameOf(network)));
            logNetworkFailure(AdReqInfo);
        } else if (ask(network)) {
            // The adapter may already have reported a failure and moved the position on, so
            // nothing more is done here.
            return;
        }
    }
    adLog("VXAdRequest.ShowVideoAd()->>Index Greater Than SDK Order");
    AdMediationManager::OnAdRequestFailedFinal(self);
}

void VXAdRequest::OnAdRequestFailed() {
    logNetworkFailure(AdReqInfo);
    ProcessAdRequest();
}

bool VXAdRequest::ask(AdSdk network) {
    adLog("VXAdRequest.ProcessAdRequest()->> Ad Request : " + AdReqInfo.ToString());
    // Dereferenced without a test, because ProcessAdRequest comes here only for a registered
    // network.
    VXAdSDK& adapter = *AdMediationManager::GetSdkInstance(network);
    const QString key = PlacementInfo->GetPlacementKeyForSDK(nameOf(network), PlacementInfo->name);
    const bool isVideo = AdReqInfo.AdTypeEnum == AdType::AD_REWARD_VIDEO;
    if (AdReqInfo.AdRequestType == RequestType::AD_PRELOAD) {
        isVideo ? adapter.PreloadVideoAd(key) : adapter.PreloadInterstitialAds(key);
        // An interstitial preload at UPSIGHT does not end the walk, so the next network is asked
        // as well.
        return isVideo || network != AdSdk::UPSIGHT;
    }
    if (isVideo) {
        AdMonetizationManager::SetLastRewardedAdShownTime();
        adapter.ShowVideoAd(key);
    } else {
        AdMonetizationManager::SetLastInterstitialAdShownTime();
        adapter.ShowInterstitialAds(key);
    }
    return true;
}

} // namespace VXPlugins::AdMediation
