#pragma once

#include "vxplugins/core/util/stopwatch.hpp"
#include "vxplugins/core/web/network_util.hpp"

namespace VXPlugins::Utilities {

/// A clock that is set from an answer's date header, and that the player cannot change.
class VXServerTime {
public:
    static bool IsInitialized();
    /// An answer without a readable date changes nothing.
    static void SetServerTimeFromServerResponse(const ResponseHeader& responseHeader);
    /// Reads exactly the form "Mon, 03 Mar 2025 04:30:00 GMT".
    static std::optional<qint64> GetMillisFromServerTime(const QString& text);
    static void StartStopwatch(qint64 millis);
    static void StopStopwatch();
    static qint64 GetCurrentMilliSeconds(const QDateTime& defaultTime);

private:
    qint64 serverTimeInMillis = 0;
    std::optional<Stopwatch> stopwatch;
};

} // namespace VXPlugins::Utilities

namespace VXPlugins {

/// The same from a public site, with the device's clock until that has answered.
class VXDateTimeUtility {
public:
    /// Stops the game until the site answers.
    static void Initialize();
    static QDateTime GetCurrentUTCTime();
    static QDateTime GetCurrentLocalTime();

private:
    QDateTime dateTimeUtc;
    Utilities::Stopwatch stopwatch;
};

} // namespace VXPlugins
