/*
 * Applies a decoded match message to the board once the dispatcher has taken it off the queue.
 * Removals, ready messages and results can be handled without a board; hand-overs, rolls and pawn
 * moves need one. This client's own messages come back here too, so the roll and move handlers
 * skip what was already played. While canSendData is false the client is catching up, and a
 * hand-over brings it back into step.
 */
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "online/transport/messages/dispatch_rules.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "texts/transport.hpp"

#include <algorithm>

namespace {

/// The roller has already played its own roll and move, and skips them when they come back.
bool wasPlayedHere(const msg::Move& move) {
    // With the flag off, the player's own roll or move is shown when its message returns, so it
    // must not be skipped then.
    return GameControler::isMovePlayerFirstThenSendDataToServer && move.from == appState().USER_ID;
}

bool isMove(const msg::Arrival& arrival) {
    return std::holds_alternative<msg::Move>(arrival.reading().content);
}

} // namespace

void WebSocketController::apply(const msg::Move& move) {
    using enum msg::Move::Kind;
    GameManager* board = GameManager::SharedInstance();
    if (board) {
        // A message without a status keeps the last one, which CheckIfIamInGame is given later.
        gameStatusData = move.gameStatus.value_or(gameStatusData);
        if (move.from == appState().USER_ID)
            board->toggleCoroutine(false);
    }
    // Handled before lastPlayerId is set, so reporting a removal does not make the reporter the
    // last mover.
    if (move.kind == Removal) {
        applyRemoval(move.removedId);
        // Whoever reported it, the room now has the removal, in the same place for everybody.
        if (board)
            board->confirmRemoval(move.removedId);
        return;
    }
    lastPlayerId = move.from;
    if (move.kind == Ready)
        return countReady(move.from);
    if (move.kind == Result)
        return noteWinners(move);
    if (!board)
        return LogHandller::printErrorText("GameManager is not active currently ....");
    // Late hand-overs, rolls and moves from a seat whose connection is lost are dropped; its ready
    // messages and results were already taken above.
    if (const PlayersGroup* seat = board->GetPlayerGroup(move.from); seat && seat->isConnectionLost)
        return;
    if (move.kind == HandOver)
        applyHandOver(move);
    else if (move.kind == Roll)
        showDiceValue(move);
    else if (move.kind == PawnMove)
        moveOpponentPlayers(move);
}

// The dispatcher also calls this for ids in leftPlayerIds, ahead of queued texts. The player's own
// id ends the connection instead of removing an opponent.
void WebSocketController::applyRemoval(int removedId) {
    if (removedId != appState().USER_ID)
        return removePlayer(removedId);
    if (auto* screen = BoardRotationHandller::instance())
        screen->connectionLost(textkey::timeOutMessage, textkey::multiplayertimeout);
    resetConnection("-30 dice found against me.");
}

// With a live relay the count starts nothing: the echo of the player's own ready message is passed
// on, and the start arrives as AllReady. Otherwise the board starts when the count equals
// totalPlayerRequire, the number of positive ids in the start message: ids 12, 15, -1 and -2 need
// two.
void WebSocketController::countReady(int from) {
    ++playersReadyCount;
    GameManager* board = GameManager::SharedInstance();
    if (auto* photon = PhotonController::Live()) {
        if (from == appState().USER_ID)
            photon->NotifyReadyForMatch();
    } else if (board && playersReadyCount == totalPlayerRequire) {
        board->playerReady();
    }
}

void WebSocketController::noteWinners(const msg::Move& result) {
    if (dispatch::noteWinners(wonPlayerIds, result.records))
        isPlayerWon = true;
}

/// A client that is catching up waits for the newest hand-over, and takes the positions from that.
void WebSocketController::applyHandOver(const msg::Move& handOver) {
    if (!appState().canSendData) {
        // A queued move of any kind makes this hand-over old. It is not applied and canSendData
        // stays false, so the positions come from a later one with no move behind it.
        if (std::ranges::any_of(actioToBePerform, isMove))
            return dropWaitingTexts();
        GameManager::SharedInstance()->validatePositions(handOver.records, handOver.life);
        appState().canSendData = true;
        GameManager::SharedInstance()->reportRemovalsAgain();
        if (auto* screen = BoardRotationHandller::instance())
            screen->toggleReconnectScreen(false);
    }
    giveChanceToAnother(handOver.from, handOver.dice == dice_code::turnMissed);
}

void WebSocketController::giveChanceToAnother(int from, bool isReduceLife) {
    GameManager& board = *GameManager::SharedInstance();
    board.CheckIfIamInGame(gameStatusData);
    // Tested after CheckIfIamInGame, so no turn is passed if the match is no longer online by
    // then.
    if (appState().gameStates == GameStates::ONLINE_MULTIPLAYER)
        board.giveNextOpponentChance(from, isReduceLife);
}

void WebSocketController::showDiceValue(const msg::Move& roll) {
    GameManager& board = *GameManager::SharedInstance();
    board.checkWhoIsPlaying(roll.from);
    board.CheckIfIamInGame(gameStatusData);
    if (wasPlayedHere(roll))
        return;
    if (PlayersGroup* seat = board.GetPlayerGroup(roll.from)) {
        seat->stopTimerAndRoutine(false);
        seat->die->rollOpponentDiceValue(roll.dice);
    } else {
        LogHandller::printErrorText("opponent id not found ");
    }
    // Reached even when no seat was found, so the records that came with the roll are still
    // checked.
    board.validatePositions(roll.records, roll.life);
}

void WebSocketController::moveOpponentPlayers(const msg::Move& move) {
    GameManager& board = *GameManager::SharedInstance();
    board.CheckIfIamInGame(gameStatusData);
    board.checkWhoIsPlaying(move.from);
    if (wasPlayedHere(move))
        return;
    if (PlayersGroup* seat = board.GetPlayerGroup(move.from)) {
        seat->stopTimerAndRoutine(false);
        // Here dice is a distance for the pawn at pawnIndex, whereas a roll carries a face index.
        seat->moveOnlinePlayersPawn(move.dice, move.pawnIndex, -1);
    } else {
        LogHandller::printErrorText("opponent id not found   id = " + QString::number(move.from));
    }
}
