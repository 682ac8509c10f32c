#pragma once

#include <QDateTime>

// The end of a timer in the preferences: the decimal text of 100-nanosecond ticks of the local clock since
// 0001-01-01, with the top bit set to mark a local time.

/// `fallback` for a time that is absent, zero or unreadable. The result is in the time zone of `fallback`.
QDateTime ReadTimestamp(const QString& key, const QDateTime& fallback);
void WriteTimestamp(const QString& key, const QDateTime& time);
