/*
 * Takes a seat through its turn, from getting the chance to handing it on. GetChance readies the
 * dice and starts the computer or bot; HandleDiceValue then records which pawns may move and
 * leaves the choice to a task, a tap or AutoMovePlayer. OnFinishPlayerMove starts a short pause,
 * after which hurryEndOfMove tidies the seat and calls the manager. Sixes and movable pawns are
 * kept in the manager's match state, so they are written through its record calls and read back
 * from there. cancelTurn drops a turn without handing it on.
 */
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/rules/turn.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_log.hpp"
#include "match/view/screens/computer_board_handler.hpp"
#include "texts/common.hpp"

#include <QMetaProperty>

namespace {

constexpr Seconds endOfMoveDelay = 300ms;
constexpr Seconds forfeitDelay = 500ms;

} // namespace

bool PlayersGroup::isInPlay() const {
    if (!hasTriedFollowing_)
        const_cast<PlayersGroup*>(this)->followActive(); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return isFollowingActive_ ? isInPlay_ : isActive(item());
}

// Swaps reading the item for a cached value, which readActive refreshes on the property's notify
// signal. If the signal or the slot cannot be found or connected, isInPlay goes on reading the
// item at each call.
void PlayersGroup::followActive() {
    QQuickItem* seat = item();
    isInPlay_ = isActive(seat); // throws, as every read does, for a seat without its item
    // Set only after the read that may throw, so a seat whose item is still absent is tried again
    // at the next call.
    hasTriedFollowing_ = true;
    const QMetaObject* type = seat->metaObject();
    const QMetaMethod changed = type->property(type->indexOfProperty("active")).notifySignal();
    const QMetaMethod read = metaObject()->method(metaObject()->indexOfSlot("readActive()"));
    isFollowingActive_ = changed.isValid() && read.isValid() && connect(seat, changed, this, read);
}

void PlayersGroup::readActive() {
    isInPlay_ = isActive(item());
}

bool PlayersGroup::isOwn() const {
    return manager->isOnline() && userDetails->id == appState().USER_ID;
}

bool PlayersGroup::isPlayersSeat() const {
    return !manager->isOnline() && pref::matchKind() == MatchKind::Computer &&
           winnerName == localised(textkey::nameYou);
}

bool PlayersGroup::isTutorialDue(const char* doneKey) const {
    return prefs().getInt(doneKey) == 0 && isPlayersSeat();
}

void PlayersGroup::GetChance() {
    manager->recordTurn(colour());
    isFinishPlaying = false;
    manager->gameState = GameState::IDLE;
    // countDown sets this near the end of a timed turn; left true, it would keep the dice blocked
    // in this one.
    manager->isStopDice = false;
    if (manager->isOnline()) {
        manager->stopFinishResponseCount();
        startTimer();
    }
    ToggleFrames(true);
    setActive(Dice, true);
    setActive(Arrow, true);
    die->showLastFace();

    if (isComputerPlayer) {
        LogHandller::printErrorText("Is computer   True");
        startTask(thinkingTask, HandleComputerDice());
    } else if (isBot && appState().gameMode == GameMode::ONLINE_MULTIPLAYER) {
        startTask(thinkingTask, waitAndSendRequestForDiceRoll());
    } else if (isTutorialDue(pref::DiceTuto)) {
        ComputerBoardHandler::instance()->ActiveDiceTutorial();
    }
}

void PlayersGroup::HandleDiceValue(int face) {
    if (isOwn())
        manager->isPlayerPlayed = true;
    // A forfeiting roll returns before diceResult and the movable pawns are touched, and the turn
    // ends after 500 ms + 300 ms = 800 ms.
    const rules::SixesAfterRoll sixes = rules::afterRoll(sixCounts(), face);
    manager->recordSixes(colour(), sixes.inARow);
    if (sixes.forfeits)
        return startTask(endOfMoveTask, WaitforDiceChance(forfeitDelay + endOfMoveDelay));

    isFinishPlaying = false;
    LogHandller::printErrorText("Enter in Handle Dice value = " + QString::number(face));
    diceResult = face;
    manager->recordMovable(colour(), rules::movablePawns(pawns(), face, heldPawns()));
    for (Player* pawn : playerScript)
        pawn->SetInteractable(face);
    // With no pawn to move the turn is already ending here, yet the code below still runs and may
    // start thinkingTask; hurryEndOfMove stops that task if it is still running.
    if (movablePawns().empty())
        OnFinishPlayerMove();

    if (isComputerPlayer) {
        LogHandller::printErrorText("moving computer dice");
        startTask(thinkingTask, waitMove());
    } else if (isTutorialDue(pref::TokenTuto)) {
        LogHandller::printNormalText("Entre in active token tuto.....");
        if (rules::leavesYard(face)) {
            isTokenMoved = true;
            ComputerBoardHandler::instance()->ActiveTokenTutorial();
        }
    } else {
        AutoMovePlayer();
    }
    if (isTutorialDue(pref::DiceTuto))
        ComputerBoardHandler::instance()->DisableDiceTutorial();
}

rules::Pawns PlayersGroup::pawns() const {
    rules::Pawns positions{};
    for (const Player* pawn : playerScript)
        positions[pawn->pawnNumber] = pawn->effectivePosition();
    return positions;
}

std::array<bool, rules::pawnsPerSeat> PlayersGroup::heldPawns() const {
    std::array<bool, rules::pawnsPerSeat> held{};
    for (const Player* pawn : playerScript)
        held[pawn->pawnNumber] = !pawn->isOnBoard() || pawn->isReturning();
    return held;
}

int PlayersGroup::sixCounts() const {
    return manager->state().sixesInARow[colour()];
}

const std::vector<int>& PlayersGroup::movablePawns() const {
    return manager->state().movable[colour()];
}

bool PlayersGroup::isMovable(int pawnNumber) const {
    return manager->state().isMovable({colour(), pawnNumber});
}

void PlayersGroup::AutoMovePlayer() {
    // A bot that this client does not play for has to pass the isPlayedByHand test like any other
    // seat.
    if (isBot && manager->canPlayForBot())
        LogHandller::printNormalText("this is bot.");
    else if (!isPlayedByHand())
        return;

    const std::vector<int> movable = movablePawns();
    // The numbers in movable index playerScript directly, so that list must be in the order of
    // pawnNumber, the numbering that pawns() uses.
    const auto together = std::ranges::count_if(movable, [&](int pawn) {
        return playerScript[pawn]->currentPosition == playerScript[movable.front()]->currentPosition;
    });
    if (movable.size() == 1) {
        LogHandller::printErrorText("Auto Move Player Line number 1 ");
    } else {
        LogHandller::printNormalText("Enter in Else 1 ");
        LogHandller::printNormalText(QString("count =  %1  movable= %2").arg(together).arg(movable.size()));
        // The first pawn always matches itself, so together is 0 only for an empty list, which
        // must not reach front() below. Pawns on 5, 5 and 9 give 2 of 3, a real choice, so no move
        // is forced; on 5, 5 and 5 all three are alike and the first one goes.
        if (together == 0 || together != std::ssize(movable)) {
            if (isBot)
                startTask(thinkingTask, waitMove());
            return;
        }
        LogHandller::printErrorText("Auto Move Player Line number 2 isBot = " + logged(isBot));
    }
    Player& forced = *playerScript[movable.front()];
    isBot ? forced.autoMoveBot() : forced.OnClickEvent();
}

void PlayersGroup::OnFinishPlayerMove() {
    DeactivateAll();
    startTask(endOfMoveTask, WaitforDiceChance(endOfMoveDelay));
}

Task PlayersGroup::WaitforDiceChance(Seconds delay) {
    co_await wait(delay);
    hurryEndOfMove();
}

void PlayersGroup::hurryEndOfMove() {
    if (!isTaskRunning(endOfMoveTask))
        return;
    // Once endOfMoveTask is stopped, a second call leaves at the test above, so a move hands on
    // the turn only once, whether its pause ran out or was cut short.
    stopTurnTasks();
    ToggleFrames(false);
    if (manager->isOnline())
        stopTimer();
    else
        setActive(Dice, false);
    manager->OnFinishPlaying();
}

void PlayersGroup::stopTurnTasks() {
    stopTask(endOfMoveTask);
    stopTask(thinkingTask);
}

void PlayersGroup::cancelTurn() {
    stopTurnTasks();
    stopTimerAndRoutine(false);
    die->cancelRoll();
    for (Player* pawn : playerScript)
        pawn->cancelMove();
    stopPlaying();
}

void PlayersGroup::stopPlaying() {
    setActive(Dice, false);
    setActive(Arrow, false);
    ToggleFrames(false);
    DeactivateAll();
}

void PlayersGroup::DeactivateAll() {
    manager->recordMovable(colour(), {});
    for (Player* pawn : playerScript) {
        pawn->Blink(false);
        pawn->BringDownInteractivePawns();
    }
}

void PlayersGroup::setPlayerPlayed(bool isPlay) {
    isPlayed = isPlay;
    if (std::exchange(isTokenMoved, false)) {
        LogHandller::printErrorText("Go to active token......");
        ComputerBoardHandler::instance()->DisableTokenTutorial();
    }
}
