#pragma once

#include "server/accounts/guards.hpp"
#include "server/accounts/tokens.hpp"
#include "server/limits.hpp"
#include "server/relay/ended_rooms.hpp"
#include "server/relay/room.hpp"

#include <map>

namespace server {

/// Seats clients in rooms and passes their events on, without looking into them: docs/relay-protocol.md.
/// It belongs to one thread.
class Relay {
public:
    using ConnectionId = std::uint64_t;
    static constexpr Uptime tickInterval = 500ms;
    /// How often the relay looks whether another program has written the database, as an operator's block,
    /// and which seats are late beyond their account's or network's share.
    static constexpr Uptime sweepInterval = 2s;
    /// How long the name of a room that has ended is kept for the account that made it: the friends who were
    /// given its code may still come to it.
    static constexpr Uptime endedRoomLifetime = 24h;
    static constexpr std::size_t maxEndedRooms = 100'000;
    /// An account may walk out on players who came to its table's room this often at once, and then once
    /// each hour divided by it; beyond that it is held back from the random tables until it may again.
    static constexpr int walkOutsPerHour = 4;

    /// `tableSeats` are the seats of each game type that names a table.
    Relay(Environment& environment, const Tokens& tokens, const Limits& limits,
          std::map<int, int> tableSeats = {})
        : environment_(environment), tokens_(tokens), limits_(limits), tableSeats_(std::move(tableSeats)),
          roomsFromAddresses_({limits.roomsPerAddress, limits.roomsPer56, limits.roomsPer48}),
          endedRooms_(maxEndedRooms, endedRoomLifetime) {}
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
    /// Leaves the peer's room, and notes whether it walked out on players who came to it.
    void leaveRoom(Peer& peer);
    /// Whether the peer's account has walked out on players too often lately to sit at a random table.
    bool isHeldBackFromTables(const Peer& peer) const;
    /// Whether the room table has a place for a room that the peer makes.
    bool hasRoomLeftFor(const Peer& peer) const;
    /// Why the peer's address may not make another room now, if it may not.
    std::optional<Rejection> refusalByAddress(const Peer& peer) const;
    /// Whether random players may find a room of these seats and game type, as the room's properties hold it.
    bool fitsTable(const Json& gameType, int seats) const;
    /// Whether the name is kept for another account, as that of a room that it made which has ended.
    bool isKeptFromPeer(const Peer& peer, const std::string& name) const;
    /// Keeps the relay's backlog within its budget: see the definition.
    void shedBacklog(bool isTick);
    /// Of the `late` seats, as the rooms list them, drops those that hold back the most of an account or a
    /// network beyond its share.
    void capLateHolders(std::vector<Room::Claim>& late);
    /// Closes the connections of accounts that have been blocked since they said hello.
    void shutBlocked(const std::vector<int>& accounts);
    void forgetRoom(const RoomKey& key, const Room& room);
    /// The living rooms that the account has made.
    int roomsMadeBy(int account) const;
    /// Visible rooms that the account has made which have an active seat, whoever holds it.
    int visibleRoomsOf(int account) const;
    Room* findRoom(const Peer& peer, const std::string& name);
    /// Erases a peer, and lists its account for `forgetIdleAllowances`.
    void release(std::map<ConnectionId, Peer>::iterator peer);
    void forgetIdleAllowances(Uptime now);
    void drop(Peer& peer, std::string_view cause);

    Environment& environment_;
    const Tokens& tokens_;
    const Limits& limits_;
    const std::map<int, int> tableSeats_;
    PlayerCounts counts_;
    AddressAllowance roomsFromAddresses_;
    Tally<std::string> livingRoomsByNetwork_;      ///< By the /48 or IPv4 /24 of their creators' addresses.
    std::multimap<int, const Room*> roomsByMaker_; ///< The living rooms, by the account that made each.
    EndedRooms endedRooms_;
    std::map<int, Allowance> allowances_; ///< Of accounts with connections, or whose allowance is not whole.
    Allowances<int> walkOuts_{walkOutsPerHour, std::chrono::hours(1)}; ///< Of accounts, at random tables.
    std::vector<int> released_; ///< Accounts that lost a connection since their allowance was kept.
    std::size_t backlog_ = 0;
    std::size_t charged_ = 0; ///< Of `backlog_`, what active seats raised.
    std::optional<std::int64_t> databaseVersion_;
    Uptime nextSweep_{};
    ConnectionId lastConnection_ = 0;
    std::uint64_t lastNotice_ = 0;
    std::map<ConnectionId, Peer> peers_;
    std::map<RoomKey, Room> rooms_;
};

} // namespace server
