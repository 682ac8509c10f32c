#pragma once

#include "server/environment.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace server {

/// The names of rooms that have ended, with the accounts that made them, for as long as the name could still
/// be in the hands of the friends who were given it: a new room of that name would lead them to a stranger.
///
/// The memory is bounded. When it is full, the holder with the most names forgets its oldest, so that one
/// who makes many rooms pushes out only its own, and the names of the players who make a few stay.
class EndedRooms {
public:
    using Key = std::pair<std::string, std::string>; ///< Realm and name.

    EndedRooms(std::size_t capacity, Uptime lifetime) : capacity_(capacity), lifetime_(lifetime) {}
    EndedRooms(const EndedRooms&) = delete;

    /// `holder` is what the name counts against when the memory is full: the maker's network, say.
    void remember(const Key& key, int maker, const std::string& holder, Uptime now);
    /// The account that made the room of that name, while the name is remembered.
    std::optional<int> makerOf(const Key& key, Uptime now) const;
    void forget(const Key& key);
    /// Forgets the names that have been kept for their lifetime.
    void expire(Uptime now);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        int maker;
        std::string holder;
        Uptime ended;
    };
    using Entries = std::map<Key, Entry>;
    using Node = const Entries::value_type*;
    struct Older {
        bool operator()(Node left, Node right) const {
            return std::tie(left->second.ended, left->first) < std::tie(right->second.ended, right->first);
        }
    };

    void erase(Entries::iterator entry);

    std::size_t capacity_;
    Uptime lifetime_;
    Entries entries_;
    std::set<Node, Older> byAge_;
    std::map<std::string, std::set<Node, Older>> byHolder_;
    std::set<std::pair<std::size_t, std::string>> holdersBySize_;
};

} // namespace server
