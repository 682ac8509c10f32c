/*
 * Seats players, numbers the notices about them and keeps each for active seats that have yet to
 * acknowledge it, so that a client whose link broke can resume where it stopped. A seat without a
 * link is in grace or inactive, and `tick` ends both states by their deadlines. `notify` adds to
 * the queue and to byte counts shared with the relay; `dropAcknowledged` takes away what nobody
 * waits for. When the queue outgrows its bound, `dropLaggards` puts seats out. `leave`, `loseLink`
 * and `acknowledge` look up the peer's seat unchecked, so the peer must sit in this room.
 */
#include "server/relay/room.hpp"

#include "server/address.hpp"
#include "shared/relay_words.hpp"

#include <algorithm>
#include <array>

namespace server {
namespace {

// Above these 2 MiB `dropLaggards` looks for a seat at fault; above twice as much it puts out
// whoever is furthest behind.
constexpr std::size_t maxUnacknowledgedBytes = 2 << 20;
// Added to the size of each kept frame, so that many small notices count too: a frame of 4 bytes
// costs 100.
constexpr std::size_t bytesPerNotice = 96;
// Marks this far apart stand in for a time in every notice, at the price of finding a seat late up
// to this much later.
constexpr Uptime markSpacing = 1s;

constexpr Rejection roomFull{relay::roomFullCode, "The room is full"};
constexpr Rejection roomClosed{423, "The room is closed"};

} // namespace

// The creator is not seated here: `master_` stays 0 until someone enters. `serial_` copies the
// number of the last notice, while `lastNotice_` refers to the relay's own counter.
Room::Room(std::string name, const Peer& creator, command::RoomSettings settings,
           const Environment& environment, Shared shared)
    : name_(std::move(name)), creator_(creator.account()), creatorAddress_(creator.addressGroup()),
      settings_(std::move(settings)), environment_(environment), lastNotice_(shared.lastNotice),
      relayBacklog_(shared.backlog), charged_(shared.charged), serial_(shared.lastNotice) {
    // The properties move out of `settings_`, so that the room holds them only once.
    properties_.merge(std::exchange(settings_.properties, {}));
}

// The shared counts outlive the room, so its part of them must be given back. Seats already erased
// took theirs off `charged_` in `eraseSeats`.
Room::~Room() {
    relayBacklog_ -= unacknowledgedBytes_;
    for (const Seat& seat : seats_)
        charged_ -= seat.raisedBytes;
}

// Numbers a notice, keeps it, charges its bytes to the sender's seat and sends it to the connected
// receivers. A seat in grace gets it from the queue when it resumes. Whatever is added to the
// counts here, `forget` must take off again.
template <class... Parts>
void Room::notify(int receiver, int sender, std::string_view verb, const Parts&... parts) {
    const Frame frame = makeFrame(verb, ++lastNotice_, parts...);
    const std::size_t size = bytesPerNotice + frame->size();
    unacknowledged_.push_back({lastNotice_, receiver, sender, frame});
    // The first notice in an empty queue always gets a mark, which `isLate` and `listHolders` rely
    // on.
    if (const Uptime now = environment_.uptime(); marks_.empty() || now - marks_.back().made >= markSpacing)
        marks_.push_back({lastNotice_, now});
    unacknowledgedBytes_ += size;
    relayBacklog_ += size;
    if (Seat* cause = sender == nobody ? nullptr : seatOf(sender)) {
        cause->raisedBytes += size;
        charged_ += size;
    }
    // `everyone` is 0 and actors start at 1, so the two cannot be confused. The sender hears its
    // own notice too, if it is connected.
    for (const Seat& seat : seats_)
        if (seat.peer && (receiver == everyone || receiver == seat.actor))
            seat.peer->send(frame);
}

// Nothing sent here is numbered or kept. A client that was away finds the same state in its
// snapshot.
void Room::sendToAll(const Frame& frame) const {
    for (const Seat& seat : seats_)
        if (seat.peer)
            seat.peer->send(frame);
}

// The pointer leads into `seats_`, so it is good only until a seat is added or erased.
Room::Seat* Room::seatOf(int actor) {
    const auto found = std::ranges::find(seats_, actor, &Seat::actor);
    return found == seats_.end() ? nullptr : &*found;
}

// An account holds one seat at most, as `join` hands one that has a seat to `rejoin`.
Room::Seat* Room::seatOfAccount(int account) {
    const auto found = std::ranges::find(seats_, account, &Seat::account);
    return found == seats_.end() ? nullptr : &*found;
}

const Json& Room::gameTypeProperty() const {
    return member(properties_.json(), relay::key::gameType);
}

/// A game type matches only as a whole number, as the relay checks a visible room's seats by it.
bool Room::isOpenToRandom(int gameType, int account) const {
    const Json& type = gameTypeProperty();
    // The type is checked before `get`, which would throw on a text. One seat must be connected,
    // so a room whose players are all in grace is not offered; nor is it to an account that has a
    // seat here, even an inactive one.
    return isOpen_ && settings_.isVisible && playerCount() < settings_.maxPlayers &&
           type.is_number_integer() && type.get<std::int64_t>() == gameType &&
           std::ranges::any_of(seats_, &Seat::peer) &&
           std::ranges::count(seats_, account, &Seat::account) == 0 && !kicked_.contains(account);
}

std::optional<Rejection> Room::join(Peer& peer) {
    if (kicked_.contains(peer.account()))
        return noSeat;
    // This comes before the checks for a full or closed room, as a returning player's place is
    // already counted.
    if (seatOfAccount(peer.account()))
        return rejoin(peer, std::nullopt);
    if (playerCount() >= settings_.maxPlayers)
        return roomFull;
    if (!isOpen_)
        return roomClosed;
    // Numbers are never used again, so appending keeps `seats_` in actor order, and a kept notice
    // can never be charged to a later player.
    enter(seats_.emplace_back(Seat{.actor = ++lastActor_, .account = peer.account()}), peer);
    return std::nullopt;
}

// Resumes the seat after notice `seen` if it is still active, and otherwise enters it afresh.
// Without `seen`, as from `join`, even an active seat starts afresh.
std::optional<Rejection> Room::rejoin(Peer& peer, std::optional<std::uint64_t> seen) {
    Seat* seat = seatOfAccount(peer.account());
    if (!seat || kicked_.contains(peer.account()))
        return noSeat;
    // The client can know of a broken link before the relay does.
    if (Peer* previous = seat->peer) {
        // Released first, so that the old peer no longer sits here when it is dismissed.
        release(*seat);
        previous->dismiss(relay::cause::seatTakenOver);
    }
    if (seat->isInactive || !seen) {
        enter(*seat, peer);
        return std::nullopt;
    }
    // `acknowledge` finds the seat by the peer's actor, so the peer must sit first. The snapshot
    // then tells the acknowledged number, and the kept notices after it follow in order.
    occupy(*seat, peer);
    acknowledge(peer, *seen);
    sendSnapshot(*seat, true);
    for (const Notice& notice : unacknowledged_)
        if (notice.number > seat->seen && (notice.receiver == everyone || notice.receiver == seat->actor))
            peer.send(notice.frame);
    return std::nullopt;
}

void Room::occupy(Seat& seat, Peer& peer) {
    seat.peer = &peer;
    seat.absence.reset();
    peer.sit(this, seat.actor);
}

/// Seats a player whose view starts from the room as it is now.
void Room::enter(Seat& seat, Peer& peer) {
    seat.isInactive = false;
    seat.since = environment_.uptime();
    // The seat has no peer yet, so the newcomer does not hear of its own coming; its snapshot
    // shows it.
    notify(everyone, seat.actor, relay::tell::entered, toText(describe(seat, peer.properties.json())));
    // No notice is needed: `master_` is 0 only while no seat is active, so there is nobody else to
    // tell.
    if (master_ == 0)
        master_ = seat.actor;
    // The snapshot covers everything so far. With its old number, a returning seat would hold back
    // notices it does not need and could count as late.
    seat.seen = lastNotice_;
    occupy(seat, peer);
    sendSnapshot(seat, false);
    dropLaggards();
}

// Saves what the room still needs of the peer before letting it go. On a seat without a peer it
// does nothing, so an earlier absence survives.
void Room::release(Seat& seat) {
    if (Peer* peer = std::exchange(seat.peer, nullptr)) {
        seat.absence = std::make_unique<Seat::Absence>(peer->properties.json(), peer->addressGroup());
        peer->stand();
    }
}

bool Room::leave(Peer& peer) {
    Seat& seat = *seatOf(peer.actor());
    const bool isWalkOut = isWalkingOut(seat);
    release(seat);
    announceLeft(seat);
    return isWalkOut;
}

/// Actors are numbered as players first come.
bool Room::isWalkingOut(const Seat& seat) const {
    // With actors 1 and 3 connected, 1 walks out by leaving and 3 does not. A later player whose
    // link is broken does not count.
    return settings_.isVisible && isOpen_ && std::ranges::any_of(seats_, [&](const Seat& other) {
               return other.peer && other.actor > seat.actor;
           });
}

std::optional<Uptime> Room::longestWaitingSince(const std::function<bool(int account)>& isWaiting) const {
    std::optional<Uptime> since;
    for (const Seat& seat : seats_)
        if (seat.peer && (!since || seat.since < *since) && isWaiting(seat.account))
            since = seat.since;
    return since;
}

// Nobody is told: the seat stays active and may keep the mastership until `tick` finds the
// deadline past.
void Room::loseLink(Peer& peer) {
    Seat& seat = *seatOf(peer.actor());
    release(seat);
    seat.deadline = environment_.uptime() + gracePeriod;
}

/// The master changes first, so that it is the new one who hears of the leaver as master.
void Room::announceLeft(Seat& seat) {
    // The seat must have been released already, or it could be chosen as its own heir below.
    seat.isInactive = true;
    seat.deadline = environment_.uptime() + settings_.playerTtl;
    if (master_ == seat.actor) {
        const auto fitness = [](const Seat& other) { return other.peer ? 2 : other.isInGrace() ? 1 : 0; };
        // Of equals the first wins, which is the lowest actor. If master 1 leaves while 2 is in
        // grace and 3 and 4 are connected, 3 becomes master.
        const Seat& heir = *std::ranges::max_element(seats_, {}, fitness);
        // Even the fittest is inactive, so no seat is active. As an active seat is always master
        // while there is one, the room's time to stay empty starts only here.
        if (heir.isInactive) {
            master_ = 0;
            emptyUntil_ = environment_.uptime() + settings_.emptyRoomTtl;
        } else {
            makeMaster(heir.actor);
        }
    }
    notify(everyone, seat.actor, relay::tell::gone, seat.actor);
    dropAcknowledged();
}

// `release` clears the seat's pointer, so the peer is taken out first. A seat that is inactive has
// been announced before and is not announced twice.
void Room::expel(Seat& seat, std::string_view cause) {
    Peer* peer = seat.peer;
    release(seat);
    if (peer)
        peer->dismiss(cause);
    if (!seat.isInactive)
        announceLeft(seat);
}

void Room::makeMaster(int actor) {
    master_ = actor;
    notify(everyone, nobody, relay::tell::master, actor);
}

void Room::acknowledge(const Peer& peer, std::uint64_t seen) {
    Seat& seat = *seatOf(peer.actor());
    // The number never goes back, and never runs ahead of the last one given out.
    seat.seen = std::max(seat.seen, std::min(seen, lastNotice_));
    // A client acknowledges only what it hears, and never hears a notice for somebody else.
    for (auto next = nextFor(seat);
         next != unacknowledged_.end() && next->receiver != everyone && next->receiver != seat.actor; ++next)
        seat.seen = next->number;
    dropAcknowledged();
}

// Numbers rise along the queue but have gaps, as rooms share the counter. With 5, 9 and 12 kept, a
// seat that has seen 9 gets 12, and one that has seen 12 gets the end.
std::deque<Room::Notice>::const_iterator Room::nextFor(const Seat& seat) const {
    return std::ranges::upper_bound(unacknowledged_, seat.seen, {}, &Notice::number);
}

// Notices for others count as well, as the queue is freed only from its front: two frames of 100
// bytes make 392.
std::size_t Room::heldBy(const Seat& seat) const {
    std::size_t held = 0;
    for (auto next = nextFor(seat); next != unacknowledged_.end(); ++next)
        held += bytesPerNotice + next->frame->size();
    return held;
}

/// A notice is as old as its mark says, or up to `markSpacing` younger.
bool Room::isLate(const Seat& seat) const {
    const auto next = nextFor(seat);
    if (next == unacknowledged_.end())
        return false;
    // The last mark not above the notice's number covers it. A notice made at 10.9 s under a mark
    // of 10.0 s is late from 17.0 s on, when it is 6.1 s old.
    const auto mark = std::ranges::upper_bound(marks_, next->number, {}, &Mark::number);
    return environment_.uptime() - std::prev(mark)->made >= acknowledgementTime + markSpacing;
}

void Room::listHolders(std::vector<Claim>& holders, bool onlyLate) {
    // The oldest notice tells whether any seat can be late.
    if (unacknowledged_.empty() ||
        (onlyLate && environment_.uptime() - marks_.front().made < acknowledgementTime + markSpacing))
        return;
    for (const Seat& seat : seats_) {
        if (seat.isInactive)
            continue;
        const std::size_t held = heldBy(seat);
        const bool late = isLate(seat);
        if (held != 0 && (late || !onlyLate))
            holders.push_back({this, seat.actor, seat.account, networkOf(seat), held, late});
    }
}

void Room::listRaisers(std::vector<Claim>& raisers) {
    for (const Seat& seat : seats_)
        if (seat.raisedBytes != 0)
            raisers.push_back({this, seat.actor, seat.account, networkOf(seat), seat.raisedBytes, false});
}

// The discard comes first, so that the notice of the seat's going, which is charged to the same
// actor, stays for clients that resume.
void Room::cut(int actor) {
    discardRaisedBy(actor);
    putOut(actor, relay::cause::flooding);
}

/// What the seats raised that is still kept is nobody's from then on, as the relay's own notices are.
template <class Predicate>
void Room::eraseSeats(Predicate isErased) {
    std::erase_if(seats_, [&](const Seat& seat) {
        if (!isErased(seat))
            return false;
        // `forget` no longer finds this seat for its remaining notices and leaves `charged_`
        // alone, so the bytes come off just once.
        charged_ -= seat.raisedBytes;
        return true;
    });
}

// The seat must still exist, so that `forget` can lower its charge. The numbers left out do no
// harm, as searches need only a rising order.
void Room::discardRaisedBy(int actor) {
    std::erase_if(unacknowledged_, [&](const Notice& notice) {
        if (notice.sender != actor)
            return false;
        forget(notice);
        return true;
    });
    dropAcknowledged();
}

// The actor may be gone or inactive by now, as when the caller works through a list of claims;
// then nobody is put out.
void Room::putOut(int actor, std::string_view cause) {
    if (Seat* seat = seatOf(actor); seat && !seat->isInactive)
        expel(*seat, cause);
    dropAcknowledged();
}

void Room::dropAcknowledged() {
    // Inactive seats hold nothing back, so with no active seat the whole queue goes.
    std::uint64_t seenByAll = lastNotice_;
    for (const Seat& seat : seats_)
        if (!seat.isInactive)
            seenByAll = std::min(seenByAll, seat.seen);
    while (!unacknowledged_.empty() && unacknowledged_.front().number <= seenByAll) {
        forget(unacknowledged_.front());
        unacknowledged_.pop_front();
    }
    if (unacknowledged_.empty())
        marks_.clear();
    const auto isPast = [this](const Mark& next) { return next.number <= unacknowledged_.front().number; };
    // Keeps the last mark that is not above the first kept notice. With marks at 10, 14 and 20 and
    // notice 15 in front, 10 goes and 14 becomes the first.
    if (marks_.size() > 1 && isPast(marks_[1]))
        marks_.erase(marks_.begin(), std::ranges::find_if_not(marks_.begin() + 1, marks_.end(), isPast) - 1);
}

void Room::forget(const Notice& notice) {
    const std::size_t size = bytesPerNotice + notice.frame->size();
    unacknowledgedBytes_ -= size;
    relayBacklog_ -= size;
    if (Seat* cause = notice.sender == nobody ? nullptr : seatOf(notice.sender)) {
        cause->raisedBytes -= size;
        charged_ -= size;
    }
}

void Room::dropFurthestBehind() {
    // Inactive seats sort last, so one is found only when no seat is active.
    const auto progress = [](const Seat& seat) { return seat.isInactive ? UINT64_MAX : seat.seen; };
    if (const auto laggard = std::ranges::min_element(seats_, {}, progress);
        laggard != seats_.end() && !laggard->isInactive)
        expel(*laggard, relay::cause::tooFarBehind);
    dropAcknowledged();
}

/// A late seat is at fault for what it holds back. When the readers keep up, those who raised more than they
/// can take are, the one who raised the most first.
void Room::dropLaggards() {
    // Each round puts out an active seat or stops, so the loop ends. With 3 MiB kept, nobody late,
    // and 1.8 and 1 MiB raised by two active seats, the first goes; the 1 MiB left is within the
    // bound, which stops it.
    for (dropAcknowledged(); unacknowledgedBytes_ > maxUnacknowledgedBytes;) {
        const auto progress = [](const Seat& seat) { return seat.isInactive ? UINT64_MAX : seat.seen; };
        if (const auto laggard = std::ranges::min_element(seats_, {}, progress);
            laggard != seats_.end() && !laggard->isInactive && isLate(*laggard)) {
            putOut(laggard->actor, relay::cause::tooFarBehind);
            continue;
        }
        std::size_t raisedByActive = 0;
        Seat* flooder = nullptr;
        for (Seat& seat : seats_)
            if (!seat.isInactive) {
                raisedByActive += seat.raisedBytes;
                if (!flooder || seat.raisedBytes > flooder->raisedBytes)
                    flooder = &seat;
            }
        if (raisedByActive <= maxUnacknowledgedBytes)
            break;
        expel(*flooder, relay::cause::flooding);
    }
    // What those put out raised is acknowledged soon, as the readers keep up; this bounds it all the same.
    while (unacknowledgedBytes_ > 2 * maxUnacknowledgedBytes)
        dropFurthestBehind();
}

// The acknowledgement comes first, as it may free room for the event. The sender itself may be put
// out at the end.
void Room::raise(const Peer& peer, const command::Raise& event) {
    acknowledge(peer, event.seen);
    notify(event.isForMaster ? master_ : everyone, peer.actor(), relay::tell::event, event.code, peer.actor(),
           peer.actor() == master_ ? 1 : 0, event.payload);
    dropLaggards();
}

void Room::change(const Peer& peer, const command::SetRoom& change) {
    if (peer.actor() != master_)
        return;
    // Where random players find the room, and what they pay to play in it, stay as the room was made.
    const auto isFixed = [&](const char* name) {
        // Sending the present value again is no change and passes.
        return change.properties.contains(name) &&
               change.properties[name] != member(properties_.json(), name);
    };
    const std::array fixed{relay::key::gameType, relay::key::bettingPrize};
    Json kept;
    if (std::ranges::any_of(fixed, isFixed)) {
        kept = change.properties;
        for (const char* name : fixed)
            if (isFixed(name))
                kept.erase(name);
    }
    // An object from which all was erased is empty but not null, so `kept` still counts.
    const Json& properties = kept.is_null() ? change.properties : kept;
    std::string written;
    // The other settings still change when the properties do not fit, and the notice then shows no
    // changed property.
    if (!properties_.merge(properties, written))
        written = "{}";
    Json others = Json::object();
    if (change.isOpen)
        others[relay::key::open] = isOpen_ = *change.isOpen;
    if (change.isVisible)
        others[relay::key::visible] = settings_.isVisible = *change.isVisible;
    if (change.maxPlayers)
        others[relay::key::maxPlayers] = settings_.maxPlayers = *change.maxPlayers;
    // The notice is {"properties":…,"open":…,…}; the properties were written as they were measured.
    std::string notice = std::string("{\"") + relay::key::properties + "\":" + written;
    // The opening brace of `others` gives way to a comma: {"open":false} makes the notice
    // {"properties":{},"open":false}.
    if (others.empty())
        notice += '}';
    else
        notice.append(",").append(std::string_view(toText(others)).substr(1));
    sendToAll(makeFrame(relay::tell::room, notice));
}

void Room::announceProperties(const Peer& peer, const Json& changes) {
    sendToAll(makeFrame(relay::tell::player,
                        toText({{relay::key::actor, peer.actor()}, {relay::key::properties, changes}})));
}

void Room::setMaster(const Peer& peer, int actor) {
    // A seat in its grace period may become master, an inactive one may not.
    if (const Seat* seat = seatOf(actor);
        seat && !seat->isInactive && peer.actor() == master_ && actor != master_)
        makeMaster(actor);
    dropLaggards();
}

bool Room::kick(const Peer& peer, int actor) {
    Seat* seat = seatOf(actor);
    // A seat that is away keeps its place for its time, whoever is master while it is gone.
    if (!seat || !seat->peer || peer.actor() != master_)
        return false;
    // Worked out before `expel`, which ends the sitting of a master who kicks itself.
    const bool isWalkOut = settings_.isVisible && isOpen_ && actor > peer.actor();
    // A room that sends away who came waits anew, as one made again after leaving does.
    if (isWalkOut)
        for (Seat& other : seats_)
            other.since = environment_.uptime();
    kicked_.insert(seat->account);
    // What it raised goes with it, as a seat that is no more is charged with nothing.
    discardRaisedBy(actor);
    expel(*seat, relay::cause::kicked);
    // The account can never take the seat back, so its place is free at once.
    notify(everyone, nobody, relay::tell::expired, actor);
    // From here on `seat` must not be used, as erasing moves the seats.
    eraseSeats([actor](const Seat& other) { return other.actor == actor; });
    dropAcknowledged();
    return isWalkOut;
}

bool Room::tick(std::vector<int>& walkOuts) {
    const Uptime now = environment_.uptime();
    for (Seat& seat : seats_)
        if (seat.isInGrace() && seat.deadline <= now) {
            if (isWalkingOut(seat))
                walkOuts.push_back(seat.account);
            announceLeft(seat);
        }
    // Both passes use the same `now`, so exactly the seats announced as expired are erased.
    const auto hasExpired = [now](const Seat& seat) { return seat.isInactive && seat.deadline <= now; };
    for (const Seat& seat : seats_)
        if (hasExpired(seat))
            notify(everyone, nobody, relay::tell::expired, seat.actor);
    eraseSeats(hasExpired);
    // `emptyUntil_` matters only while no seat is active. It starts at zero, so a room that nobody
    // has entered does not outlast its first tick.
    return master_ != 0 || now < emptyUntil_;
}

const Json& Room::propertiesOf(const Seat& seat) {
    return seat.peer ? seat.peer->properties.json() : seat.absence->properties;
}

// A seat without a peer still counts for the network its player last came from.
std::string Room::networkOf(const Seat& seat) {
    return server::networkOf(
        groupsAtEachWidth(seat.peer ? seat.peer->addressGroup() : seat.absence->addressGroup));
}

// The properties are passed in because `enter` describes a new seat that has neither a peer nor an
// absence to read them from.
Json Room::describe(const Seat& seat, const Json& properties) {
    return {{relay::key::actor, seat.actor},
            {relay::key::nick, std::to_string(seat.account)},
            {relay::key::inactive, seat.isInactive},
            {relay::key::properties, properties}};
}

// The seat must be occupied first. The list of players holds all seats, the receiver's own and
// inactive ones included.
void Room::sendSnapshot(const Seat& seat, bool isResumed) const {
    Json snapshot{{relay::key::name, name_},
                  {relay::key::actor, seat.actor},
                  {relay::key::master, master_},
                  {relay::key::seen, seat.seen},
                  {relay::key::resumed, isResumed},
                  {relay::key::maxPlayers, settings_.maxPlayers},
                  {relay::key::open, isOpen_},
                  {relay::key::visible, settings_.isVisible},
                  {relay::key::properties, properties_.json()}};
    for (const Seat& other : seats_)
        snapshot[relay::key::players].push_back(describe(other, propertiesOf(other)));
    seat.peer->send(makeFrame(relay::tell::joined, toText(snapshot)));
}

} // namespace server
