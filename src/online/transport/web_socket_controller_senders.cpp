/*
 * Builds the texts that this player's side of a match sends and hands them to the web socket and,
 * where a sender provides for it, to Photon. Lobby requests are built afresh as JSON. Moves go
 * through a stored request object chosen by table size: fillMoveRequest sets the common fields,
 * the sender adds its own, and sendMove logs and sends the result. sendOnSocket drops a text while
 * Photon can act, so senders may address both transports without asking which one is in use. Moves
 * need a running match, because the pawn lists and player states come from its GameManager.
 */
#include "app_state/countries.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/net/web_socket.hpp"
#include "match/turns/game_manager.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/transport/messages/json_texts.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"

namespace {

QString ownId() {
    return QString::number(appState().USER_ID);
}

QString tableSize() {
    return QString::number(appState().totalPlayersCount);
}

/// A request to be seated in the room that `key` names.
QString registration(const char* key, const QString& room) {
    return jsonText({{wire::username, ownId()},
                     {wire::matchplayer, tableSize()},
                     {key, room},
                     {"gender", prefs().getString(pref::gender, "Male")},
                     {"targetedGender", prefs().getString(pref::ChoseGender, "Male")},
                     {"version", wire::protocolVersion},
                     {"country", storedCountry().isEmpty() ? noCountry : storedCountry()}});
}

/// Null, with a line in the log, outside a match.
GameManager* boardToSendFrom() {
    GameManager* board = GameManager::SharedInstance();
    if (!board)
        LogHandller::printErrorText(
            "NULL REFERENCE EXCEPTION ============================= GameManager is NULL ");
    return board;
}

} // namespace

/// A text for a closed socket is dropped: a reconnection asks for the whole state, so nothing is sent again.
void WebSocketController::sendOnSocket(const QString& text) {
    if (!PhotonController::CanPerformAction() && isConnected())
        ws->send(text);
}

// Each refusal writes to the log, so ask this only when something is about to be sent.
bool WebSocketController::maySend() const {
    if (!appState().canSendData)
        LogHandller::printErrorText("Can Not Send Data.___________________________ ");
    return appState().canSendData;
}

// Returns the stored object itself, so a field that a sender leaves alone keeps what an earlier
// message put there. Two and three seats have their own request; any other count, such as 4, gets
// the four-player one.
MoveRequest& WebSocketController::moveRequest() {
    const int seats = appState().totalPlayersCount;
    return seats == 2 ? twoPlayerRequest : seats == 3 ? threePlayerRequest : fourPlayerRequest;
}

/// What every move message has in common.
MoveRequest& WebSocketController::fillMoveRequest(GameManager& board, int botId) {
    MoveRequest& request = moveRequest();
    // A negative id marks a bot here: -2 goes out as "-2", while 0 or more means this player and
    // sends ownId().
    request.from = botId < 0 ? QString::number(botId) : ownId();
    request.matchId = MATCH_ID;
    request.gameStatus = board.GetLeftPlayersIds();
    request.pawnLists = board.updateRequestValues();
    return request;
}

/// The room's answer reads the request itself, not its text.
void WebSocketController::sendMove(const QString& logPrefix, const MoveRequest& request) {
    const QString text = QString::fromUtf8(request.text());
    LogHandller::printErrorText(logPrefix + text);
    sendOnSocket(text);
    // Recorded even when the socket dropped the text. The instance exists at this point because
    // the senders have already got their board from boardToSendFrom.
    GameManager::SharedInstance()->lastServerRequest = text;
    if (auto* photon = PhotonController::Available())
        photon->NotifyDiceRoll(request);
}

void WebSocketController::sendDiceData(int diceValue, int pawnNumber, int botId) {
    // The permission is asked before the board is looked up, so a blocked send leaves the stored
    // request untouched.
    GameManager* board = maySend() ? boardToSendFrom() : nullptr;
    if (!board)
        return;
    MoveRequest& request = fillMoveRequest(*board, botId);
    request.dice = QString::number(diceValue);
    // The dice code decides what this field carries: the lives for livesReply, a player's id
    // unchanged for playerRemoved, otherwise the pawn counted from one. Pawn 0 is thus sent as
    // "1", which keeps it apart from the "0" that finishPlaying and sendReadyMessage send.
    request.pawnId = diceValue == dice_code::livesReply      ? board->getLifeInString()
                     : diceValue == dice_code::playerRemoved ? QString::number(pawnNumber)
                                                             : QString::number(pawnNumber + 1);
    request.matchplayer = tableSize();
    request.life = board->getLife();
    request.currentPlayer = board->getCurrentPlayer();
    sendMove("Sending dice data = ", request);
    // Comes after the send, and for codes from turnMissed upwards; an ordinary throw below that
    // leaves the coroutine alone.
    if (diceValue >= dice_code::turnMissed)
        board->toggleCoroutine(true);
}

// Ignoring the restriction skips maySend and its log line, but a connected socket and a board are
// still required.
void WebSocketController::finishPlaying(int botId, bool isIgnoreRestriction) {
    GameManager* board = (isIgnoreRestriction || maySend()) && isConnected() ? boardToSendFrom() : nullptr;
    if (!board)
        return;
    MoveRequest& request = fillMoveRequest(*board, botId);
    // Reads and clears the flag in one step, so a missed turn is reported once and the next call
    // sends turnOver. The early return above leaves the flag set for a later call.
    request.dice = QString::number(std::exchange(board->isPlayerMissedChance, false) ? dice_code::turnMissed
                                                                                     : dice_code::turnOver);
    request.pawnId = "0";
    request.life = board->getLife();
    request.currentPlayer = board->getCurrentPlayer();
    sendMove("FinishPlaying Sending dice data = ", request);
    board->toggleCoroutine(true);
}

// Does not ask maySend, so it goes out even while canSendData is false. The bot id 0 makes this
// player the sender.
void WebSocketController::sendReadyMessage() {
    GameManager* board = boardToSendFrom();
    if (!board)
        return;
    MoveRequest& request = fillMoveRequest(*board, 0);
    request.dice = QString::number(dice_code::ready);
    request.pawnId = "0";
    request.matchplayer = tableSize();
    request.life = "3";
    sendMove("Sending Ready Message ___ ", request);
}

// The id travels in the pawn parameter, which sendDiceData passes on without adding one for this
// code. The canSendData check applies here too.
void WebSocketController::removeOnePlayer(int idToRemove) {
    sendDiceData(dice_code::playerRemoved, idToRemove);
}

void WebSocketController::sendRequest() {
    sendOnSocket(registration("room_no", QString::number(appState().currentRoomCode)));
}

void WebSocketController::requestForRoom() {
    // Set before the send, so it holds even if the text is dropped; sendConncetionRequest clears
    // it again.
    isIgnoreWatingForOpponent = true;
    // Without a lobby entry the prize is sent as an empty text rather than left out.
    const OnlineEntry* entry = OnlineEntry::instance();
    sendOnSocket(jsonText({{wire::username, ownId()},
                           {wire::matchplayer, tableSize()},
                           {wire::bettingPrize, entry ? entry->enteredFriendsAmount() : QString()},
                           {"version", wire::protocolVersion}}));
}

void WebSocketController::sendConncetionRequest() {
    isIgnoreWatingForOpponent = false;
    sendOnSocket(registration(wire::matchId, appState().FRIENDS_MATCH_ID));
}

void WebSocketController::requestForBatingPrice() {
    const QString text =
        jsonText({{"getBettingPrize", "true"}, {wire::matchId, appState().FRIENDS_MATCH_ID}});
    sendOnSocket(text);
    if (auto* photon = PhotonController::Available())
        photon->GetBettingPrize(text);
}

void WebSocketController::sendBotRequest() {
    // Returns before either transport is tried, so Photon gets no bot request while the socket is
    // disconnected.
    if (!isConnected())
        return;
    const QString text =
        jsonText({{"sendBot", "True"}, {wire::matchId, MATCH_ID}, {wire::matchplayer, tableSize()}});
    sendOnSocket(text);
    if (auto* photon = PhotonController::Live())
        photon->SendBot(text);
}

// The id works differently from the one in moves: -1 means this player, and any other value, 0
// included, is sent as it is.
void WebSocketController::sendMessage(const QString& messageText, int botId) {
    const QString text = jsonText({{wire::message, messageText},
                                   {wire::from, botId == -1 ? ownId() : QString::number(botId)},
                                   {wire::matchId, MATCH_ID}});
    if (auto* photon = PhotonController::Available())
        photon->SendMessage(text);
    sendOnSocket(text);
}

// Only builds the text; sending it is up to the caller. It names the match by MATCH_ID, not by the
// friends' match id that the lobby requests use.
QString WebSocketController::reconnectRequest() const {
    return jsonText({{wire::username, ownId()}, {wire::reconnect, "true"}, {wire::matchId, MATCH_ID}});
}
