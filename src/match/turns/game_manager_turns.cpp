/*
 * Runs the turn cycle of a board, from giving a seat its chance to deciding who plays after it. A
 * tap goes through RollDice() to the die, diceResult() hands the face to the seat, and
 * OnFinishPlaying() queues decideNextTurn() for the next frame. That decision gives the same seat
 * another turn, passes the turn locally, or online leaves it to a hand-over message with the
 * finish countdown running. The steps share currentGroupID, gameState and the isGetNextChance
 * flag, and a finished match stops most of them at their first check.
 */
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/rules/turn.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_link.hpp"
#include "match/turns/match_log.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "texts/online_board.hpp"

namespace {

// These names are the keys by which a pending task or call is found again, to stop it or to ask
// whether it still runs.
constexpr auto turnDecisionTask = "sendFinishRequest";
constexpr auto captureWait = "waitForPlayerOutAnimation";

const char* wordFor(GameState state) {
    // Indexed by the enumerator's value, so the order must follow GameState; at() throws for a
    // value past the fifth word.
    return std::array{"IDLE", "PLAY", "MOVING", "GAME_OVER", "GAME_PAUSE"}.at(
        static_cast<std::size_t>(state));
}

} // namespace

void GameManager::getNextGroup(bool isIgnoreID) {
    if (isMatchOver())
        return;
    // A decision still queued for the old turn would otherwise move the new one on.
    stopTask(turnDecisionTask);
    isStopDice = isGetNextChance = isPlayerMissedChance = false;
    gameState = GameState::IDLE;
    for (PlayersGroup* group : playerGroupScript)
        group->die->clearFlags();

    if (isOnline()) {
        for (PlayersGroup* group : playerGroupScript)
            group->stopPlaying();
        if (PlayersGroup* current = seatInTurn())
            current->stopTimer();
        if (!isIgnoreID) {
            const PlayersGroup* named = GetPlayerGroup(link().lastSenderId());
            // One before the named seat, because the search below steps forward: index 2 gives 1,
            // and the seat after 1 is 2 again. An unknown sender gives -1, as index 0 does.
            currentGroupID = named ? named->indexNumber - 1 : -1;
        }
    }

    // Before the first turn, and online before the named seat's, the one before it in colour order has it.
    const std::optional<Colour> next = rules::nextSeat(Colour::Red + currentGroupID, state_.inPlay());
    // With no seat to follow, the index is taken from the same colour again and nobody gets a
    // chance.
    currentGroupID = indexOf(next.value_or(Colour::Red + currentGroupID));
    if (next)
        seatInTurn()->GetChance();
}

void GameManager::RollDice(Colour colour) {
    PlayersGroup& tapped = seat(colour);
    LogHandller::printNormalText(QString("gameMode : %1.....onlinePlayerId  : %2")
                                     .arg(logged(appState().gameMode))
                                     .arg(tapped.die->onlinePlayerId));
    // The capture wait is tested first, so a tap during it does not bring up the offline message.
    if (isInvoking(captureWait) || !acceptsTaps())
        return;
    if (isOnline() && tapped.die->onlinePlayerId != appState().USER_ID)
        return;
    if (tapped.isOnlinePlayer)
        return LogHandller::printNormalText("player is online _____--------_______");
    if (colour == Colour::Yellow)
        LogHandller::printNormalText("is Computer = " + logged(tapped.isActiveComputer()) +
                                     " game state = " + wordFor(gameState));
    // Only the seat in turn may roll, and a computer's seat does not roll by tap.
    if (tapped.isActiveComputer() || &tapped != seatInTurn())
        return;
    if (colour == Colour::Yellow)
        LogHandller::printErrorText("Enter dice yellow click");
    tapped.die->diceRolling();
}

// Being unable to send blocks taps only in an online match; the player is told so here, as a side
// effect of the check.
bool GameManager::acceptsTaps() const {
    const bool isCutOff = isOnline() && !appState().canSendData;
    if (isCutOff)
        BoardRotationHandller::instance()->showMessageString(localised(textkey::youAreOffline));
    return !isCutOff && !isMatchOver();
}

void GameManager::beginRoll() {
    playDiceSound();
    // A roll shows that the turn has moved on, so the countdown for its end is over.
    if (isOnline())
        stopFinishResponseCount();
    if (const PlayersGroup* current = seatInTurn())
        setActive(current->Arrow, false);
    gameState = GameState::PLAY;
}

void GameManager::diceResult(int face, int playerId) {
    // Online the message names the roller, and the turn follows it even if this board had another
    // seat in turn.
    PlayersGroup* roller = isOnline() ? GetPlayerGroup(playerId) : seatInTurn();
    if (!roller || isMatchOver())
        return;
    currentGroupID = roller->indexNumber;
    if (isOnline())
        roller->startTimer();
    if (rules::rollsAgain(face))
        getAgainChance();
    MatchEvents::instance().rolled(roller->colour(), face);
    SetGroup();
    roller->HandleDiceValue(face);
}

void GameManager::OnFinishPlaying() {
    // Replacing a queued decision makes several calls within one frame end in a single one.
    stopTask(turnDecisionTask);
    startTask(turnDecisionTask, sendFinishRequest());
}

Task GameManager::sendFinishRequest() {
    co_await nextFrame();
    decideNextTurn();
}

void GameManager::decideNextTurn() {
    PlayersGroup* current = seatInTurn();
    if (!current || isMatchOver())
        return;
    gameState = GameState::IDLE;
    if (rules::playsAgain(isGetNextChance, current->isPlyerPlayed(), state_.isInPlay(current->colour()))) {
        resetChance();
        // Used up here, so that one extra turn does not grant another.
        isGetNextChance = false;
        current->GetChance();
    } else if (isOnline()) {
        endOnlineTurn(*current);
    } else {
        resetChance();
        current->DeactivateAll();
        getNextGroup(true);
    }
}

// Each client may get here for the same turn, so the hand-over goes out only from the one that
// owns the seat or plays for its bot.
void GameManager::endOnlineTurn(PlayersGroup& current) {
    startFinishResponseCount();
    const int id = current.userDetails->id;
    const bool isPlayingBot = current.isBot && state_.isInPlay(current.colour());
    const bool isOursToEnd =
        isPlayingBot ? canPlayForBot() : current.isOwn() && isPlayerPlayed && !current.isConnectionLost;
    if (isOursToEnd)
        isPlayerPlayed = false;

    // Set by opponentLeft() when the leaver was in turn; the exchange clears it, so it redirects
    // one turn's end only.
    if (std::exchange(isChangeChance, false))
        giveNextOpponentChance(id, false);
    else if (isOursToEnd)
        link().sendHandOver(isPlayingBot ? id : 0, false);
}

void GameManager::GroupPassed() {
    if (isFinish)
        ++TotalPassed;
    int playercount = prefs().getInt(pref::playercount);
    // With one seat removed from four and two passed, one is left playing. Lowering the count to 3
    // makes the test below 2 >= 2 and ends the match; with 4 it would be 2 >= 3.
    if (removeCount == 1 && playercount == 4 && TotalPassed == 2)
        prefs().setInt(pref::playercount, --playercount);

    if (TotalPassed >= playercount - 1)
        finishOfflineMatch();
    else if (isFinish)
        startTask(provideChance());
}

Task GameManager::provideChance() {
    co_await wait(300ms);
    getNextGroup(true);
}

void GameManager::resetChance() {
    for (PlayersGroup* group : seatsInPlay())
        group->setPlayerPlayed(false);
}

void GameManager::changeStateToIdle() {
    // Releases the messages held back for a walking pawn, since the walk is being broken off.
    link().setPawnWalking(false);
    stopTask(turnDecisionTask);
    stopFinishResponseCount();
    toggleCoroutine(false);
    for (PlayersGroup* group : seatsInPlay()) {
        group->stopTimerAndRoutine(false);
        group->stopTurnTasks();
        group->DeactivateAll();
        // waitForFinishResponse() takes a life from a seat that has not finished, so the mark
        // spares these seats.
        group->isFinishPlaying = true;
    }
    resetChance();
}

void GameManager::catchUp() {
    for (PlayersGroup* group : seatsInPlay()) {
        // The roll is completed before the move that depends on it, and the queued decision comes
        // last.
        group->die->finishRoll();
        group->hurryEndOfMove();
    }
    if (isTaskRunning(turnDecisionTask)) {
        stopTask(turnDecisionTask);
        decideNextTurn();
    }
}

void GameManager::startWaitingForPlayerOutAnimation() {
    LogHandller::printNormalText("Enter in startWaitingForPlayerOutAnimation");
    cancelInvoke(captureWait);
    // The callback is empty because only the pending call counts: RollDice() refuses taps while it
    // waits. A new call restarts the two seconds.
    invoke(captureWait, 2s, [] {});
}
