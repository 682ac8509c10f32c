/*
 * Keeps two separate clocks, each made of a server's date and a stopwatch that adds the time since
 * that date was set. `VXServerTime` is set from response headers handed to it, `VXDateTimeUtility`
 * by a request of its own, and both read the date through `GetMillisFromServerTime`. An unreadable
 * date leaves either clock as it was. Until they are set, the first answers with the caller's
 * default time and the second with the time of the current `World`, which also holds both clocks.
 */
#include "vxplugins/core/web/vx_server_time.hpp"

#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

bool VXServerTime::IsInitialized() {
    const auto& clock = World::current().local<VXServerTime>();
    // A time of zero or less counts as not set, even when the stopwatch exists.
    const bool isSet = clock.stopwatch && clock.serverTimeInMillis > 0;
    if (!isSet)
        VXPluginsLogs::Log("VXServerTime.IsServerTimeSet()->>Server Time Not Set");
    return isSet;
}

void VXServerTime::SetServerTimeFromServerResponse(const ResponseHeader& responseHeader) {
    const QString date = responseHeader.Date();
    if (const auto millis = date.isEmpty() ? std::nullopt : GetMillisFromServerTime(date)) {
        VXPluginsLogs::Log("ServerTime: " + date + ", Millis: " + QString::number(*millis));
        StartStopwatch(*millis);
    }
}

std::optional<qint64> VXServerTime::GetMillisFromServerTime(const QString& text) {
    // Apart, since read together they would be taken for a local time, which may not exist.
    const QDate date = QDate::fromString(text.left(16), "ddd, dd MMM yyyy");
    // The first 16 characters are the date, "Mon, 03 Mar 2025", and the rest is " 04:30:00 GMT"
    // with its leading space. Together they give 1740976200000.
    const QTime time = QTime::fromString(text.mid(16), " HH:mm:ss 'GMT'");
    if (date.isValid() && time.isValid())
        return QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    VXPluginsLogs::LogException("Not an RFC 1123 date: " + text);
    return std::nullopt;
}

void VXServerTime::StartStopwatch(qint64 millis) {
    VXPluginsLogs::Log("VXServerTime.StartStopwatch()->>Setting serverTime: " + QString::number(millis));
    auto& clock = World::current().local<VXServerTime>();
    clock.serverTimeInMillis = millis;
    // A new stopwatch replaces the old one, so time counted from the earlier base is not added to
    // the new one.
    clock.stopwatch.emplace();
}

void VXServerTime::StopStopwatch() {
    World::current().local<VXServerTime>() = {};
}

qint64 VXServerTime::GetCurrentMilliSeconds(const QDateTime& defaultTime) {
    const auto& clock = World::current().local<VXServerTime>();
    // With a base of 5000 and 1200 milliseconds elapsed, this gives 6200.
    return clock.stopwatch ? clock.serverTimeInMillis + clock.stopwatch->milliseconds()
                           : Util::GetMilliSeconds(defaultTime);
}

} // namespace VXPlugins::Utilities

namespace VXPlugins {

using namespace Utilities;

void VXDateTimeUtility::Initialize() {
    constexpr int timeoutInSec = 10;
    std::optional<ResponseHeader> answer;
    NetworkUtil::WebClientMethod(settings().timeUrl, {}, HTTPMethod::GET, answer, timeoutInSec);
    // Without a readable date nothing is assigned: a first call leaves `dateTimeUtc` invalid, and
    // a later one lets the earlier time run on.
    if (const auto millis = answer ? VXServerTime::GetMillisFromServerTime(answer->Date()) : std::nullopt) {
        auto& clock = World::current().local<VXDateTimeUtility>();
        clock.dateTimeUtc = QDateTime::fromMSecsSinceEpoch(*millis, Qt::UTC);
        clock.stopwatch = {};
    }
}

QDateTime VXDateTimeUtility::GetCurrentUTCTime() {
    const auto& clock = World::current().local<VXDateTimeUtility>();
    return clock.dateTimeUtc.isValid() ? clock.dateTimeUtc.addMSecs(clock.stopwatch.milliseconds())
                                       : World::current().localTime().toUTC();
}

QDateTime VXDateTimeUtility::GetCurrentLocalTime() {
    // The device contributes just its offset: 12:00 UTC with an offset of 7200 seconds reads
    // 14:00.
    return GetCurrentUTCTime().toOffsetFromUtc(World::current().localTime().offsetFromUtc());
}

} // namespace VXPlugins
