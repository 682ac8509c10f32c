#pragma once

#include "server/relay/commands.hpp"
#include "server/relay/peer.hpp"

#include <deque>
#include <set>

namespace server {

/// Why a room request failed.
struct Rejection {
    int code;
    const char* message;
};

/// A `join` or `rejoin` of a player who holds no seat in the room, or who was kicked from it.
inline constexpr Rejection noSeat{410, "The player holds no seat in the room"};

/// The seats of one room and the order of all that happens in it.
///
/// A seat whose link breaks stays as it is for the grace period, and the notices that its client has not
/// acknowledged are kept, so a quick rejoin misses nothing and the others notice nothing.
class Room {
public:
    static constexpr Uptime gracePeriod = 20s;

    /// Shared by all rooms: `lastNotice` numbers the notices of all rooms, so that a late acknowledgement of
    /// one room's notices covers none of the next room's, and `backlog` counts the bytes that they all keep.
    struct Shared {
        std::uint64_t& lastNotice;
        std::size_t& backlog;
    };

    Room(std::string name, const Peer& creator, command::RoomSettings settings,
         const Environment& environment, Shared shared);
    Room(const Room&) = delete;
    ~Room();

    bool isOpenToRandom(int gameType, int account) const;
    /// An account, and the group of its address.
    int creator() const { return creator_; }
    const std::string& creatorAddress() const { return creatorAddress_; }
    /// What the room keeps for its seats that are behind.
    std::size_t backlog() const { return unacknowledgedBytes_; }
    /// The seat that the backlog waits for goes.
    void dropFurthestBehind();
    int playerCount() const { return static_cast<int>(seats_.size()); }

    /// A user who holds a seat gets it back.
    std::optional<Rejection> join(Peer& peer);
    std::optional<Rejection> rejoin(Peer& peer, std::optional<std::uint64_t> seen);
    /// Announced at once.
    void leave(Peer& peer);
    void loseLink(Peer& peer);

    void acknowledge(const Peer& peer, std::uint64_t seen);
    void raise(const Peer& peer, const command::Raise& event);
    /// From the master only. Properties that do not fit are ignored, and so are changes of the two that
    /// place the room and fix its stake.
    void change(const Peer& peer, const command::SetRoom& change);
    void announceProperties(const Peer& peer, const Json& changes);
    void setMaster(const Peer& peer, int actor);
    void kick(const Peer& peer, int actor);

    /// Ends the grace periods and the seats that have run out. False when the room itself has.
    bool tick();

private:
    struct Seat {
        bool isInGrace() const { return !peer && !isInactive; }

        int actor = 0;
        int account = 0;
        Peer* peer = nullptr;
        Json lastProperties;    ///< While there is no peer to hold them.
        std::uint64_t seen = 0; ///< The last notice that the client has acknowledged.
        Uptime deadline{};      ///< Of the grace period, or of an inactive seat.
        bool isInactive = false;
    };

    struct Notice {
        std::uint64_t number;
        int receiver; ///< An actor, or `everyone`.
        Frame frame;
    };
    static constexpr int everyone = 0;

    Seat* seatOf(int actor);
    Seat* seatOfAccount(int account);
    void occupy(Seat& seat, Peer& peer);
    void enter(Seat& seat, Peer& peer);
    void release(Seat& seat);
    void announceLeft(Seat& seat);
    void expel(Seat& seat, std::string_view cause);
    void makeMaster(int actor);
    Json describe(const Seat& seat) const;
    void sendSnapshot(const Seat& seat, bool isResumed) const;

    template <class... Parts>
    void notify(int receiver, std::string_view verb, const Parts&... parts);
    void sendToAll(const Frame& frame) const;
    void dropAcknowledged();
    void dropLaggards();
    void forget(const Notice& notice);

    std::string name_;
    int creator_;
    std::string creatorAddress_;
    command::RoomSettings settings_;
    Properties properties_{32 << 10};
    const Environment& environment_;
    std::uint64_t& lastNotice_;
    std::size_t& relayBacklog_;
    bool isOpen_ = true;
    int master_ = 0; ///< 0 while no seat is active.
    int lastActor_ = 0;
    Uptime emptyUntil_{};
    std::vector<Seat> seats_; ///< In actor order.
    std::set<int> kicked_;    ///< Accounts, which never come back.
    std::deque<Notice> unacknowledged_;
    std::size_t unacknowledgedBytes_ = 0;
};

} // namespace server
