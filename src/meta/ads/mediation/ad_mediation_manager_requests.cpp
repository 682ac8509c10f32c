/*
 * Turns the game's calls to check, preload or show an ad into requests and brings the outcome back
 * to the caller's handler. A request resolves its placement, must pass the tier, pacing and daily
 * limit rules, and then walks the placement's networks as a VXAdRequest. A show is also kept in
 * state().currentAdRequest, because the networks' reports of success and failure name no request
 * and are matched to that one. The slot is emptied before the handler runs.
 */
#include "engine/world.hpp"
#include "meta/ads/mediation/ad_mediation_config.hpp"
#include "meta/ads/mediation/ad_mediation_manager.hpp"
#include "meta/ads/mediation/vx_ad_request.hpp"

namespace VXPlugins::AdMediation {
namespace {

constexpr auto noConfigLine =
    "VXAdMediationManager.IsAdAvailable()->>Ad Mediation Config Not initialize, Placement: ";

AdRequestInfo newRequest(const QString& placement, AdType type, RequestType request) {
    return {.PlacementKey = placement, .AdTypeEnum = type, .AdRequestType = request};
}

// The result is never null. An unknown key gets a new placement with only its name set, so it has
// no daily limit and no aliases, but its shows are still counted under that name.
std::shared_ptr<VXAdPlacement> placementFor(const AdMediationConfig& config, const AdRequestInfo& info) {
    auto placement = config.GetPlacementInfo(info.PlacementKey);
    if (!placement) {
        adLog("VXAdMediationManager.IsAdAvailable()->>Placement is not exist in ad mediation config file, "
              "Using "
              "defualt settings, Placement is: " +
              info.PlacementKey);
        placement = std::make_shared<VXAdPlacement>(VXAdPlacement{.name = info.PlacementKey});
    }
    if (placement->sdkOrder.isEmpty())
        placement->sdkOrder = config.defaultOrder(info.AdTypeEnum);
    return placement;
}

// Rewarded videos skip the pacing; the session count and the delays hold back other types only.
// Without keys nothing is paced.
bool CheckAdMonetizationConditions(const AdMediationConfig& config, AdType type) {
    adLog("AdMediationManager.CheckMonetization()->>AdType: " + nameOf(type));
    if (type == AdType::AD_REWARD_VIDEO)
        return true;
    if (config.adMonetizationKeys)
        return config.adMonetizationKeys->allowInterstitial();
    adLog("AdMediationManager.CheckMonetization()->>Ad Monetization Keys are null");
    return true;
}

// Stops at the first refusal, so the log may say nothing of the later rules. The placement is read
// without a test, so the request must have one.
bool CheckAllMonetizationCondition(const AdMediationConfig& config, const VXAdRequest& request,
                                   AdAudience audience) {
    const AdType type = request.AdReqInfo.AdTypeEnum;
    return config.tierWiseAdMonetizationConfig.IsTierConditionsSatisfied(type, audience) &&
           CheckAdMonetizationConditions(config, type) &&
           !request.PlacementInfo->IsAdFrequencyReached(adCountry());
}

} // namespace

bool AdMediationManager::IsVideoAdAvailable(const QString& placement, AdAudience audience) {
    return IsAdAvailable(placement, AdType::AD_REWARD_VIDEO, audience);
}

bool AdMediationManager::IsInterstitialAdAvailable(const QString& placement, AdAudience audience) {
    return IsAdAvailable(placement, AdType::AD_INTERSTITIAL, audience);
}

void AdMediationManager::PreloadVideoAd(const QString& placement, OnAdRequestResult handler,
                                        AdAudience audience) {
    ProcessAdRequest(newRequest(placement, AdType::AD_REWARD_VIDEO, RequestType::AD_PRELOAD),
                     std::move(handler), audience);
}

void AdMediationManager::PreloadInterstitialAd(const QString& placement, OnAdRequestResult handler,
                                               AdAudience audience) {
    ProcessAdRequest(newRequest(placement, AdType::AD_INTERSTITIAL, RequestType::AD_PRELOAD),
                     std::move(handler), audience);
}

void AdMediationManager::ShowVideoAd(const QString& placement, OnAdRequestResult handler,
                                     AdAudience audience) {
    ProcessAdRequest(newRequest(placement, AdType::AD_REWARD_VIDEO, RequestType::AD_SHOW), std::move(handler),
                     audience);
}

void AdMediationManager::ShowInterstitialAd(const QString& placement, OnAdRequestResult handler,
                                            AdAudience audience) {
    ProcessAdRequest(newRequest(placement, AdType::AD_INTERSTITIAL, RequestType::AD_SHOW), std::move(handler),
                     audience);
}

bool AdMediationManager::IsAdAvailable(const QString& placement, AdType type, AdAudience audience) {
    if (World::current().options().isEditor)
        return false;
    const AdMediationConfig* config = AdMediationConfig::GetInstance();
    if (placement.isEmpty() || !config) {
        adLog(placement.isEmpty()
                  ? "VXAdMediationManager.IsAdAvailable()->>Ad Not Available, Placement is: Null"
                  : noConfigLine + placement);
        return false;
    }
    const AdRequestInfo info = newRequest(placement, type, RequestType::AD_PRELOAD);
    // The const check can run on a stack object. ProcessAdRequest could not, since
    // shared_from_this needs an owner that is a shared_ptr.
    const VXAdRequest probe(info, placementFor(*config, info), nullptr);
    return CheckAllMonetizationCondition(*config, probe, audience) && probe.IsAdAvailable();
}

void AdMediationManager::ProcessAdRequest(const AdRequestInfo& info, OnAdRequestResult handler,
                                          AdAudience audience) {
    const QString prefix = "VXAdMediationManager.ProcessAdrequest()->>";
    // A refusal ends like a request that ran out of networks, so the handler hears of it before
    // ProcessAdRequest returns. The request made here has no placement, which
    // OnAdRequestFailedFinal does not read, and as a new object it cannot match the current show,
    // which stays in place.
    const auto refuse = [&](const QString& reason) {
        adLog(reason);
        OnAdRequestFailedFinal(std::make_shared<VXAdRequest>(info, nullptr, handler));
    };
    adLog("VXAdMediationManager.ProcessAdRequest()->> Ad Request : " + info.ToString());
    if (World::current().options().isEditor)
        return refuse(prefix + "Not Work in Editor, AdReqInfo: " + info.ToString());
    const AdMediationConfig* config = AdMediationConfig::GetInstance();
    if (!config)
        return refuse(noConfigLine + info.PlacementKey);
    if (info.PlacementKey.isEmpty())
        adLog(prefix + "Placement is Null or empty" + info.ToString());

    const auto request = std::make_shared<VXAdRequest>(info, placementFor(*config, info), handler);
    if (!CheckAllMonetizationCondition(*config, *request, audience))
        return refuse(prefix + "CheckAllMonetizationCondition: False, AdReqInfo: " + info.ToString());
    if (info.PlacementKey.isEmpty())
        return;
    // The slot is filled before the networks are asked, since an adapter may report during the
    // call. A preload stays out, so it does not displace a waiting show.
    if (info.AdRequestType == RequestType::AD_SHOW)
        state().currentAdRequest = request;
    request->ProcessAdRequest();
}

void AdMediationManager::OnAdRequestSuccess(const QString& currency, int quantity, bool isVGP) {
    // This copy keeps the request alive once the slot is emptied, as info and Callback are still
    // used below.
    const auto request = state().currentAdRequest;
    if (!request)
        return adLog("VXAdMediationManager.OnAdRequestSuccess()->> currentAdRequest is null");
    AdRequestInfo& info = request->AdReqInfo;
    adLog("VXAdMediationManager.OnAdRequestSuccess()->> Ad Request: " + info.ToString());
    info.Currency = currency;
    info.Quantity = quantity;
    info.IsVGPRequested = isVGP;

    adLog("VXAdMediationManager.OnAdRequestSuccessFinal()->> Called");
    if (!request->Callback)
        return;
    info.ShouldReleaseReward = info.AdTypeEnum == AdType::AD_REWARD_VIDEO;
    info.IsRequestSuccessfull = true;
    // A show counts on success, not when it is asked for. With a limit of 3 and 2 counted, this
    // makes 3 and the next request that day is refused.
    request->PlacementInfo->SetFrequencyValueForDays();
    // Emptied before the handler runs, so that a new show started by the handler keeps its place
    // in the slot.
    state().currentAdRequest.reset();
    request->Callback(info);
}

// One network's failure only moves the request on to the next; the handler hears nothing until
// none is left. Without a current show the report is dropped.
void AdMediationManager::OnAdRequestFailed() {
    if (const auto request = state().currentAdRequest) {
        adLog("VXAdMediationManager.OnAdRequestFailed()->> Ad Request: " + request->AdReqInfo.ToString());
        request->OnAdRequestFailed();
    }
}

void AdMediationManager::OnAdRequestFailedFinal(std::shared_ptr<VXAdRequest> request) {
    adLog("VXAdMediationManager.OnAdRequestFailedFinal()->> Called");
    request->AdReqInfo.IsRequestFailed = true;
    // Refusals and preloads come here too, so the slot is emptied only for its own request.
    if (state().currentAdRequest == request)
        state().currentAdRequest.reset();
    if (request->Callback)
        request->Callback(request->AdReqInfo);
}

} // namespace VXPlugins::AdMediation
