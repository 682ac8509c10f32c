#pragma once

#include <cstdint>
#include <string>

struct LoadPlan {
    std::string host;
    std::string port;
    int rooms = 0;
    int seconds = 0;
};

struct LoadResult {
    int connections = 0;
    std::int64_t delivered = 0;
    std::int64_t lost = 0;
    std::int64_t reordered = 0;
    double p99Milliseconds = 0;
};

/// Signs up and seats four players a room. Each then raises one event a second, which all four must receive.
/// Says "sending" and "sent" on the error stream, for whoever measures the server meanwhile. Throws when a
/// player cannot be seated.
LoadResult runLoad(const LoadPlan& plan);
