#pragma once

#include <chrono>

using namespace std::chrono_literals;

/// What callers speak: every std::chrono duration converts to it.
using Seconds = std::chrono::duration<double>;

/// What clocks count in: whole numbers, so that sums of waits are exact.
using Ticks = std::chrono::microseconds;

inline Ticks toTicks(Seconds time) {
    return std::chrono::round<Ticks>(time);
}
