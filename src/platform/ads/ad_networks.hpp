#pragma once

#include "engine/event.hpp"

// The advertising SDKs. Every event comes on the main thread, in a later frame than the call that led to it.

enum class AdPosition { Top, Bottom };

class BannerSdk {
public:
    enum class Notice { Loaded, FailedToLoad, Opened, Closed, LeftApplication };

    virtual ~BannerSdk() = default;

    virtual void initialise(const QString& /*applicationId*/) {}
    /// A banner as wide as the screen.
    virtual void load(const QString& adUnit, AdPosition position) = 0;
    virtual void destroy() = 0;

    /// With the reason of a failure.
    Event<Notice, const QString&> noticed;
};

/// A network that is asked what it has, placement by placement.
class IronSourceSdk {
public:
    struct Settings {
        QString applicationKey;
        QString userId;
        bool hasClientSideCallbacks = false;
        bool tracksNetworkState = false;
        QString segmentName;
        int age = 0;
    };

    virtual ~IronSourceSdk() = default;

    virtual QString pluginVersion() = 0;
    virtual QString getAdvertiserId() = 0;
    virtual void init(const Settings& settings) = 0;
    virtual void validateIntegration() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void getOfferwallCredits() {}

    virtual bool isRewardedVideoAvailable() = 0;
    virtual bool isRewardedVideoPlacementCapped(const QString& /*placement*/) { return false; }
    virtual void showRewardedVideo(const QString& placement) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual bool isInterstitialPlacementCapped(const QString& /*placement*/) { return false; }
    virtual void showInterstitial(const QString& placement) = 0;

    /// A banner as wide as the screen, which shows once it is loaded.
    virtual void loadBanner(const QString& /*placement*/, AdPosition /*position*/) {}
    virtual void displayBanner() {}
    virtual void hideBanner() {}
    virtual void destroyBanner() {}

    /// With the reward's name and amount.
    Event<const QString&, int> videoRewarded;
    Event<const QString&> videoShowFailed;
    Event<bool> videoAvailabilityChanged;
    Event<> interstitialReady;
    Event<> interstitialClosed;
    Event<const QString&> interstitialShowFailed;
    /// With the new credits and the total.
    Event<int, int> offerwallCredited;
    /// Any other event, by its name.
    Event<const QString&> noticed;
};

/// A network that loads one ad of each kind and says when it has.
class ZaprSdk {
public:
    virtual ~ZaprSdk() = default;

    virtual void startZaprService() {}
    virtual void updateUi() {}
    virtual void loadInterstitialAd(const QString& key, const QString& backgroundColour) = 0;
    virtual void showInterstitialAd() = 0;
    virtual void loadVideoAd(const QString& key) = 0;
    virtual void showVideoAd() = 0;

    Event<> interstitialReady;
    Event<> interstitialClosed;
    Event<const QString&> interstitialError;
    Event<> videoReady;
    Event<> videoFinished;
    Event<> videoPlayerClosed;
    Event<const QString&> videoError;
    /// With the seconds and the ad unit.
    Event<int, const QString&> requestBlocked;
    /// Any other event, by its name.
    Event<const QString&> noticed;
};
