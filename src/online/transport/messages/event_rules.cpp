/*
 * Decides, by event code, whether a room event may be acted on. Requests are either open to
 * everyone or tied to the player they name, and responses mostly have to come from the master. For
 * many responses the message must also read as the kind that belongs to the code, so a valid
 * sender with the wrong content is refused.
 */
#include "online/transport/messages/event_rules.hpp"

#include "online/transport/messages/match_messages.hpp"
#include "online/transport/photon_controller.hpp"

namespace {

// True if the content is one of the listed kinds. This asks for `reading()`, so the callers put
// the sender's check first and a refused sender costs no reading.
template <class... Kinds>
bool holdsOneOf(const msg::Arrival& payload) {
    const msg::Content& content = payload.reading().content;
    return (std::holds_alternative<Kinds>(content) || ...);
}

} // namespace

bool isEntitled(const RoomEvent& event, const msg::Arrival& arrival, const RoomView& room, bool isRoomFull) {
    using enum PhotonController::EventCode;
    const Json& payload = arrival.json();
    // The named player must be in the room, and be either the sender's own actor or one marked
    // `isLocalOnly`. A missing name is looked up as an empty text.
    const auto mayActAs = [&](const char* key) {
        const RoomPlayer* named = room.player(asText(member(payload, key)).value_or(QString()));
        return named && (named->actorNumber == event.senderActor || named->isLocalOnly);
    };
    switch (event.code) {
    case SEND_USER_DETAILS:
    case SEND_BOT:
    case WAITING_FOR_OPPONENT:
    case MATCH_STARTS:
    case GET_BETTING_PRIZE:
    case MASTER_PING:
    case PLAYERS_ALREADY_LEFT_RESPONSE:
    case PLAYERS_STATUS_RESPONSE:
        return true;

    // The master would announce it, and that ejects the player.
    case OPPONENT_LEFT: {
        const auto id = asInt(member(payload, wire::opponentId));
        const RoomPlayer* leaver = room.player(QString::number(id.value_or(0)));
        // An active player can be reported gone only by itself. A report about someone inactive or
        // not in the room may come from anyone.
        return !leaver || leaver->isInactive || leaver->actorNumber == event.senderActor;
    }
    case DICE_ROLL:
    case SEND_MESSAGE:
        return mayActAs(wire::from);
    case USER_RECONNECTED:
        return mayActAs(wire::username);
    case PLAYER_PING:
    case READY_FOR_MATCH:
        return mayActAs(wire::nick);

    // The master passes these on for others, after it has checked their request.
    case DICE_ROLL_RESPONSE:
        return (event.isFromMaster || mayActAs(wire::from)) && holdsOneOf<msg::Move>(arrival);
    case USER_RECONNECTED_RESPONSE:
        return (event.isFromMaster || mayActAs(wire::from)) && holdsOneOf<msg::Reconnection>(arrival);

    case MATCH_STARTS_RESPONSE:
        // Once the room is full, a sender other than the master may announce the start too.
        return (event.isFromMaster || isRoomFull) && holdsOneOf<msg::MatchStarts>(arrival);
    case SEND_BOT_RESPONSE:
        return event.isFromMaster && holdsOneOf<msg::MatchStarts>(arrival);
    case WAITING_FOR_OPPONENT_RESPONSE:
        return event.isFromMaster && holdsOneOf<msg::Waiting, msg::FirstUser>(arrival);
    case SEND_MESSAGE_RESPONSE:
        return event.isFromMaster && holdsOneOf<msg::Chat, msg::Gift>(arrival);
    case SEND_USER_DETAILS_RESPONSE:
    case OPPONENT_LEFT_RESPONSE:
    case GET_BETTING_PRIZE_RESPONSE:
    case ALL_PLAYERS_READY_RESPONSE:
    case BROADCAST_MESSAGE:
        return event.isFromMaster;
    }
    // Reached by codes that no case lists: what is unknown is refused.
    return false;
}
