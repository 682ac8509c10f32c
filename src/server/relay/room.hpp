#pragma once

#include "server/relay/commands.hpp"
#include "server/relay/peer.hpp"

#include <algorithm>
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
    /// A client acknowledges with each ping at the latest, every 3 s while it sends nothing; this allows for
    /// a slow link. A seat that leaves a notice unacknowledged for longer is late.
    static constexpr Uptime acknowledgementTime = 6s;

    /// Shared by all rooms: `lastNotice` numbers the notices of all rooms, so that a late acknowledgement of
    /// one room's notices covers none of the next room's, `backlog` counts the bytes that they all keep, and
    /// `charged` those of them that seats raised, whether they are still active or not.
    struct Shared {
        std::uint64_t& lastNotice;
        std::size_t& backlog;
        std::size_t& charged;
    };

    Room(std::string name, const Peer& creator, command::RoomSettings settings,
         const Environment& environment, Shared shared);
    Room(const Room&) = delete;
    ~Room();

    /// An active seat and the bytes of kept notices that it is charged with: those that it has not
    /// acknowledged, or those that it raised. `network` is the /48 or IPv4 /24 of its address, if it counts.
    struct Claim {
        Room* room;
        int actor;
        int account;
        std::string network;
        std::size_t bytes;
        bool isLate;
    };

    bool isOpenToRandom(int gameType, int account) const;
    /// An account, and the group of its address.
    int creator() const { return creator_; }
    const std::string& creatorAddress() const { return creatorAddress_; }
    /// Rises with each room made, over all rooms.
    std::uint64_t serial() const { return serial_; }
    /// As the room's properties hold it, whatever its type, or null.
    const Json& gameTypeProperty() const;
    const std::string& name() const { return name_; }
    int maxPlayers() const { return settings_.maxPlayers; }
    bool isVisible() const { return settings_.isVisible; }
    /// What the room keeps for its seats that are behind.
    std::size_t backlog() const { return unacknowledgedBytes_; }
    /// Adds the seats that hold notices back, or only the late ones among them.
    void listHolders(std::vector<Claim>& holders, bool onlyLate);
    /// Adds the seats, active or not, whose raised notices are kept.
    void listRaisers(std::vector<Claim>& raisers);
    /// Puts the seat out as a flooder, and drops what it raised from what the room keeps: a client that
    /// resumes does not get it.
    void cut(int actor);
    /// The seat goes, if it is active, for the cause, such as being too far behind.
    void putOut(int actor, std::string_view cause);
    /// All seats, active or not, as each holds a place.
    int playerCount() const { return static_cast<int>(seats_.size()); }
    /// A seat that is connected or in its grace period.
    bool hasActiveSeat() const { return std::ranges::any_of(seats_, std::not_fn(&Seat::isInactive)); }
    int connectedCount() const { return static_cast<int>(std::ranges::count_if(seats_, &Seat::peer)); }
    /// Since when the connected player who has waited longest in the room sits there, of the accounts that
    /// `isWaiting` counts. None when nobody waits.
    std::optional<Uptime> longestWaitingSince(const std::function<bool(int account)>& isWaiting) const;

    /// A user who holds a seat gets it back.
    std::optional<Rejection> join(Peer& peer);
    std::optional<Rejection> rejoin(Peer& peer, std::optional<std::uint64_t> seen);
    /// Announced at once. True when the player walked out on players who came to it in a room where random
    /// players find it, as one does who makes a table look taken and leaves it just before its match.
    bool leave(Peer& peer);
    void loseLink(Peer& peer);

    void acknowledge(const Peer& peer, std::uint64_t seen);
    void raise(const Peer& peer, const command::Raise& event);
    /// From the master only. Properties that do not fit are ignored, and so are changes of the two that
    /// place the room and fix its stake.
    void change(const Peer& peer, const command::SetRoom& change);
    void announceProperties(const Peer& peer, const Json& changes);
    void setMaster(const Peer& peer, int actor);
    /// True when the master walked out on a player who came to it, as `leave` tells.
    bool kick(const Peer& peer, int actor);

    /// Ends the grace periods and the seats that have run out, and adds the accounts of those whose grace
    /// ended as they walked out on players who came to them. False when the room itself has.
    bool tick(std::vector<int>& walkOuts);

private:
    struct Seat {
        bool isInGrace() const { return !peer && !isInactive; }

        /// What a seat keeps of its last peer while it has none. Most seats have a peer, so they keep
        /// nothing.
        struct Absence {
            Json properties;
            std::string addressGroup;
        };

        int actor = 0;
        int account = 0;
        Peer* peer = nullptr;
        std::unique_ptr<Absence> absence; ///< Exactly while there is no peer.
        /// The last notice that the client has acknowledged, or that it needs not as it is not for it.
        std::uint64_t seen = 0;
        Uptime since{};              ///< When its player came, or came back after leaving.
        std::size_t raisedBytes = 0; ///< Of the kept notices that the seat caused.
        Uptime deadline{};           ///< Of the grace period, or of an inactive seat.
        bool isInactive = false;
    };

    struct Notice {
        std::uint64_t number;
        int receiver; ///< An actor, or `everyone`.
        int sender;   ///< The actor who caused it, or `nobody`.
        Frame frame;
    };
    /// When the notices from `number` on, up to the next mark's, were made: in the spacing of marks after
    /// this.
    struct Mark {
        std::uint64_t number;
        Uptime made;
    };
    static constexpr int everyone = 0;
    static constexpr int nobody = 0;

    Seat* seatOf(int actor);
    Seat* seatOfAccount(int account);
    void occupy(Seat& seat, Peer& peer);
    void enter(Seat& seat, Peer& peer);
    bool isWalkingOut(const Seat& seat) const;
    void discardRaisedBy(int actor);
    template <class Predicate>
    void eraseSeats(Predicate isErased);
    void release(Seat& seat);
    void announceLeft(Seat& seat);
    void expel(Seat& seat, std::string_view cause);
    void makeMaster(int actor);
    static const Json& propertiesOf(const Seat& seat);
    static std::string networkOf(const Seat& seat);
    static Json describe(const Seat& seat, const Json& properties);
    void sendSnapshot(const Seat& seat, bool isResumed) const;

    template <class... Parts>
    void notify(int receiver, int sender, std::string_view verb, const Parts&... parts);
    void sendToAll(const Frame& frame) const;
    /// The first kept notice that the seat has not acknowledged.
    std::deque<Notice>::const_iterator nextFor(const Seat& seat) const;
    std::size_t heldBy(const Seat& seat) const;
    bool isLate(const Seat& seat) const;
    void dropAcknowledged();
    void dropFurthestBehind();
    /// Keeps the room's backlog within its bound: see docs/relay-protocol.md.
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
    std::size_t& charged_;
    std::uint64_t serial_;
    bool isOpen_ = true;
    int master_ = 0; ///< 0 while no seat is active.
    int lastActor_ = 0;
    Uptime emptyUntil_{};
    std::vector<Seat> seats_; ///< In actor order.
    std::set<int> kicked_;    ///< Accounts, which never come back.
    std::deque<Notice> unacknowledged_;
    std::size_t unacknowledgedBytes_ = 0;
    std::vector<Mark> marks_; ///< The first holds the first kept notice.
};

} // namespace server
