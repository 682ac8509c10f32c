/*
 * Takes each event of the room, checks it and passes it to the handler for its code. onEvent
 * parses the payload into an Arrival and drops what is not an object or what isEntitled refuses;
 * what remains updates the seats, the ready and left lists or the match record, and many arrivals
 * then go on to AddActionToPerform. Codes without a case of their own are taken as requests and go
 * to answerRequest. The first start announcement that includes this client fixes the seats, and
 * left players are judged by that list from then on.
 */
#include "online/transport/messages/event_rules.hpp"
#include "online/transport/messages/json_texts.hpp"
#include "online/transport/photon_controller.hpp"

#include <QMetaEnum>

namespace {

// valueToKey gives null for a value outside the enum; the log then shows the bare number.
QString EventCodeToString(int eventCode) {
    const char* name = QMetaEnum::fromType<PhotonController::EventCode>().valueToKey(eventCode);
    return name ? name : QString::number(eventCode);
}

// Reads back what seatMembers wrote. A member without a number is skipped and the list closes up:
// 7, nothing, 9 gives two seats, with 9 in the second.
QStringList announcedSeats(const Json& answer) {
    QStringList nicks;
    for (const char* key : wire::opponentIds)
        if (const auto id = asInt(member(answer, key)))
            nicks.append(QString::number(*id));
    return nicks;
}

/// Parsed from the bytes that came, which also stand for the written text when they are what writing gives.
msg::Arrival arrivalOf(const RoomEvent& event) {
    const QByteArray utf8 = event.utf8Payload.isEmpty() ? event.payload.toUtf8() : event.utf8Payload;
    bool isAsWritten = false;
    // A payload that cannot be parsed becomes a null value, which onEvent refuses because it is
    // not an object.
    Json json = parseJson(utf8, isAsWritten).value_or(Json());
    return msg::Arrival(event.payload, std::move(json), isAsWritten ? utf8 : QByteArray());
}

} // namespace

void PhotonController::onEvent(const RoomEvent& event) {
    if (!room())
        return;
    // Set for ignored events too. The two pings need nothing beyond this.
    LastPingTime = world().realTime();
    msg::Arrival arrival = arrivalOf(event);
    // Refers into arrival, so each case must be done with payload before it moves arrival away.
    const Json& payload = arrival.json();
    const bool counts = payload.is_object() && isEntitled(event, arrival, *room(), IsUserRoomFull());
    debug(EventCodeToString(event.code) + (counts ? " received" : " ignored"));
    if (!counts)
        return;

    switch (event.code) {
    case SEND_USER_DETAILS_RESPONSE:
        takeUserDetails(payload);
        return notices().OnPhotonUserDetails(event.payload);
    case SEND_BOT_RESPONSE:
    case MATCH_STARTS_RESPONSE:
        return takeMatchStart(event, std::move(arrival));
    case WAITING_FOR_OPPONENT_RESPONSE:
        AddActionToPerform(std::move(arrival));
        // In a full room the master asks for the start each time, another client only until a
        // start has been triggered on it.
        if (IsUserRoomFull() && (IsMaster() || !IsMatchStartTriggered()))
            NotifyMatchStarts();
        return;
    case OPPONENT_LEFT_RESPONSE:
        takeLeftPlayers({textIn(payload, wire::opponentId)});
        return AddActionToPerform(std::move(arrival));
    case DICE_ROLL_RESPONSE:
        takeMoveIntoRecord(event, payload);
        return AddActionToPerform(std::move(arrival));
    case USER_RECONNECTED_RESPONSE:
    case GET_BETTING_PRIZE_RESPONSE:
    case SEND_MESSAGE_RESPONSE:
    case BROADCAST_MESSAGE:
        return AddActionToPerform(std::move(arrival));
    case READY_FOR_MATCH:
        return AddPlayerReady(textIn(payload, wire::nick));
    case PLAYERS_ALREADY_LEFT_RESPONSE:
        return takeLeftPlayers(nicksIn(payload, wire::playersLeft));
    case PLAYERS_STATUS_RESPONSE:
        takeLeftPlayers(nicksIn(payload, wire::playersLeft));
        for (const QString& nick : nicksIn(payload, wire::playersReady))
            AddPlayerReady(nick);
        return;
    case ALL_PLAYERS_READY_RESPONSE:
        if (IsMatchRunning())
            return;
        status().NotifiedAllPlayersReady = true;
        takeLeftPlayers(nicksIn(payload, wire::playersLeft));
        return AddActionToPerform(std::move(arrival));
    case MASTER_PING:
    case PLAYER_PING:
        return;
    default:
        return answerRequest(event, payload);
    }
}

// The actor must be in the room and their nick must be the profile's id in digits. try_emplace
// keeps a profile that is already known; replacing one is left to AddPhotonPlayer.
void PhotonController::takeUserDetails(const Json& answer) {
    const PhotonPlayerDetails details = playerDetailsFromUserObject(member(answer, wire::userObject));
    const RoomPlayer* player = room()->player(details.actorNumber);
    if (member(answer, wire::status) == true && !details.userName.isEmpty() && player &&
        player->nick == QString::number(details.id))
        Players.try_emplace(details.actorNumber, PhotonPlayer{details});
}

void PhotonController::takeMatchStart(const RoomEvent& event, msg::Arrival arrival) {
    const Json& answer = arrival.json();
    // A later announcement finds the seats fixed and cannot change them.
    if (fixedSeats_.isEmpty()) {
        const QStringList seats = announcedSeats(answer);
        // This player got in while the master was already starting without it.
        if (!seats.contains(client().nick()))
            return Disconnect(false, false);
        // Has to come first: recallExpiredSeats and enterAnnouncedBots both test nicks against the
        // list that is filled here.
        fixSeats(seats);
        recallExpiredSeats(member(answer, wire::playerDetails));
    }
    if (event.isFromMaster)
        enterAnnouncedBots(member(answer, wire::playerDetails));
    status().IsMatchStartTriggered = true;
    status().IsWaitingForOpponents = false;
    AddActionToPerform(std::move(arrival));
}

/// What others report may be older than what this client has seen: whoever is back in the room stays off.
void PhotonController::takeLeftPlayers(const QStringList& nicks) {
    for (const QString& nick : nicks) {
        const RoomPlayer* player = room()->player(nick);
        // Someone in the room counts as gone only while inactive, someone no longer there only
        // with a fixed seat. Other names are dropped.
        if (player ? player->isInactive : fixedSeats_.contains(nick))
            AddPlayerAlreadyLeft(nick);
    }
}
