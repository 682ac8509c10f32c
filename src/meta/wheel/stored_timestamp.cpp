/*
 * Stores a time as text: ticks of a ten-thousandth of a millisecond since the start of year one,
 * with the top bit set as a mark. The offset from UTC is not stored, so a time is read back as the
 * same clock reading at the fallback's offset.
 */
#include "meta/wheel/stored_timestamp.hpp"

#include "engine/parse.hpp"
#include "engine/world.hpp"

namespace {

constexpr qint64 timestampTicksPerMillisecond = 10'000;
constexpr qint64 tickBits = (qint64{1} << 62) - 1;
constexpr qint64 localKind = std::numeric_limits<qint64>::min();
constexpr int lastYear = 9999;

QDateTime yearOneBeside(const QDateTime& time) {
    return {QDate(1, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, time.offsetFromUtc()};
}

} // namespace

QDateTime ReadTimestamp(const QString& key, const QDateTime& fallback) {
    // The mask takes off the mark, which makes the stored number negative. Missing or unreadable
    // text becomes 0 and so gives the fallback.
    const qint64 ticks = parseInt64(prefs().getString(key)).value_or(0) & tickBits;
    const QDateTime time = yearOneBeside(fallback).addMSecs(ticks / timestampTicksPerMillisecond);
    // 62 bits of ticks reach past the year 14000, so a damaged number can land beyond the last
    // year allowed.
    return ticks == 0 || time.date().year() > lastYear ? fallback : time;
}

void WriteTimestamp(const QString& key, const QDateTime& time) {
    const qint64 ticks = yearOneBeside(time).msecsTo(time) * timestampTicksPerMillisecond;
    prefs().setString(key, QString::number(ticks | localKind));
}
