#include "server/accounts/guards.hpp"

#include "server/address.hpp"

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

bool AddressQuota::allows(std::string_view client, Uptime now) const {
    const std::string group = countedGroup(client);
    const auto found = group.empty() ? windows_.end() : windows_.find(group);
    return found == windows_.end() || now - found->second.start >= window || found->second.count < perWindow_;
}

void AddressQuota::count(std::string_view client, Uptime now) {
    std::string group = countedGroup(client);
    if (group.empty())
        return;
    Window& counted = windows_[std::move(group)];
    if (counted.count == 0 || now - counted.start >= window)
        counted = {now, 0};
    ++counted.count;
    forgetStale(windows_, forgetAt_, [&](const Window& old) { return now - old.start >= window; });
}

Uptime BackOff::waitOf(const std::string& key, Uptime now) const {
    const auto found = records_.find(key);
    return found == records_.end() ? Uptime() : std::max(Uptime(), found->second.until - now);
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
