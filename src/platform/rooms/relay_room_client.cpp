/*
 * Turns room operations into relay frames, each a verb followed by JSON or plain words. `connect`
 * and `reconnect` create the link, whose callbacks bring back frames and the ending. Asking for a
 * room needs a connection and no current room; operations inside a room send nothing when there is
 * none. Changes to properties, and those made as master, also go into the local room before the
 * frame is sent.
 */
#include "platform/rooms/relay_room_client.hpp"

namespace {

// The brackets matter: `verb + ' '` would move the pointer and not join text. An empty rest still
// leaves the space after the verb.
QByteArray frameOf(const char* verb, const QByteArray& rest) {
    return verb + (' ' + rest);
}

Json creationRequest(const QString& name, const RoomOptions& options) {
    // Gives a plain count, so 1.5 seconds travel as 1500.
    const auto milliseconds = [](Seconds time) { return toTicks(time) / 1ms; };
    return {{relay::key::name, name},
            {relay::key::maxPlayers, options.maxPlayers},
            {relay::key::visible, options.isVisible},
            {relay::key::playerTtl, milliseconds(options.playerTtl)},
            {relay::key::emptyRoomTtl, milliseconds(options.emptyRoomTtl)},
            {relay::key::properties, options.properties}};
}

} // namespace

void RelayRoomClient::connect(RoomClientSettings settings) {
    settings_ = std::move(settings);
    // A new session must not resume from an old room; `reconnect` called by itself keeps the
    // bookmark for `rejoinRoom`.
    bookmark_ = {};
    reconnect();
}

void RelayRoomClient::reconnect() {
    const Json hello{{relay::key::app, settings_.appId},     {relay::key::version, settings_.appVersion},
                     {relay::key::region, settings_.region}, {relay::key::nick, settings_.nick},
                     {relay::key::token, settings_.token},   {relay::key::properties, settings_.properties}};
    isConnected_ = false;
    room_.reset();
    link_ = std::make_unique<RelayLink>(
        world_, frameOf(relay::ask::hello, writeJson(hello)), settings_.keepAliveInBackground,
        RelayLink::Callbacks{std::bind_front(&RelayRoomClient::receive, this),
                             std::bind_front(&RelayRoomClient::takeEnd, this)});
}

// Only starts the goodbye; the ending arrives later through `takeEnd`.
void RelayRoomClient::disconnect() {
    if (link_)
        link_->close();
}

// True means that the request was sent, not that a room was entered. `isCreating_` is updated even
// when the request is refused. `isConnected_` is tested first, so `link_` is not touched without a
// connection.
bool RelayRoomClient::askForRoom(const char* verb, const Json& request) {
    isCreating_ = std::string_view(verb) == relay::ask::create;
    return isConnected_ && !room_ && link_->send(frameOf(verb, writeJson(request)));
}

bool RelayRoomClient::createRoom(const QString& name, const RoomOptions& options) {
    return askForRoom(relay::ask::create, creationRequest(name, options));
}

bool RelayRoomClient::joinRoom(const QString& name) {
    return askForRoom(relay::ask::join, {{relay::key::name, name}});
}

bool RelayRoomClient::joinOrCreateRoom(const QString& name, const RoomOptions& options) {
    return askForRoom(relay::ask::joinOrCreate, creationRequest(name, options));
}

bool RelayRoomClient::joinRandomRoom(int gameType) {
    return askForRoom(relay::ask::joinRandom, {{relay::key::gameType, gameType}});
}

bool RelayRoomClient::rejoinRoom(const QString& name) {
    Json request{{relay::key::name, name}};
    // The number belongs to the bookmarked room alone: with a bookmark of room A at 42, rejoining
    // A sends 42 and rejoining B sends none.
    if (name == bookmark_.room)
        request[relay::key::seen] = bookmark_.seen;
    return askForRoom(relay::ask::rejoin, request);
}

void RelayRoomClient::sendInRoom(const char* verb, const QByteArray& rest) {
    if (room_)
        link_->send(frameOf(verb, rest));
}

void RelayRoomClient::leaveRoom() {
    sendInRoom(relay::ask::leave, {});
}

void RelayRoomClient::raiseEvent(int code, const QString& payload, Receivers receivers) {
    if (room_)
        raiseEvent(code, payload.toUtf8(), receivers);
}

void RelayRoomClient::raiseEvent(int code, const QByteArray& payload, Receivers receivers) {
    // With 17 as the last notice seen, code 5 and payload `{}`, the rest reads `17 5 {}`. The
    // payload comes last and goes in unescaped.
    if (room_)
        sendInRoom(receivers == Receivers::ToAll ? relay::ask::toAll : relay::ask::toMaster,
                   QByteArray::number(link_->seen()) + ' ' + QByteArray::number(code) + ' ' + payload);
}

void RelayRoomClient::setRoomProperties(const Json& changed) {
    setRoomProperties(changed, writeJson(changed));
}

// `written` must be the JSON of `changed`: the local room takes one and the relay the other. It is
// placed in the frame as it stands, without being written again.
void RelayRoomClient::setRoomProperties(const Json& changed, const QByteArray& written) {
    if (room_)
        room_->properties.update(changed);
    QByteArray rest;
    rest.reserve(written.size() + 16);
    rest += "{\"";
    rest += relay::key::properties;
    rest += "\":";
    rest += written;
    rest += '}';
    sendInRoom(relay::ask::setRoom, rest);
}

void RelayRoomClient::setOwnProperties(const Json& changed) {
    if (RoomPlayer* own = room_ ? realPlayer(room_->localActor) : nullptr)
        own->properties.update(changed);
    sendInRoom(relay::ask::setPlayer, writeJson(changed));
}

// Stays on this client: nothing is sent, and an entry with the same actor number is replaced.
void RelayRoomClient::storeLocalPlayer(RoomPlayer player) {
    player.isLocalOnly = true;
    if (const int actorNumber = player.actorNumber; room_)
        room_->players[actorNumber] = std::move(player);
}

// Calls from anyone but the master do nothing, so `setOpen`, `setVisible` and `setMaxPlayers` need
// no test of their own.
void RelayRoomClient::changeRoomAsMaster(const Json& change) {
    if (!room_ || room_->masterActor != room_->localActor)
        return;
    takeRoomChange(change);
    sendInRoom(relay::ask::setRoom, writeJson(change));
}

void RelayRoomClient::setOpen(bool isOpen) {
    changeRoomAsMaster({{relay::key::open, isOpen}});
}

void RelayRoomClient::setVisible(bool isVisible) {
    changeRoomAsMaster({{relay::key::visible, isVisible}});
}

void RelayRoomClient::setMaxPlayers(int maxPlayers) {
    changeRoomAsMaster({{relay::key::maxPlayers, maxPlayers}});
}

// This and `kick` only send the request; neither changes the local room.
void RelayRoomClient::setMaster(int actorNumber) {
    sendInRoom(relay::ask::setMaster, QByteArray::number(actorNumber));
}

void RelayRoomClient::kick(int actorNumber) {
    sendInRoom(relay::ask::kick, QByteArray::number(actorNumber));
}
