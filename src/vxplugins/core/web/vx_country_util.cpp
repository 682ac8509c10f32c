/*
 * Keeps the player's country name and code in the preferences and renews them from the headers of
 * a HEAD answer. GetCountry returns the name it read before any lookup began, so a new name shows
 * only in a later call. The lookup runs under one task name on the engine manager, which keeps a
 * second from starting while the first is running.
 */
#include "vxplugins/core/web/vx_country_util.hpp"

#include "engine/parse.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/util/stopwatch.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/network_util.hpp"

namespace VXPlugins {

using namespace Utilities;

namespace {

constexpr auto PREF_KEY_COUNTRY = "vx_country_name";
constexpr auto PREF_KEY_COUNTRY_CODE = "vx_country_code";
constexpr auto PREF_KEY_LAST_SERVER_HIT = "vx_country_last_server_hit";
constexpr auto countryLookupTask = "RequestForUserLocation";

const QString countryLogPrefix = "VXCountryUtil.RequestForUserLocation->>";

bool storeCountryHeader(const ResponseHeader& answer, const QByteArray& header, const char* key,
                        const char* label) {
    constexpr qsizetype maxLength = 100;
    // The cut to 100 characters comes before the capitals. A missing or empty header leaves the
    // value stored earlier as it was.
    const QString value = answer.value(header).left(maxLength).toUpper();
    if (value.isEmpty()) {
        VXPluginsLogs::Log(countryLogPrefix + header + " not present in header or value is null");
        return false;
    }
    prefs().setString(key, value);
    VXPluginsLogs::Log(countryLogPrefix + label + ": " + value);
    return true;
}

Task RequestForUserLocation() {
    const Stopwatch stopwatch;
    VXPluginsLogs::Log(countryLogPrefix + "Now hitting Location API");
    const QString url = ProjectManager::current().countryUrl;
    if (url.isEmpty()) {
        VXPluginsLogs::Log(countryLogPrefix + "Country url is Null");
        co_return;
    }
    const QString requestPrefix = "VXCountryUtil.RequestForUserLocation()->>";
    const auto answer = co_await NetworkUtil::HeadRequest(url, requestPrefix);
    VXPluginsLogs::Log(countryLogPrefix + "Time to hit Url: " + stopwatch.secondsText() + " seconds");
    if (!answer) {
        VXPluginsLogs::Log(requestPrefix + "Response Headers are null");
        co_return;
    }
    storeCountryHeader(*answer, "country_code", PREF_KEY_COUNTRY_CODE, "CountryCode");
    // The time is stamped on the name alone: without a name the next GetCountry finds the same
    // stale state and may ask again, while a missing code does not hold the stamp back.
    if (storeCountryHeader(*answer, "country_name", PREF_KEY_COUNTRY, "CountryName"))
        prefs().setString(PREF_KEY_LAST_SERVER_HIT, QString::number(Util::GetMilliSeconds()));
}

} // namespace

QString VXCountryUtil::GetCountry() {
    constexpr std::chrono::milliseconds lifetime = 24h;
    const qint64 lastHit = parseInt64(prefs().getString(PREF_KEY_LAST_SERVER_HIT)).value_or(0);
    const QString country = prefs().getString(PREF_KEY_COUNTRY);
    Behaviour* host = VXEngineManager::engineManager();
    // A missing or unreadable time was read as 0 and so counts as stale, as does one exactly 24
    // hours old. Without a host no lookup starts, and the stored name is still returned.
    const bool isStale = country.isEmpty() || lastHit <= Util::GetMilliSeconds() - lifetime.count();
    if (isStale && host && !host->isTaskRunning(countryLookupTask))
        host->startTask(countryLookupTask, RequestForUserLocation());
    return country;
}

QString VXCountryUtil::GetCountryCode() {
    if (prefs().getString(PREF_KEY_COUNTRY_CODE).isEmpty())
        GetCountry();
    return prefs().getString(PREF_KEY_COUNTRY_CODE);
}

} // namespace VXPlugins
