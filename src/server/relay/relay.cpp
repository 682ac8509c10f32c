#include "server/relay/relay.hpp"

#include "server/address.hpp"
#include "server/fair_share.hpp"
#include "server/store/secrets.hpp"
#include "shared/relay_words.hpp"

#include <unordered_set>

namespace server {
namespace {

constexpr auto defaultRegion = "in";
// A player's broken links and deserted rooms linger for a while, so there is room for several.
constexpr int maxConnectionsPerAccount = 8;
constexpr std::size_t maxRoomNameSize = 64;
constexpr int generatedNameDigits = 9;

// What counts against a client's rate, in bytes beyond a frame's own.
constexpr std::size_t costOfFrame = 256;
constexpr std::size_t costOfRoomRequest = 4096;
constexpr std::size_t costOfMissedJoin = 48 << 10;

constexpr Rejection badName{400, "The room's name is too long"};
constexpr Rejection noSuchRoom{404, "There is no such room"};
constexpr Rejection noRandomRoom{404, "No room of that game type is open"};
constexpr Rejection nameTaken{409, "A room of that name exists"};
constexpr Rejection alreadySeated{409, "The player is in a room"};
constexpr Rejection tooManyOwnRooms{429, "The player has made too many rooms"};
constexpr Rejection tooManyRoomsFromAddress{429, "Too many rooms were made from this address"};
constexpr Rejection tooManyRoomsFromNetwork{429, "Too many rooms are open from this network"};
constexpr Rejection tooManyRooms{503, "The server is full"};
constexpr Rejection seatsUnlikeTable{400, "A visible room has the seats of its table"};
constexpr Rejection tooManyVisibleRooms{429, "The player has made too many visible rooms"};
constexpr Rejection nameKept{409, "A room of that name has ended lately"};
constexpr Rejection leftTooManyTables{429, "The player has left too many tables lately"};

/// Of an address that is a network's: a proxy's client that it does not name has none.
std::string slash48Of(const std::string& addressGroup) {
    return groupsAtEachWidth(addressGroup)[slash48];
}

void reject(const Peer& peer, const std::optional<Rejection>& rejection) {
    if (rejection)
        peer.send(makeFrame(relay::tell::refused, rejection->code, rejection->message));
}

} // namespace

Relay::ConnectionId Relay::open(Link link, std::string_view address) {
    peers_.try_emplace(++lastConnection_, std::move(link), countedGroup(address), counts_,
                       environment_.uptime());
    return lastConnection_;
}

void Relay::receive(ConnectionId id, std::string_view frame) {
    const auto found = peers_.find(id);
    if (found == peers_.end() || found->second.isGone())
        return;
    Peer& peer = found->second;
    if (!afford(peer, costOfFrame + frame.size()))
        return drop(peer, relay::cause::flooding);
    const auto command = command::decode(frame);
    // The hello comes first, and only then.
    if (!command || std::holds_alternative<command::Hello>(*command) != (peer.account() == 0))
        return drop(peer, relay::cause::badFrame);
    std::visit([&](const auto& request) { handle(peer, request); }, *command);
    shedBacklog(false);
}

bool Relay::afford(Peer& peer, std::size_t cost) {
    const Uptime now = environment_.uptime();
    peer.hear(now);
    return peer.allowance().spend(cost, now);
}

/// Late seats are at fault for what they hold back, so they go first. Seats that keep up are never late, and
/// the bytes that they hold are charged to the seats that raised them, whether those are still there or not:
/// while they exceed the budget, the accounts that raised the most lose their seats and what those raised,
/// by the fair-share order, as a room puts out its flooders. Only the relay's own notices are nobody's, so a
/// seat that keeps up goes only if the backlog is beyond twice the budget all the same.
void Relay::shedBacklog(bool isTick) {
    const auto budget = static_cast<std::size_t>(limits_.relayBacklogBytes);
    // Each look is a pass over every room, so between ticks the relay looks only when a client's frame has
    // raised what is charged beyond the budget.
    if (backlog_ <= budget || (!isTick && charged_ <= budget && backlog_ <= 2 * budget))
        return;
    std::vector<Room::Claim> claims;
    const auto listAll = [&](const auto& list) {
        claims.clear();
        for (auto& [key, room] : rooms_)
            list(room);
    };
    const auto dropLargestUntil = [&](std::size_t bound) {
        std::ranges::sort(claims, std::greater{}, &Room::Claim::bytes);
        for (auto holder = claims.begin(); holder != claims.end() && backlog_ > bound; ++holder)
            holder->room->putOut(holder->actor, relay::cause::tooFarBehind);
    };
    listAll([&](Room& room) { room.listHolders(claims, true); });
    dropLargestUntil(budget);
    if (backlog_ > budget && charged_ > budget) {
        listAll([&](Room& room) { room.listRaisers(claims); });
        fairshare::orderForTaking(claims, static_cast<std::size_t>(limits_.addressBacklogBytes));
        for (auto raiser = claims.begin(); raiser != claims.end() && charged_ > budget; ++raiser)
            raiser->room->cut(raiser->actor);
    }
    if (backlog_ > 2 * budget) {
        listAll([&](Room& room) { room.listHolders(claims, false); });
        dropLargestUntil(2 * budget);
    }
}

/// Only late seats count, so the caps never fall on players who keep up, however many share an address.
void Relay::capLateHolders(std::vector<Room::Claim>& late) {
    if (late.empty())
        return;
    const auto accountShare = static_cast<std::size_t>(limits_.accountBacklogBytes);
    const auto networkShare = static_cast<std::size_t>(limits_.addressBacklogBytes);
    fairshare::Totals totals = fairshare::orderForTaking(late, networkShare);
    for (const Room::Claim& holder : late) {
        std::size_t& ofAccount = totals.byAccount[holder.account];
        std::size_t unlimited = 0;
        std::size_t& ofNetwork = holder.network.empty() ? unlimited : totals.byNetwork[holder.network];
        if (ofAccount <= accountShare && ofNetwork <= networkShare)
            continue;
        holder.room->putOut(holder.actor, relay::cause::tooFarBehind);
        ofAccount -= holder.bytes;
        ofNetwork -= holder.bytes;
    }
}

void Relay::shutBlocked(const std::vector<int>& accounts) {
    const auto isConnected = [this](int account) { return counts_.connections.of(account) != 0; };
    if (std::ranges::none_of(accounts, isConnected))
        return;
    // An operator may have blocked many accounts, and many peers are connected.
    const std::unordered_set<int> blocked(accounts.begin(), accounts.end());
    for (auto& [id, peer] : peers_)
        if (!peer.isGone() && blocked.contains(peer.account()))
            drop(peer, relay::cause::authenticationFailed);
}

void Relay::close(ConnectionId id) {
    const auto found = peers_.find(id);
    if (found == peers_.end())
        return;
    Peer& peer = found->second;
    peer.forget();
    if (peer.room())
        peer.room()->loseLink(peer);
    release(found);
}

void Relay::release(std::map<ConnectionId, Peer>::iterator peer) {
    if (const int account = peer->second.account(); account != 0)
        released_.push_back(account);
    peers_.erase(peer);
}

/// Only the accounts whose connections have gone are looked at, so a tick costs nothing for the others.
void Relay::forgetIdleAllowances(Uptime now) {
    std::erase_if(released_, [&](int account) {
        if (counts_.connections.of(account) != 0)
            return true; // It is listed again when its last connection goes.
        const auto found = allowances_.find(account);
        if (found == allowances_.end())
            return true;
        if (!found->second.isWhole(now))
            return false;
        allowances_.erase(found);
        return true;
    });
}

void Relay::tick() {
    const Uptime now = environment_.uptime();
    for (auto entry = peers_.begin(); entry != peers_.end();) {
        Peer& peer = entry->second;
        if (now - peer.lastHeard() >= relay::silenceLimit) {
            if (peer.room())
                peer.room()->loseLink(peer);
            peer.dismiss(relay::cause::silent);
        }
        if (peer.isGone())
            release(entry++);
        else
            ++entry;
    }
    // An operator blocks an account by writing the database with another program. Asking costs a look at the
    // file, and looking into every room for late seats costs a tick as much as the rest, so both wait for
    // `sweepInterval`.
    const bool isSweeping = now >= nextSweep_;
    if (isSweeping) {
        nextSweep_ = now + sweepInterval;
        if (const std::int64_t version = tokens_.outsideWrites(); version != databaseVersion_) {
            databaseVersion_ = version;
            shutBlocked(tokens_.blockedAccounts());
        }
    }
    std::vector<Room::Claim> late;
    std::vector<int> walkOuts;
    for (auto entry = rooms_.begin(); entry != rooms_.end();) {
        Room& room = entry->second;
        if (!room.tick(walkOuts)) {
            forgetRoom(entry->first, room);
            entry = rooms_.erase(entry);
            continue;
        }
        // While the room is at hand, as rooms are many.
        if (isSweeping)
            room.listHolders(late, true);
        ++entry;
    }
    for (const int account : walkOuts)
        walkOuts_.take(account, now);
    forgetIdleAllowances(now);
    endedRooms_.expire(now);
    capLateHolders(late);
    shedBacklog(true);
}

/// The ended room's name is held against its maker's network, or its address or account when it has none.
void Relay::forgetRoom(const RoomKey& key, const Room& room) {
    const std::string network = slash48Of(room.creatorAddress());
    if (!network.empty())
        livingRoomsByNetwork_.add(network, -1);
    const std::string holder = !network.empty()                 ? network
                               : !room.creatorAddress().empty() ? room.creatorAddress()
                                                                : "account " + std::to_string(room.creator());
    endedRooms_.remember(key, room.creator(), holder, environment_.uptime());
    const auto [first, last] = roomsByMaker_.equal_range(room.creator());
    roomsByMaker_.erase(
        std::find_if(first, last, [&room](const auto& entry) { return entry.second == &room; }));
}

int Relay::roomsMadeBy(int account) const {
    return static_cast<int>(roomsByMaker_.count(account));
}

int Relay::visibleRoomsOf(int account) const {
    const auto [first, last] = roomsByMaker_.equal_range(account);
    return static_cast<int>(std::count_if(first, last, [](const auto& entry) {
        return entry.second->isVisible() && entry.second->hasActiveSeat();
    }));
}

void Relay::drop(Peer& peer, std::string_view cause) {
    if (peer.room())
        leaveRoom(peer);
    peer.dismiss(cause);
}

void Relay::leaveRoom(Peer& peer) {
    if (peer.room()->leave(peer))
        walkOuts_.take(peer.account(), environment_.uptime());
}

bool Relay::isHeldBackFromTables(const Peer& peer) const {
    return walkOuts_.waitOf(peer.account(), environment_.uptime()) > Uptime();
}

/// As the table fills, a network or an account may make another room only while it holds fewer than are left,
/// so that one that holds few always gets one.
bool Relay::hasRoomLeftFor(const Peer& peer) const {
    const auto total = static_cast<std::size_t>(limits_.livingRooms);
    const std::size_t left = rooms_.size() < total ? total - rooms_.size() : 0;
    const std::string network = slash48Of(peer.addressGroup());
    const int ofNetwork = network.empty() ? 0 : livingRoomsByNetwork_.of(network);
    return fairshare::mayTake(static_cast<std::size_t>(ofNetwork), left) &&
           fairshare::mayTake(static_cast<std::size_t>(roomsMadeBy(peer.account())), left);
}

void Relay::handle(Peer& peer, const command::Hello& hello) {
    const auto account = tokens_.accountOf(hello.token);
    if (!account || std::to_string(*account) != hello.nick)
        return drop(peer, relay::cause::authenticationFailed);
    if (counts_.connections.of(*account) >= maxConnectionsPerAccount)
        return drop(peer, relay::cause::tooManyConnections);
    if (!peer.properties.merge(hello.properties))
        return drop(peer, relay::cause::badFrame);
    peer.logIn(*account, toText(Json::array({hello.app, hello.version})));
    peer.shareAllowance(allowances_[*account]);
    peer.send(makeFrame(relay::tell::welcome, counts_.outsideRooms, counts_.inRooms,
                        hello.region.empty() ? defaultRegion : hello.region));
}

void Relay::handle(Peer& peer, const command::Ping& ping) {
    if (peer.room())
        peer.room()->acknowledge(peer, ping.seen);
    peer.send(makeFrame(relay::tell::pong, counts_.outsideRooms, counts_.inRooms));
}

bool Relay::mayAskForRoom(Peer& peer) {
    if (!afford(peer, costOfRoomRequest))
        drop(peer, relay::cause::flooding);
    else if (tokens_.isBlocked(peer.account()))
        shutBlocked({peer.account()});
    else if (peer.room())
        reject(peer, alreadySeated);
    return !peer.isGone() && !peer.room();
}

Room* Relay::findRoom(const Peer& peer, const std::string& name) {
    const auto found = rooms_.find({peer.realm(), name});
    return found == rooms_.end() ? nullptr : &found->second;
}

void Relay::handle(Peer& peer, const command::Create& create) {
    if (!mayAskForRoom(peer))
        return;
    Room* existing = findRoom(peer, create.name);
    // Whatever else it tells, the answer tells whether a room has the name, as a missed join does.
    if (!create.name.empty() && !(existing && create.mayJoin) && !afford(peer, costOfMissedJoin))
        return drop(peer, relay::cause::flooding);
    if (existing && create.mayJoin)
        return rejectJoin(peer, existing->join(peer));
    if (existing)
        return reject(peer, nameTaken);
    if (create.name.size() > maxRoomNameSize)
        return reject(peer, badName);
    if (isKeptFromPeer(peer, create.name))
        return reject(peer, nameKept);
    if (create.settings.isVisible &&
        !fitsTable(member(create.settings.properties, relay::key::gameType), create.settings.maxPlayers))
        return reject(peer, seatsUnlikeTable);
    if (create.settings.isVisible && visibleRoomsOf(peer.account()) >= limits_.visibleRoomsPerAccount)
        return reject(peer, tooManyVisibleRooms);
    if (create.settings.isVisible && isHeldBackFromTables(peer))
        return reject(peer, leftTooManyTables);
    if (!hasRoomLeftFor(peer))
        return reject(peer, tooManyRooms);
    if (roomsMadeBy(peer.account()) >= limits_.roomsPerAccount)
        return reject(peer, tooManyOwnRooms);
    if (const auto refusal = refusalByAddress(peer))
        return reject(peer, refusal);
    if (roomsMadeBy(peer.account()) > 0)
        roomsFromAddresses_.take(peer.addressGroup(), environment_.uptime());
    if (const std::string network = slash48Of(peer.addressGroup()); !network.empty())
        livingRoomsByNetwork_.add(network, +1);
    std::string name = create.name;
    while (name.empty() || findRoom(peer, name) || isKeptFromPeer(peer, name))
        name = randomDigits(environment_, generatedNameDigits);
    endedRooms_.forget({peer.realm(), name});
    Room& room = rooms_
                     .try_emplace({peer.realm(), name}, name, peer, create.settings, environment_,
                                  Room::Shared{lastNotice_, backlog_, charged_})
                     .first->second;
    roomsByMaker_.emplace(peer.account(), &room);
    room.join(peer);
}

/// An account's first living room is not charged to its address, so that a player who makes one room at a
/// time never waits for the allowance that a neighbour behind the same address uses up, however fast that one
/// asks. The network's share of the table counts them all, so a full share refuses a first room too.
std::optional<Rejection> Relay::refusalByAddress(const Peer& peer) const {
    if (peer.addressGroup().empty())
        return std::nullopt;
    const std::string network = slash48Of(peer.addressGroup());
    if (!network.empty() && livingRoomsByNetwork_.of(network) >= limits_.livingRoomsPer48)
        return tooManyRoomsFromNetwork;
    if (roomsMadeBy(peer.account()) > 0 &&
        roomsFromAddresses_.waitOf(peer.addressGroup(), environment_.uptime()) > Uptime())
        return tooManyRoomsFromAddress;
    return std::nullopt;
}

/// A game type that names no table is none that the game's clients look for. One that is not a whole number
/// fits none, as random players match whole numbers only: 109.0 would otherwise pass as no table's here and
/// be found as table 109's.
bool Relay::fitsTable(const Json& gameType, int seats) const {
    if (gameType.is_null())
        return true;
    if (!gameType.is_number_integer())
        return false;
    const auto table = tableSeats_.find(static_cast<int>(gameType.get<std::int64_t>() % 256));
    return table == tableSeats_.end() || table->second == seats;
}

/// Its maker may make it again, as friends who come to it are its own.
bool Relay::isKeptFromPeer(const Peer& peer, const std::string& name) const {
    const auto maker = endedRooms_.makerOf({peer.realm(), name}, environment_.uptime());
    return maker && *maker != peer.account();
}

/// Only a refusal that tells a guesser something costs it: that no room has the name, or that the room holds
/// no seat for it. A friend who retries a full or closed room learns nothing that it did not know.
void Relay::rejectJoin(Peer& peer, const std::optional<Rejection>& rejection) {
    reject(peer, rejection);
    const bool isMiss = rejection && (rejection->code == noSuchRoom.code || rejection->code == noSeat.code);
    if (isMiss && !afford(peer, costOfMissedJoin))
        drop(peer, relay::cause::flooding);
}

void Relay::handle(Peer& peer, const command::Join& join) {
    if (!mayAskForRoom(peer))
        return;
    Room* room = findRoom(peer, join.name);
    rejectJoin(peer, room ? room->join(peer) : noSuchRoom);
}

/// First come, first served: the room where a connected player, of those who sit in no other room and are not
/// held back, has waited longest, so that a room made again after leaving ranks behind the players who were
/// waiting, and rooms where nobody waits so come last; of rooms whose players came at once, the one with the
/// fewest seats held by players who are away, as they hold places but nobody to play with; and then the
/// oldest.
void Relay::handle(Peer& peer, const command::JoinRandom& join) {
    if (!mayAskForRoom(peer))
        return;
    if (isHeldBackFromTables(peer))
        return reject(peer, leftTooManyTables);
    // A player has one connection, and two only while a broken one is still open, so one account that sits in
    // many rooms at once waits in none; nor does one that is held back from the tables.
    const std::function<bool(int)> isWaiting = [this](int account) {
        return counts_.connections.of(account) == 1 &&
               walkOuts_.waitOf(account, environment_.uptime()) == Uptime();
    };
    const auto rank = [&](const Room& room) {
        const std::optional<Uptime> since = room.longestWaitingSince(isWaiting);
        return std::tuple(!since, since.value_or(Uptime()), room.playerCount() - room.connectedCount(),
                          room.serial());
    };
    Room* best = nullptr;
    for (auto entry = rooms_.lower_bound({peer.realm(), {}});
         entry != rooms_.end() && entry->first.first == peer.realm(); ++entry) {
        Room& room = entry->second;
        if (room.isOpenToRandom(join.gameType, peer.account()) && (!best || rank(room) < rank(*best)))
            best = &room;
    }
    reject(peer, best ? best->join(peer) : noRandomRoom);
}

void Relay::handle(Peer& peer, const command::Rejoin& rejoin) {
    if (!mayAskForRoom(peer))
        return;
    Room* room = findRoom(peer, rejoin.name);
    rejectJoin(peer, room ? room->rejoin(peer, rejoin.seen) : noSuchRoom);
}

// A client can send any of the following before it learns that it is no longer in a room.

void Relay::handle(Peer& peer, const command::Leave&) {
    if (!peer.room())
        return;
    leaveRoom(peer);
    peer.send(makeFrame(relay::tell::left));
}

void Relay::handle(Peer& peer, const command::Raise& event) {
    if (peer.room())
        peer.room()->raise(peer, event);
}

/// A visible room keeps the seats of its table: a change of its seats hides it, and it is shown again only
/// with those seats and within its maker's share of visible rooms.
void Relay::handle(Peer& peer, const command::SetRoom& change) {
    Room* room = peer.room();
    if (!room)
        return;
    const bool wasVisible = room->isVisible();
    const bool wouldShow = change.isVisible.value_or(wasVisible);
    if (wouldShow && (!fitsTable(room->gameTypeProperty(), change.maxPlayers.value_or(room->maxPlayers())) ||
                      (!wasVisible && visibleRoomsOf(room->creator()) >= limits_.visibleRoomsPerAccount))) {
        command::SetRoom kept = change;
        kept.isVisible = wasVisible ? std::optional(false) : std::nullopt;
        room->change(peer, kept);
    } else {
        room->change(peer, change);
    }
}

void Relay::handle(Peer& peer, const command::SetPlayer& change) {
    if (!peer.properties.merge(change.properties))
        drop(peer, relay::cause::badFrame);
    else if (peer.room())
        peer.room()->announceProperties(peer, change.properties);
}

void Relay::handle(Peer& peer, const command::SetMaster& change) {
    if (peer.room())
        peer.room()->setMaster(peer, change.actor);
}

void Relay::handle(Peer& peer, const command::Kick& kick) {
    if (peer.room())
        if (peer.room()->kick(peer, kick.actor))
            walkOuts_.take(peer.account(), environment_.uptime());
}

} // namespace server
