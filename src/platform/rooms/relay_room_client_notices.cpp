/*
 * Turns the relay's frames into changes of the client's state and calls on its listener. `receive`
 * reads the verb and handles what needs no room; other verbs pass to `receiveInRoom`, and from
 * there to `receiveAboutActor` when an actor number is all they carry. State is updated before the
 * listener is called, so a handler that asks the client sees the new state. `takeEnd` handles the
 * end of the link and saves the place reached in the room.
 */
#include "platform/rooms/relay_room_client.hpp"

namespace {

QString restAsText(const relay::FrameReader& reader) {
    return QString::fromUtf8(reader.rest().data(), std::ssize(reader.rest()));
}

// Text that does not parse becomes a null value, which the readers below turn into defaults.
Json restAsJson(const relay::FrameReader& reader) {
    return parseJson(QByteArray(reader.rest().data(), std::ssize(reader.rest()))).value_or(Json());
}

// The result refers into `holder` or to a static empty object, so `holder` must outlive it. Do not
// pass a temporary and keep the reference.
const Json& propertiesIn(const Json& holder) {
    static const Json none = Json::object();
    const Json& properties = member(holder, relay::key::properties);
    return properties.is_object() ? properties : none;
}

int numberIn(const Json& holder, const char* key) {
    return asInt(member(holder, key)).value_or(0);
}

// `isLocalOnly` keeps its default of false, which marks the player as one the relay knows.
RoomPlayer readRoomPlayer(const Json& json) {
    RoomPlayer player;
    player.actorNumber = numberIn(json, relay::key::actor);
    player.nick = asText(member(json, relay::key::nick)).value_or(QString());
    player.properties = propertiesIn(json);
    player.isInactive = member(json, relay::key::inactive) == true;
    return player;
}

} // namespace

void RelayRoomClient::receive(const QByteArray& frame) {
    // Without a listener the frame is dropped whole: counts, region and room stay as they were.
    if (!listener_)
        return;
    relay::FrameReader reader({frame.data(), frame.data() + frame.size()});
    const std::string_view verb = reader.word();
    if (verb == relay::tell::welcome) {
        // The counts come before the region. `takeCounts` advances this same reader, so the rest
        // is then the region alone.
        takeCounts(reader);
        region_ = restAsText(reader);
        isConnected_ = true;
        listener_->onConnectedToMaster();
    } else if (verb == relay::tell::pong) {
        takeCounts(reader);
    } else if (verb == relay::tell::joined) {
        takeRoom(restAsJson(reader));
        listener_->onJoinedRoom();
    } else if (verb == relay::tell::refused) {
        const int code = reader.number<int>().value_or(0);
        const QString message = restAsText(reader);
        // The refusal does not say which request it answers, so the flag decides.
        isCreating_ ? listener_->onCreateRoomFailed(code, message)
                    : listener_->onJoinRoomFailed(code, message);
    } else {
        receiveInRoom(verb, reader);
    }
}

void RelayRoomClient::receiveInRoom(std::string_view verb, relay::FrameReader reader) {
    if (!room_)
        return;
    if (verb == relay::tell::left) {
        room_.reset();
        listener_->onLeftRoom();
    } else if (verb == relay::tell::room) {
        // Needs a name: `propertiesIn` returns a reference into it, which the listener receives.
        const Json change = restAsJson(reader);
        takeRoomChange(change);
        listener_->onRoomPropertiesChanged(propertiesIn(change));
    } else if (verb == relay::tell::player) {
        const RoomPlayer change = readRoomPlayer(restAsJson(reader));
        if (RoomPlayer* player = realPlayer(change.actorNumber)) {
            player->properties.update(change.properties);
            // The listener gets a copy, which stays valid even if its handler changes the room's
            // players.
            listener_->onPlayerPropertiesChanged(RoomPlayer(*player));
        }
    } else if (!reader.number<quint64>()) {
        // The remaining verbs carry a number ahead of their own fields. The condition reads past
        // it, and a frame without one is dropped.
        return;
    } else if (verb == relay::tell::event) {
        takeEvent(reader);
    } else if (verb == relay::tell::entered) {
        const RoomPlayer player = readRoomPlayer(restAsJson(reader));
        // The actor number belongs to a player stored locally, who must not be overwritten. A real
        // player already listed is replaced, which also clears an old `isInactive`.
        if (room_->player(player.actorNumber) && !realPlayer(player.actorNumber))
            return;
        room_->players[player.actorNumber] = player;
        listener_->onPlayerEnteredRoom(player);
    } else {
        receiveAboutActor(verb, reader.number<int>().value_or(0));
    }
}

void RelayRoomClient::receiveAboutActor(std::string_view verb, int actorNumber) {
    if (!room_)
        return;
    RoomPlayer* player = realPlayer(actorNumber);
    if (verb == relay::tell::master) {
        room_->masterActor = actorNumber;
        // Looks among all players, local ones included, unlike `realPlayer`. An unknown master is
        // still recorded, but not reported.
        if (const RoomPlayer* master = room_->player(actorNumber))
            listener_->onMasterSwitched(RoomPlayer(*master));
    } else if (verb == relay::tell::gone && player) {
        // The entry stays in the map, so `playerCount` still includes the player until the seat
        // expires.
        player->isInactive = true;
        listener_->onPlayerLeftRoom(RoomPlayer(*player));
    } else if (verb == relay::tell::expired && player) {
        // `extract` takes the player out of the map first, and the node it returns keeps the
        // player alive until the listener is done.
        listener_->onSeatExpired(room_->players.extract(actorNumber).mapped());
    }
}

void RelayRoomClient::takeCounts(relay::FrameReader& reader) {
    // Players outside rooms come first, then those inside. A missing number counts as 0.
    playersOutsideRooms_ = reader.number<quint32>().value_or(0);
    playersInRooms_ = reader.number<quint32>().value_or(0);
}

void RelayRoomClient::takeRoom(const Json& snapshot) {
    // Must come first: it drops everything from an earlier room, and `takeRoomChange` does nothing
    // without a room.
    room_ = RoomView();
    room_->name = asText(member(snapshot, relay::key::name)).value_or(QString());
    room_->localActor = numberIn(snapshot, relay::key::actor);
    room_->masterActor = numberIn(snapshot, relay::key::master);
    room_->isResumed = member(snapshot, relay::key::resumed) == true;
    takeRoomChange(snapshot);
    for (const Json& entry : member(snapshot, relay::key::players))
        room_->players[numberIn(entry, relay::key::actor)] = readRoomPlayer(entry);
    // Starts from the snapshot's own count, or 0 without one, so a count from an earlier room
    // cannot carry over.
    bookmark_ = {room_->name, static_cast<quint64>(asInt64(member(snapshot, relay::key::seen)).value_or(0))};
}

void RelayRoomClient::takeRoomChange(const Json& change) {
    if (!room_)
        return;
    room_->properties.update(propertiesIn(change));
    // A change names just what differs, so an absent limit or flag keeps its present value.
    room_->maxPlayers = asInt(member(change, relay::key::maxPlayers)).value_or(room_->maxPlayers);
    if (const Json& isOpen = member(change, relay::key::open); isOpen.is_boolean())
        room_->isOpen = isOpen;
    if (const Json& isVisible = member(change, relay::key::visible); isVisible.is_boolean())
        room_->isVisible = isVisible;
}

void RelayRoomClient::takeEvent(relay::FrameReader reader) {
    RoomEvent event;
    // The fields are read in the order sent. After the leading number, 5, 3, 1 and a text mean
    // code 5 from actor 3, who was master, with the text as payload.
    event.code = reader.number<int>().value_or(0);
    event.senderActor = reader.number<int>().value_or(0);
    event.isFromMaster = reader.number<int>() == 1;
    event.utf8Payload = QByteArray(reader.rest().data(), std::ssize(reader.rest()));
    event.payload = QString::fromUtf8(event.utf8Payload);
    // Drops events whose sender is unknown or hidden by a local player.
    if (realPlayer(event.senderActor))
        listener_->onEvent(event);
}

void RelayRoomClient::takeEnd(const QString& cause) {
    // Must precede the move, which leaves `link_` null. The larger count wins: with 40 in the
    // bookmark and 12 from the link, it stays 40.
    if (room_)
        bookmark_.seen = std::max(bookmark_.seen, link_->seen());
    endedLink_ = std::move(link_);
    room_.reset();
    isConnected_ = false;
    if (listener_ && cause == relay::cause::authenticationFailed)
        listener_->onAuthenticationFailed("The server did not accept the account's token");
    // Asked again because the handler above may have removed the listener.
    if (listener_)
        listener_->onDisconnected(cause);
}

RoomPlayer* RelayRoomClient::realPlayer(int actorNumber) {
    if (!room_)
        return nullptr;
    const auto found = room_->players.find(actorNumber);
    return found == room_->players.end() || found->second.isLocalOnly ? nullptr : &found->second;
}
