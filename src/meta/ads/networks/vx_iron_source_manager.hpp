#pragma once

#include "meta/ads/mediation/vx_ad_sdk.hpp"
#include "platform/ads/ad_networks.hpp"

namespace VXPlugins::AdMediation {

class VXIronSourceManager final : public VXAdSDK {
    Q_OBJECT

public:
    /// Makes the run's one adapter, where the platform has the SDK.
    static void Initialize();
    explicit VXIronSourceManager(IronSourceSdk* sdk) : sdk_(*sdk) {}

    void PreloadVideoAd(const QString& placement) override;
    void ShowVideoAd(const QString& placement) override;
    void PreloadInterstitialAds(const QString& placement) override;
    void ShowInterstitialAds(const QString& placement) override;
    bool IsRewardVideoAvailable(const QString& placement) override;
    bool IsInterstitialAvailable(const QString& placement) override;

    // The game's own banners go through `VXAdmobManager`.
    void LoadBannerAd(const QString& placement, AdPosition position) { sdk_.loadBanner(placement, position); }
    void DisplayBannerAd() { sdk_.displayBanner(); }
    void HideBannerAd() { sdk_.hideBanner(); }
    void DestroyBannerAd() { sdk_.destroyBanner(); }

private:
    void onWake() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override { listener_.reset(); }
    void onPause(bool paused) override;

    IronSourceSdk& sdk_;
    std::unique_ptr<QObject> listener_; ///< Owns the subscriptions to the SDK's events.
};

} // namespace VXPlugins::AdMediation
