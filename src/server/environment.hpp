#pragma once

#include <chrono>
#include <cstdint>

namespace server {

using namespace std::chrono_literals;

using Uptime = std::chrono::milliseconds;

/// All that the server's logic knows of the machine, so that a simulation can stand in for it.
class Environment {
public:
    virtual ~Environment() = default;

    /// Never jumps.
    virtual Uptime uptime() const = 0;
    virtual std::chrono::sys_seconds date() const = 0;
    /// Bits that nobody can guess.
    virtual std::uint64_t random() = 0;
};

} // namespace server
