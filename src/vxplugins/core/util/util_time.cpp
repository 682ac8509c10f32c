#include "vxplugins/core/util/stopwatch.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

#include <cmath>

namespace VXPlugins::Utilities {

namespace {

struct ProcessWatch {
    std::optional<Stopwatch> stopwatch;
    QString reading; ///< Null while it runs.
};

} // namespace

qint64 Util::GetMilliSeconds(const QDateTime& dateTime) {
    return QDateTime(dateTime.date(), dateTime.time(), Qt::UTC).toMSecsSinceEpoch();
}

qint64 Util::GetMilliSeconds() {
    return GetMilliSeconds(World::current().localTime());
}

QDateTime Util::GetDateFromMillis(double milliseconds) {
    constexpr double year10000 = 253'402'300'800'000;
    return QDateTime::fromMSecsSinceEpoch(std::abs(milliseconds) < year10000 ? std::llround(milliseconds) : 0,
                                          Qt::UTC);
}

QDateTime Util::GetDateFromMillis(const QString& milliseconds) {
    return GetDateFromMillis(milliseconds.toDouble());
}

QString Util::GetTimestamp() {
    return World::current().localTime().toString("yyyyMMddHHmmsszzz") + '0';
}

QString Util::GetTimeStampWithDate() {
    return World::current().localTime().toString("d_H_m_s");
}

void Util::StartProcessWatchTimer() {
    World::current().local<ProcessWatch>() = {Stopwatch()};
}

void Util::StopProcessWatchTimer(const QString& logMsg) {
    auto& watch = World::current().local<ProcessWatch>();
    if (!watch.stopwatch)
        return;
    if (watch.reading.isNull())
        watch.reading = watch.stopwatch->millisText();
    VXPluginsLogs::Log(logMsg + ", TimeTake (Milis): " + watch.reading);
}

} // namespace VXPlugins::Utilities
