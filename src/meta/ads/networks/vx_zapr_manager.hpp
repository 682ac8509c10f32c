#pragma once

#include "meta/ads/mediation/vx_ad_sdk.hpp"
#include "platform/ads/ad_networks.hpp"

namespace VXPlugins::AdMediation {

/// Keeps one interstitial and one video loaded. An error during a show is not reported to the mediation.
class VXZaprManager final : public VXAdSDK {
    Q_OBJECT

public:
    /// Makes the run's one adapter, where the platform has the SDK.
    static void Initialize();
    explicit VXZaprManager(ZaprSdk* sdk) : sdk_(*sdk) {}

    void PreloadVideoAd(const QString& placement) override;
    void ShowVideoAd(const QString& placement) override;
    void PreloadInterstitialAds(const QString& placement) override;
    void ShowInterstitialAds(const QString& placement) override;
    bool IsRewardVideoAvailable(const QString& placement) override;
    bool IsInterstitialAvailable(const QString& placement) override;

private:
    void onWake() override;
    void onStart() override;
    void listenToSdk();
    void loadInterstitial() { sdk_.loadInterstitialAd(InterstitialAndroidKey, "#AAFFFFFF"); }
    void loadVideo() { sdk_.loadVideoAd(RVideoAndroidKey); }

    ZaprSdk& sdk_;
    QString InterstitialAndroidKey;
    QString RVideoAndroidKey;
    bool isInterstitialAvailable = false;
    bool isRewardVideoAvailable = false;
};

} // namespace VXPlugins::AdMediation
