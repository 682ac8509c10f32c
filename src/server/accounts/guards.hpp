#pragma once

#include "server/address.hpp"
#include "server/environment.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace server {

/// Drops what `isStale` picks once the table has grown to `limit`, and sets the next size to look again at.
template <typename Table, typename Predicate>
void forgetStale(Table& table, std::size_t& limit, Predicate isStale) {
    if (table.size() < limit)
        return;
    std::erase_if(table, [&](const auto& entry) { return isStale(entry.second); });
    limit = std::max<std::size_t>(1024, 2 * table.size());
}

/// For each key, an allowance that refills: a key may take `number` at once, and then one each `period`
/// divided by `number`. So a key that has taken its share is slowed, not shut.
template <class Key>
class Allowances {
public:
    Allowances(int number, Uptime period) : period_(period), interval_(period / number) {}

    /// How long the key must wait before it may take one; zero when it may now.
    Uptime waitOf(const Key& key, Uptime now) const {
        // Each key keeps only the moment at which its allowance is whole again: taking one moves it an
        // interval on, and a key may take one while that moment is less than a period, less an interval,
        // ahead.
        const auto found = wholeAt_.find(key);
        return found == wholeAt_.end() ? Uptime()
                                       : std::max(Uptime(), found->second - now - (period_ - interval_));
    }
    /// Takes one, whether or not the key had one left.
    void take(const Key& key, Uptime now) {
        Uptime& wholeAt = wholeAt_.try_emplace(key, now).first->second;
        wholeAt = std::max(wholeAt, now) + interval_;
        // A key whose allowance is whole again is not kept.
        forgetStale(wholeAt_, forgetAt_, [now](Uptime whole) { return whole <= now; });
    }

private:
    Uptime period_;
    Uptime interval_;
    std::unordered_map<Key, Uptime> wholeAt_;
    std::size_t forgetAt_ = 1024;
};

/// For each group of a client's address, at each width, an allowance that refills over the hour, so that
/// whoever else is behind an address that has taken its share goes on at that rate.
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
    std::array<Allowances<std::string>, widthCount> byWidth_;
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
