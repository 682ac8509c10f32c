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

/// How many of something each account has.
class AccountTally {
public:
    int of(int account) const { return counts_.contains(account) ? counts_.at(account) : 0; }
    void add(int account, int step) {
        int& count = counts_[account];
        count += step;
        if (count == 0)
            counts_.erase(account);
    }

private:
    std::map<int, int> counts_;
};

struct PlayerCounts {
    int outsideRooms = 0;
    int inRooms = 0;
    AccountTally connections;
};

/// One connection, as the relay knows it.
class Peer {
public:
    Peer(Link link, PlayerCounts& counts, Uptime now)
        : link_(std::move(link)), counts_(counts), lastHeard_(now) {}
    Peer(const Peer&) = delete;

    /// False once the client has sent more than its rate allows. The cost of a frame is in bytes.
    bool afford(std::size_t cost, Uptime now);
    Uptime lastHeard() const { return lastHeard_; }

    void logIn(int account, std::string realm);
    /// 0 before the hello.
    int account() const { return account_; }
    /// The application and version. Rooms of different realms never meet.
    const std::string& realm() const { return realm_; }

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
    PlayerCounts& counts_;
    Uptime lastHeard_;
    std::int64_t spent_ = 0;
    int account_ = 0;
    int actor_ = 0;
    Room* room_ = nullptr;
    std::string realm_;
};

} // namespace server
