#pragma once

#include "server/accounts/guards.hpp"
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
        : environment_(environment), tokens_(tokens), limits_(limits),
          roomsFromAddresses_({limits.roomsPerAddress, limits.roomsPer56, limits.roomsPer48}) {}
    Relay(const Relay&) = delete;

    /// `address` is the client's, as text.
    ConnectionId open(Link link, std::string_view address);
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

    /// False once the client has sent more than its rate allows.
    bool afford(Peer& peer, std::size_t cost);
    /// Whether the peer may ask for a room now. One that may not has been told.
    bool mayAskForRoom(Peer& peer);
    /// A join that finds no seat costs the sender more, so that names are slow to guess.
    void rejectJoin(Peer& peer, const std::optional<Rejection>& rejection);
    /// Why the peer's address may not make another room now, if it may not.
    std::optional<Rejection> refusalByAddress(const Peer& peer) const;
    /// Drops the seats that are furthest behind until the relay's backlog fits its budget again.
    void shedBacklog();
    Room* findRoom(const Peer& peer, const std::string& name);
    /// Erases a peer, and lists its account for `forgetIdleAllowances`.
    void release(std::map<ConnectionId, Peer>::iterator peer);
    void forgetIdleAllowances(Uptime now);
    void drop(Peer& peer, std::string_view cause);

    Environment& environment_;
    const Tokens& tokens_;
    const Limits& limits_;
    PlayerCounts counts_;
    AccountTally createdRooms_;
    AddressAllowance roomsFromAddresses_;
    Tally<std::string> livingRoomsByNetwork_; ///< By the /48 or IPv4 /24 of their creators' addresses.
    std::map<int, Allowance> allowances_; ///< Of accounts with connections, or whose allowance is not whole.
    std::vector<int> released_;           ///< Accounts that lost a connection since their allowance was kept.
    std::size_t backlog_ = 0;
    ConnectionId lastConnection_ = 0;
    std::uint64_t lastNotice_ = 0;
    std::map<ConnectionId, Peer> peers_;
    std::map<RoomKey, Room> rooms_;
};

} // namespace server
