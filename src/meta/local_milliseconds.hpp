#pragma once

#include <QDateTime>

/// Milliseconds from 1970-01-01 00:00 to what the local clock shows, with no conversion to UTC.
inline qint64 localMilliseconds(const QDateTime& time) {
    return time.toMSecsSinceEpoch() + qint64{1000} * time.offsetFromUtc();
}
