/*
 * Decides whether an interstitial may be shown, from a session count and three stored moments that
 * are kept in the player preferences. The setters of AdMonetizationManager write them and
 * allowInterstitial reads them back through the getters, so the pacing works across runs. A
 * StoredMoment holds only its key, and each query reads the store anew.
 */
#include "meta/ads/mediation/ad_monetization_manager.hpp"

#include "engine/parse.hpp"
#include "meta/ads/mediation/ad_types.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"

namespace VXPlugins::AdMediation {
namespace {

using Utilities::VXPlayerPref;

// Saved values are found by these texts alone. With a changed key the count starts at 0 again and
// a moment falls back to 1970.
constexpr auto sessionCountKey = "vx_ad_monetization_user_session_count";
constexpr auto sessionStartKey = "vx_ad_monetization_session_start_time";
constexpr auto lastRewardedKey = "vx_ad_monetization_last_rewarded_shown_time";
constexpr auto lastInterstitialKey = "vx_ad_monetization_last_interstitial_shown_time";

qint64 stampOfNow() {
    return Utilities::Util::GetMilliSeconds();
}

// Missing, unreadable and negative texts all become 0, which makes the age so long that any
// ordinary delay has passed.
qint64 stampIn(const QString& text) {
    return std::max<qint64>(parseInt64(text).value_or(0), 0);
}

void logBookkeeping(const char* operation, const QString& value) {
    adLog(QString("AdMonetizationManager.%1()->>").arg(operation) + value);
}

StoredMoment loggedMoment(const char* operation, const char* key) {
    const StoredMoment moment(key);
    logBookkeeping(operation, "Millis: " + moment.text());
    return moment;
}

bool failPacing(const QString& reason) {
    adLog("AdMediationManager.CheckMonetization()->>" + reason);
    return false;
}

// The delay must be exceeded: with 30, an age of 30.0 seconds refuses and 30.5 passes. failPacing
// gives false and is reached only on a refusal.
bool hasExpired(const StoredMoment& moment, int delay, const char* test, const char* refusal) {
    const double seconds = moment.age().count();
    adLog(QString("AdMediationManager.CheckMonetization()->>%1, TimeDiff: %2").arg(test).arg(seconds));
    return seconds > delay || failPacing(refusal);
}

} // namespace

QString StoredMoment::setToNow() const {
    const QString stamp = QString::number(stampOfNow());
    VXPlayerPref::SetString(key_, stamp);
    return stamp;
}

QString StoredMoment::text() const {
    return VXPlayerPref::GetString(key_, {});
}

Seconds StoredMoment::age() const {
    return std::chrono::milliseconds(stampOfNow() - stampIn(text()));
}

// Compares day numbers, not a span of 24 hours. A day is 86,400,000 ms, so the stamps 172,799,999
// and 172,800,000 lie in days 1 and 2.
bool StoredMoment::isToday() const {
    constexpr qint64 day = 24h / 1ms;
    return stampIn(text()) / day == stampOfNow() / day;
}

// The first rule that fails ends the check and is the only one logged as a refusal. With
// interstitialDelayOnConsecutiveLaunch at 2, the third counted session is the first that can pass.
bool AdMonetizationKeys::allowInterstitial() const {
    using Books = AdMonetizationManager;
    const int sessions = Books::GetUserSessionCount();
    adLog("AdMediationManager.CheckMonetization()->>SessionCountSaved: " + QString::number(sessions));
    if (sessions <= interstitialDelayOnConsecutiveLaunch)
        return failPacing("SessionCount are Less");
    return hasExpired(Books::GetSessionStartTime(), interstitialDelayAfterLaunchInSec, "isLaunchDelayExpired",
                      "Launch Delay Not Expired") &&
           hasExpired(Books::GetLastRewardedAdShownTime(), interstitialDelayOnRewardedAdsInSec,
                      "isInterstitialDelayAfteRewardAdExpired",
                      "Interstitial Delay After Reward Ad Not Expired") &&
           hasExpired(Books::GetLastInterstitialAdShownTime(), interstitialDelayInSec,
                      "isInterstitialDelayAfteInterstitialExpired",
                      "Interstitial Delay After Interstitial Ad Not Expired");
}

void AdMonetizationManager::SetSessionStartTime() {
    logBookkeeping(__func__, "Millis: " + StoredMoment(sessionStartKey).setToNow());
}

void AdMonetizationManager::SaveUserSessionCount() {
    const int count = GetUserSessionCount() + 1;
    VXPlayerPref::SetInt(sessionCountKey, count);
    logBookkeeping(__func__, "Count: " + QString::number(count));
}

// VXAdRequest::ask calls this just before it calls the network, so the delay also runs after a
// show that then fails.
void AdMonetizationManager::SetLastRewardedAdShownTime() {
    logBookkeeping(__func__, "Millis: " + StoredMoment(lastRewardedKey).setToNow());
}

void AdMonetizationManager::SetLastInterstitialAdShownTime() {
    logBookkeeping(__func__, "Millis: " + StoredMoment(lastInterstitialKey).setToNow());
}

int AdMonetizationManager::GetUserSessionCount() {
    const int count = VXPlayerPref::GetInt(sessionCountKey, 0);
    logBookkeeping(__func__, "Count: " + QString::number(count));
    return count;
}

StoredMoment AdMonetizationManager::GetSessionStartTime() {
    return loggedMoment(__func__, sessionStartKey);
}

StoredMoment AdMonetizationManager::GetLastRewardedAdShownTime() {
    return loggedMoment(__func__, lastRewardedKey);
}

StoredMoment AdMonetizationManager::GetLastInterstitialAdShownTime() {
    return loggedMoment(__func__, lastInterstitialKey);
}

// A set VX_AD_COUNTRY_TEMP overrides the detected country. For an empty result the tier rules take
// OTHERS and the daily limit takes its "others" entry.
QString adCountry() {
    const QString forced = PluginsManager::GetVariableValue("VX_AD_COUNTRY_TEMP");
    return forced.isEmpty() ? VXCountryUtil::GetCountry() : forced;
}

} // namespace VXPlugins::AdMediation
