/*
 * Sends the room what this client has to tell it, and puts notices meant for this client into the
 * queue of `WebSocketController`. Payloads built here go through `raise` or `raiseWritten`, and
 * texts that a caller has already written go through `RaiseEvent`; both ways drop the event when
 * there is no room. Some questions are answered on the spot when the data is at hand and go to the
 * master otherwise. Several notices depend on the phase of the match and are silently left out in
 * the wrong one.
 */
#include "online/transport/messages/json_texts.hpp"
#include "online/transport/messages/move_request.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"

void PhotonController::RaiseEvent(int eventCode, const QString& customData, Receivers receivers) {
    if (room())
        client().raiseEvent(eventCode, customData, receivers);
}

void PhotonController::raise(EventCode code, const Json& payload, Receivers receivers) {
    raiseWritten(code, writeJson(payload), receivers);
}

void PhotonController::raiseWritten(EventCode code, const QByteArray& payload, Receivers receivers) {
    if (room())
        client().raiseEvent(code, payload, receivers);
}

// The notice is dropped, not kept for later, unless the queue exists, the service is enabled and
// actions can be performed.
void PhotonController::AddActionToPerform(msg::Arrival arrival) {
    if (auto* queue = WebSocketController::SharedInstance(); queue && IsEnabled() && CanPerformAction())
        queue->AddActionToPerform(std::move(arrival));
}

void PhotonController::AddActionToPerform(Json notice) {
    // One notice travels as text, tree and bytes. The bytes are made from the tree and the text
    // from the bytes before either is moved away.
    QByteArray written = writeJson(notice);
    QString text = QString::fromUtf8(written);
    AddActionToPerform(msg::Arrival(std::move(text), std::move(notice), std::move(written)));
}

void PhotonController::SendUserDetails(const QString& nick, const QString& data) {
    // Details without a user name count as unknown, so the master is asked in that case too.
    if (const auto details = ExtractPlayerDetails(nick); details && !details->userName.isEmpty())
        notices().OnPhotonUserDetails(userDetailsAnswer(details));
    else
        RaiseEvent(SEND_USER_DETAILS, data, Receivers::OnlyToMaster);
}

void PhotonController::SendBot(const QString& data) {
    RaiseEvent(SEND_BOT, data, Receivers::OnlyToMaster);
}

void PhotonController::SendMessage(const QString& data) {
    RaiseEvent(SEND_MESSAGE, data, Receivers::OnlyToMaster);
}

void PhotonController::GetBettingPrize(const QString& data) {
    if (room() && knownBet())
        AddActionToPerform(GetBettingPrizeObject());
    else
        RaiseEvent(GET_BETTING_PRIZE, data, Receivers::OnlyToMaster);
}

// Callers need not check who they are or how far the match has come: anyone but the master, and
// anyone after the start was triggered, sends nothing. The sender's nick replaces whatever the
// caller put under that key.
void PhotonController::BroadcastMessage(Json requestData) {
    if (!IsMaster() || IsMatchStartTriggered() || IsMatchRunning())
        return;
    requestData[wire::BroadcastBy] = client().nick();
    raise(BROADCAST_MESSAGE, requestData);
}

void PhotonController::NotifyDiceRoll(const MoveRequest& request) {
    if (room())
        announceMove(MoveFacts::of(request));
}

void PhotonController::announceMove(const Json& request) {
    announceMove(MoveFacts::of(request));
}

void PhotonController::announceMove(const MoveFacts& move) {
    const std::optional<QByteArray> result = GetGameResultText(move);
    if (!result)
        return;
    // The result is raised before the kick below, while the removed player is still a member of
    // the room.
    raiseWritten(DICE_ROLL_RESPONSE, *result);
    // A local-only player is a bot, as `publishedDetails` has it, and is not kicked.
    const RoomPlayer* removed = room()->player(move.pawnId());
    if (move.dice == dice_code::playerRemoved && removed && !removed->isLocalOnly)
        client().kick(removed->actorNumber);
}

void PhotonController::NotifyReadyForMatch() {
    AddPlayerReady(client().nick());
    raise(READY_FOR_MATCH, {{wire::nick, client().nick()}});
}

void PhotonController::NotifyMatchRunning() {
    status().IsMatchRunning = true;
}

void PhotonController::NotifyMatchStarts() {
    raise(MATCH_STARTS, {{wire::matchId, MatchDetails.id}}, Receivers::OnlyToMaster);
}

// With `bMasterOnly` set, the call does nothing on a client that is not the master. Otherwise each
// client queues the notice for itself, and in a full room whose start is not yet triggered it asks
// the master to start.
void PhotonController::NotifyWaitingForOpponent(bool bMasterOnly) {
    const Json waiting = GetWaitingForOpponentObject(MatchDetails.id);
    if (IsMaster())
        raise(WAITING_FOR_OPPONENT_RESPONSE, waiting);
    if (bMasterOnly)
        return;
    AddActionToPerform(waiting);
    if (IsUserRoomFull() && !IsMatchStartTriggered())
        NotifyMatchStarts();
}

// Connected but without a room, the return has failed and is handled as a disconnection. Without a
// connection nothing happens here.
void PhotonController::NotifyReConnected() {
    if (room())
        raise(USER_RECONNECTED_RESPONSE,
              GetGameSyncObject({{wire::matchId, room()->name}, {wire::username, client().nick()}}));
    else if (IsConnectedToMaster())
        onDisconnected("MaxCcuReached");
}

// Each client that calls this queues the notice for itself, but only the master passes it on, so
// the room does not get one copy from every member.
void PhotonController::NotifyOpponentLeft(const QString& nick) {
    const Json notice = GetOpponentLeftObject(nick);
    AddActionToPerform(notice);
    AddPlayerAlreadyLeft(nick);
    if (IsMaster())
        raise(OPPONENT_LEFT_RESPONSE, notice);
}

void PhotonController::NotifyPlayersAlreadyLeft() {
    if (IsMatchStartTriggered() && IsMatchRunning())
        for (const QString& nick : std::as_const(PlayersAlreadyLeft))
            NotifyOpponentLeft(nick);
}

void PhotonController::EchoPlayersStatus() {
    if (!IsMatchRunning())
        raise(PLAYERS_STATUS_RESPONSE, {{wire::playersLeft, embeddedList(PlayersAlreadyLeft)},
                                        {wire::playersReady, embeddedList(PlayersReady)}});
}

// Unlike `EchoPlayersStatus`, this stays silent while nobody has left.
void PhotonController::EchoPlayersAlreadyLeft() {
    if (!IsMatchRunning() && !PlayersAlreadyLeft.isEmpty())
        raise(PLAYERS_ALREADY_LEFT_RESPONSE, {{wire::playersLeft, embeddedList(PlayersAlreadyLeft)}});
}

void PhotonController::SendPlayerPing() {
    raise(PLAYER_PING, {{wire::nick, client().nick()}});
}

// The payload is a bare number and not an object as in the player's ping. As a float, the clock
// keeps about seven significant digits.
void PhotonController::SendMasterPing() {
    raise(MASTER_PING, static_cast<float>(world().realTime().count()));
}
