/*
 * Declares the desktop versions of the three ad networks, which share HouseAds as their source and
 * differ in the events they raise. The banner network owns the strip on screen, IronSource
 * remembers what has been loaded, and Zapr keeps no state of its own.
 */
#pragma once

#include "platform/ads/ad_networks.hpp"
#include "platform/desktop/overlay_item.hpp"

// Each of these serves `HouseAds`, and sends nothing anywhere.

class DesktopBanner final : public BannerSdk {
public:
    void load(const QString& adUnit, AdPosition position) override;
    void destroy() override { strip_.hide(); }

private:
    OverlayItem strip_{"HouseBanner"};
};

class DesktopIronSource final : public IronSourceSdk {
public:
    QString pluginVersion() override;
    QString getAdvertiserId() override { return QStringLiteral("00000000-0000-0000-0000-000000000000"); }
    void init(const Settings& settings) override;
    bool isRewardedVideoAvailable() override;
    void showRewardedVideo(const QString& placement) override;
    void loadInterstitial() override;
    bool isInterstitialReady() override;
    void showInterstitial(const QString& placement) override;
    void loadBanner(const QString& placement, AdPosition position) override;
    void displayBanner() override;
    void hideBanner() override;
    void destroyBanner() override;

private:
    // Set from loadBanner until destroyBanner, and kept while the banner is hidden. While it is
    // empty, displaying and hiding do nothing.
    std::optional<std::pair<QString, AdPosition>> banner_;
    bool isInitialised_ = false;
    // Set by the answer to a load, not by the request, and cleared as soon as the ad is shown.
    bool hasInterstitial_ = false;
};

class DesktopZapr final : public ZaprSdk {
public:
    void loadInterstitialAd(const QString& key, const QString& backgroundColour) override;
    void showInterstitialAd() override;
    void loadVideoAd(const QString& key) override;
    void showVideoAd() override;
};
