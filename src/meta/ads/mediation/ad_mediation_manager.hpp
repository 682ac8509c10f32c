#pragma once

#include "engine/event.hpp"
#include "meta/ads/mediation/ad_types.hpp"

#include <map>
#include <memory>

namespace VXPlugins::AdMediation {

class VXAdRequest;
class VXAdSDK;

/// Decides whether an ad may be shown, and finds the network that shows it. A game derives from it to say
/// which networks it has.
class AdMediationManager {
public:
    virtual ~AdMediationManager() = default;

    // Start-up and networks: ad_mediation_manager.cpp

    /// The first call of a run also opens the session.
    static void InitializeAdMediation(std::shared_ptr<AdMediationManager> manager, double currentAge);
    static void InitializeVXAdMediationPlugin();
    static void OnGameBalancingFileDownloadComplete(const QString& fileName);
    /// Takes only a network that the configuration enables.
    static void RegisterAdSDK(AdSdk sdk, VXAdSDK* adapter);
    static VXAdSDK* GetSdkInstance(AdSdk sdk);
    static bool IsSDKInitializedAlready(AdSdk sdk) { return GetSdkInstance(sdk) != nullptr; }
    static bool IsSDkEnabled(AdSdk sdk, double currentAge);
    static QString GetSDKKey(const QString& key, const QString& fallback = {});
    static double GetCurrentAgeFromPref();
    static void SaveCurrentAgeIntoPref(double age);

    // Requests: ad_mediation_manager_requests.cpp. A refusal reaches the handler at once; a video that is
    // closed early never does.

    static bool IsVideoAdAvailable(const QString& placement, AdAudience audience = {});
    static bool IsInterstitialAdAvailable(const QString& placement, AdAudience audience = {});
    static void PreloadVideoAd(const QString& placement, OnAdRequestResult handler, AdAudience audience = {});
    static void PreloadInterstitialAd(const QString& placement, OnAdRequestResult handler,
                                      AdAudience audience = {});
    static void ShowVideoAd(const QString& placement, OnAdRequestResult handler, AdAudience audience = {});
    static void ShowInterstitialAd(const QString& placement, OnAdRequestResult handler,
                                   AdAudience audience = {});

    // What adapters report about the show request in flight.

    static void OnAdRequestSuccess(const QString& currency = {}, int quantity = 0, bool isVGP = false);
    static void OnAdRequestFailed();
    static Event<AdType, bool>& OnAdAvailabilityChange() { return state().availabilityChanged; }

    /// Ends this request and no other, so a video in flight still pays.
    static void OnAdRequestFailedFinal(std::shared_ptr<VXAdRequest> request);

protected:
    virtual void InitializeAdSdks() = 0;

private:
    struct State {
        std::shared_ptr<AdMediationManager> instance;
        std::map<AdSdk, QPointer<QObject>> adSdkDict;
        std::shared_ptr<VXAdRequest> currentAdRequest;
        Event<AdType, bool> availabilityChanged;
    };
    static State& state();

    static bool IsAdAvailable(const QString& placement, AdType type, AdAudience audience);
    static void ProcessAdRequest(const AdRequestInfo& info, OnAdRequestResult handler, AdAudience audience);
};

} // namespace VXPlugins::AdMediation
