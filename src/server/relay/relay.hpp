#pragma once

#include "server/accounts/tokens.hpp"
#include "server/limits.hpp"
#include "server/relay/room.hpp"

#include <map>

namespace server {

/// Seats clients in rooms and passes their events on, without looking into them: docs/relay-protocol.md.
/// It belongs to one thread.
class Relay {
public:
    using ConnectionId = std::uint64_t;
    static constexpr Uptime tickInterval = 500ms;

    Relay(Environment& environment, const Tokens& tokens, const Limits& limits)
        : environment_(environment), tokens_(tokens), limits_(limits) {}
    Relay(const Relay&) = delete;

    ConnectionId open(Link link);
    void receive(ConnectionId id, std::string_view frame);
    /// The link has ended, for whatever reason, and must not be used again.
    void close(ConnectionId id);

    /// Due every `tickInterval`, except while the relay is idle.
    void tick();
    bool isIdle() const { return peers_.empty() && rooms_.empty(); }

private:
    using RoomKey = std::pair<std::string, std::string>; ///< Realm and name.

    void handle(Peer& peer, const command::Hello& hello);
    void handle(Peer& peer, const command::Bye&) { drop(peer, "Bye"); }
    void handle(Peer& peer, const command::Ping& ping);
    void handle(Peer& peer, const command::Create& create);
    void handle(Peer& peer, const command::Join& join);
    void handle(Peer& peer, const command::JoinRandom& join);
    void handle(Peer& peer, const command::Rejoin& rejoin);
    void handle(Peer& peer, const command::Leave&);
    void handle(Peer& peer, const command::Raise& event);
    void handle(Peer& peer, const command::SetRoom& change);
    void handle(Peer& peer, const command::SetPlayer& change);
    void handle(Peer& peer, const command::SetMaster& change);
    void handle(Peer& peer, const command::Kick& kick);

    /// Whether the peer may ask for a room now. One that may not has been told.
    bool mayAskForRoom(Peer& peer);
    Room* findRoom(const Peer& peer, const std::string& name);
    void drop(Peer& peer, std::string_view cause);

    Environment& environment_;
    const Tokens& tokens_;
    const Limits& limits_;
    PlayerCounts counts_;
    AccountTally createdRooms_;
    ConnectionId lastConnection_ = 0;
    std::uint64_t lastNotice_ = 0;
    std::map<ConnectionId, Peer> peers_;
    std::map<RoomKey, Room> rooms_;
};

} // namespace server
