#pragma once

#include "engine/time/duration.hpp"

#include <QDateTime>

namespace VXPlugins::AdMediation {

/// A moment of the local clock, kept in the framework's store as the text of its time stamp.
class StoredMoment {
public:
    explicit StoredMoment(QString key) : key_(std::move(key)) {}

    /// Gives the text that it stored.
    QString setToNow() const;
    QString text() const;
    // One that was never stored, or cannot be read, lies in 1970.
    Seconds age() const;
    bool isToday() const;

private:
    QString key_;
};

/// The plugin's own interstitial pacing, in seconds and sessions that must be exceeded.
struct AdMonetizationKeys {
    bool allowInterstitial() const;

    int interstitialDelayOnConsecutiveLaunch = 0;
    int interstitialDelayInSec = 0;
    int interstitialDelayOnRewardedAdsInSec = 0;
    int interstitialDelayAfterLaunchInSec = 0;
};

/// The bookkeeping that the pacing reads.
class AdMonetizationManager {
public:
    static void SetSessionStartTime();
    static void SaveUserSessionCount();
    static void SetLastRewardedAdShownTime();
    static void SetLastInterstitialAdShownTime();

    static int GetUserSessionCount();
    static StoredMoment GetSessionStartTime();
    static StoredMoment GetLastRewardedAdShownTime();
    static StoredMoment GetLastInterstitialAdShownTime();
};

/// The name of the country that decides tiers and daily limits.
QString adCountry();

} // namespace VXPlugins::AdMediation
