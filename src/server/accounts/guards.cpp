/*
 * Decides how long a client's address or a key has to wait, and counts what they use. `waitOf`
 * changes nothing, so a caller asks it first and then reports with `take` or `failed`. Both
 * classes are given the present moment and take no lock, so threads that share one must lock
 * around it.
 */
#include "server/accounts/guards.hpp"

#include <algorithm>

namespace server {

AddressAllowance::AddressAllowance(PerHour perHour)
    : byWidth_{Allowances<std::string>(perHour[slash64], hour),
               Allowances<std::string>(perHour[slash56], hour),
               Allowances<std::string>(perHour[slash48], hour)} {}

Uptime AddressAllowance::waitOf(const std::string& group, Uptime now) const {
    Uptime wait{};
    const AddressGroups groups = groupsAtEachWidth(group);
    // The longest wait of the widths decides; a width for which the address has no group is passed
    // over.
    for (std::size_t width = 0; width < widthCount; ++width)
        if (!groups[width].empty())
            wait = std::max(wait, byWidth_[width].waitOf(groups[width], now));
    return wait;
}

void AddressAllowance::take(const std::string& group, Uptime now) {
    const AddressGroups groups = groupsAtEachWidth(group);
    for (std::size_t width = 0; width < widthCount; ++width)
        if (!groups[width].empty())
            byWidth_[width].take(groups[width], now);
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
    // After a quiet day the count and `until` start afresh before this failure is added.
    if (record.failures > 0 && now - record.last >= memory)
        record = {};
    record.last = now;
    // With three free failures, the third gives 0 and so a wait of 1 s, the fourth 2 s and the
    // fifth 4 s, until `longestWait_` caps it.
    const int beyondFree = ++record.failures - freeFailures_;
    if (beyondFree >= 0) {
        // 2^30 seconds is longer than any wait that a limit can set.
        const Uptime wait = std::chrono::seconds(std::int64_t{1} << std::min(beyondFree, 30));
        record.until = now + std::min(wait, longestWait_);
    }
    forgetStale(records_, forgetAt_, [&](const Record& old) { return now - old.last >= memory; });
}

} // namespace server
