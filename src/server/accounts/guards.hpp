#pragma once

#include "server/address.hpp"
#include "server/environment.hpp"

#include <string>
#include <unordered_map>

namespace server {

/// For each group of a client's address, at each width, an allowance that refills: a group may take the
/// number of its width at once, and then one each hour divided by that number. So an address that has taken
/// its share is slowed, not shut, and whoever else is behind it goes on at that rate.
class AddressAllowance {
public:
    static constexpr Uptime hour = std::chrono::hours(1);
    using PerHour = std::array<int, widthCount>;

    explicit AddressAllowance(PerHour perHour);

    /// How long the client must wait before it may take one; zero when it may now. `group` is a group as
    /// `countedGroup` gives it, and the empty one never waits.
    Uptime waitOf(const std::string& group, Uptime now) const;
    /// Takes one from each group of `group`, whether or not it had one left.
    void take(const std::string& group, Uptime now);

private:
    std::array<Uptime, widthCount> interval_;
    /// When the allowance of each group is whole again. A group whose allowance is whole is not kept.
    std::array<std::unordered_map<std::string, Uptime>, widthCount> wholeAt_;
    std::array<std::size_t, widthCount> forgetAt_;
};

/// Makes a key wait after too many failures: a second after the last free one, and twice as long after each
/// further one, up to the longest wait. A success, or a day without failure, clears the key.
class BackOff {
public:
    BackOff(int freeFailures, std::chrono::seconds longestWait)
        : freeFailures_(freeFailures), longestWait_(longestWait) {}

    /// How long the key must still wait before it is tried; zero when it may be tried now.
    Uptime waitOf(const std::string& key, Uptime now) const;
    /// Whether the key has failed as often as it may for free within the day.
    bool hasUsedFreeFailures(const std::string& key, Uptime now) const;
    void failed(const std::string& key, Uptime now);
    void succeeded(const std::string& key) { records_.erase(key); }

private:
    static constexpr Uptime memory = std::chrono::hours(24);

    struct Record {
        int failures = 0;
        Uptime last;
        Uptime until;
    };

    int freeFailures_;
    Uptime longestWait_;
    std::unordered_map<std::string, Record> records_;
    std::size_t forgetAt_ = 1024;
};

} // namespace server
