#pragma once

#include "server/environment.hpp"
#include "server/relay/properties.hpp"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace server {

class Room;

/// Shared by all its receivers.
using Frame = std::shared_ptr<const std::string>;

/// Joins words, numbers and texts with spaces.
template <class... Parts>
Frame makeFrame(std::string_view verb, const Parts&... parts) {
    std::string text(verb);
    [[maybe_unused]] const auto append = [&text]<class Part>(const Part& part) {
        text += ' ';
        if constexpr (std::is_arithmetic_v<Part>)
            text += std::to_string(part);
        else
            text += part;
    };
    (append(parts), ...);
    return std::make_shared<const std::string>(std::move(text));
}

/// The way to a client. Neither function may call back into the relay.
struct Link {
    std::function<void(const Frame&)> send;
    /// After what has been sent. The link is not used again.
    std::function<void()> close;
};

/// How many of something each account, or each address, has.
template <class Key>
class Tally {
public:
    int of(const Key& key) const {
        const auto found = counts_.find(key);
        return found == counts_.end() ? 0 : found->second;
    }
    /// `key` may be one that `hold` gave.
    void add(const Key& key, int step) {
        const auto entry = counts_.try_emplace(key, 0).first;
        entry->second += step;
        if (entry->second == 0)
            counts_.erase(entry);
    }
    /// Counts the key once more, and gives the tally's own copy, which lasts until the count is back to 0.
    const Key& hold(const Key& key) {
        const auto entry = counts_.try_emplace(key, 0).first;
        ++entry->second;
        return entry->first;
    }

private:
    std::map<Key, int> counts_;
};

using AccountTally = Tally<int>;

/// What a client may send: a rate, after a burst. The cost of a frame is in bytes.
class Allowance {
public:
    /// False once more has been spent than the rate allows.
    bool spend(std::size_t cost, Uptime now);
    /// Whether a fresh allowance would be the same.
    bool isWhole(Uptime now) const;

private:
    std::int64_t owed(Uptime now) const;

    std::int64_t spent_ = 0;
    Uptime last_{};
};

/// What the relay's peers share.
struct PlayerCounts {
    int outsideRooms = 0;
    int inRooms = 0;
    AccountTally connections;
    /// Peers are many and their address groups and realms few, so each text is kept once, here.
    Tally<std::string> texts;
};

/// One connection, as the relay knows it.
class Peer {
public:
    Peer(Link link, const std::string& addressGroup, PlayerCounts& counts, Uptime now)
        : link_(std::move(link)), counts_(counts), addressGroup_(&counts.texts.hold(addressGroup)),
          lastHeard_(now) {}
    Peer(const Peer&) = delete;
    ~Peer();

    void hear(Uptime now) { lastHeard_ = now; }
    Uptime lastHeard() const { return lastHeard_; }
    /// From `addressGroup`; empty for this machine's own connections, which no address limit counts.
    const std::string& addressGroup() const { return *addressGroup_; }
    /// The connection's own before the hello; after it the account's, which all its connections share and
    /// which must outlive them.
    Allowance& allowance() { return *allowance_; }
    void shareAllowance(Allowance& accounts) { allowance_ = &accounts; }

    void logIn(int account, const std::string& realm);
    /// 0 before the hello.
    int account() const { return account_; }
    /// The application and version. Rooms of different realms never meet.
    const std::string& realm() const { return *realm_; }

    void sit(Room* room, int actor);
    void stand() { sit(nullptr, 0); }
    Room* room() const { return room_; }
    int actor() const { return actor_; }

    void send(const Frame& frame) const;
    /// Tells the client why, and closes the link. Its room must have let go of it.
    void dismiss(std::string_view cause);
    /// The link is gone already.
    void forget();
    bool isGone() const { return !link_.send; }

    Properties properties{4 << 10};

private:
    void count(int step);

    Link link_;
    Allowance ownAllowance_;
    Allowance* allowance_ = &ownAllowance_;
    PlayerCounts& counts_;
    const std::string* addressGroup_;
    Uptime lastHeard_;
    int account_ = 0;
    int actor_ = 0;
    Room* room_ = nullptr;
    const std::string* realm_ = &noRealm;

    static inline const std::string noRealm;
};

} // namespace server
