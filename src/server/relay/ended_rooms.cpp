/*
 * Keeps ended names in one map, with indexes by age, holder and holder's count that refer to its
 * entries. `remember` clears the name's old entry and the expired ones before it evicts, and each
 * removal goes through `erase`, which keeps the indexes in step.
 */
#include "server/relay/ended_rooms.hpp"

namespace server {

void EndedRooms::remember(const Key& key, int maker, const std::string& holder, Uptime now) {
    if (capacity_ == 0)
        return;
    forget(key);
    expire(now);
    if (entries_.size() >= capacity_) {
        // With capacity 3, if A holds two names and B one, a new name of B's pushes out A's older
        // one.
        const std::string& largest = holdersBySize_.rbegin()->second;
        erase(entries_.find((*byHolder_.at(largest).begin())->first));
    }
    const auto entry = entries_.emplace(key, Entry{maker, holder, now}).first;
    byAge_.insert(&*entry);
    auto& ofHolder = byHolder_[holder];
    // Keyed by the old count, so it must go before the set grows.
    holdersBySize_.erase({ofHolder.size(), holder});
    ofHolder.insert(&*entry);
    holdersBySize_.emplace(ofHolder.size(), holder);
}

std::optional<int> EndedRooms::makerOf(const Key& key, Uptime now) const {
    const auto found = entries_.find(key);
    if (found == entries_.end() || now - found->second.ended >= lifetime_)
        return std::nullopt;
    return found->second.maker;
}

void EndedRooms::forget(const Key& key) {
    if (const auto found = entries_.find(key); found != entries_.end())
        erase(found);
}

void EndedRooms::expire(Uptime now) {
    while (!byAge_.empty() && now - (*byAge_.begin())->second.ended >= lifetime_)
        erase(entries_.find((*byAge_.begin())->first));
}

void EndedRooms::erase(Entries::iterator entry) {
    const std::string holder = entry->second.holder;
    const auto ofHolder = byHolder_.find(holder);
    holdersBySize_.erase({ofHolder->second.size(), holder});
    ofHolder->second.erase(&*entry);
    if (ofHolder->second.empty())
        byHolder_.erase(ofHolder);
    else
        holdersBySize_.emplace(ofHolder->second.size(), holder);
    // The index compares through the entry, so it lets go first.
    byAge_.erase(&*entry);
    entries_.erase(entry);
}

} // namespace server
