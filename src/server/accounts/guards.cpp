#include "server/accounts/guards.hpp"

#include <algorithm>

namespace server {
namespace {

/// Drops what `isStale` picks once the table has grown to `limit`, and sets the next size to look again at.
template <typename Table, typename Predicate>
void forgetStale(Table& table, std::size_t& limit, Predicate isStale) {
    if (table.size() < limit)
        return;
    std::erase_if(table, [&](const auto& entry) { return isStale(entry.second); });
    limit = std::max<std::size_t>(1024, 2 * table.size());
}

} // namespace

AddressAllowance::AddressAllowance(PerHour perHour) {
    for (std::size_t width = 0; width < widthCount; ++width) {
        interval_[width] = hour / perHour[width];
        forgetAt_[width] = 1024;
    }
}

// Each group keeps only the moment at which its allowance is whole again: taking one moves it an interval on,
// and a group may take one while that moment is less than an hour, less an interval, ahead.
Uptime AddressAllowance::waitOf(const std::string& group, Uptime now) const {
    Uptime wait{};
    const AddressGroups groups = groupsAtEachWidth(group);
    for (std::size_t width = 0; width < widthCount; ++width) {
        const auto found =
            groups[width].empty() ? wholeAt_[width].end() : wholeAt_[width].find(groups[width]);
        if (found != wholeAt_[width].end())
            wait = std::max(wait, found->second - now - (hour - interval_[width]));
    }
    return wait;
}

void AddressAllowance::take(const std::string& group, Uptime now) {
    const AddressGroups groups = groupsAtEachWidth(group);
    for (std::size_t width = 0; width < widthCount; ++width) {
        if (groups[width].empty())
            continue;
        auto& table = wholeAt_[width];
        Uptime& wholeAt = table.try_emplace(groups[width], now).first->second;
        wholeAt = std::max(wholeAt, now) + interval_[width];
        forgetStale(table, forgetAt_[width], [&](Uptime whole) { return whole <= now; });
    }
}

Uptime BackOff::waitOf(const std::string& key, Uptime now) const {
    const auto found = records_.find(key);
    return found == records_.end() ? Uptime() : std::max(Uptime(), found->second.until - now);
}

bool BackOff::hasUsedFreeFailures(const std::string& key, Uptime now) const {
    const auto found = records_.find(key);
    return found != records_.end() && now - found->second.last < memory &&
           found->second.failures >= freeFailures_;
}

void BackOff::failed(const std::string& key, Uptime now) {
    Record& record = records_[key];
    if (record.failures > 0 && now - record.last >= memory)
        record = {};
    record.last = now;
    const int beyondFree = ++record.failures - freeFailures_;
    if (beyondFree >= 0) {
        // 2^30 seconds is longer than any wait that a limit can set.
        const Uptime wait = std::chrono::seconds(std::int64_t{1} << std::min(beyondFree, 30));
        record.until = now + std::min(wait, longestWait_);
    }
    forgetStale(records_, forgetAt_, [&](const Record& old) { return now - old.last >= memory; });
}

} // namespace server
