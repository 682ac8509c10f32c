/*
 * Runs the clock of an online turn and what follows when it runs out. runTimer sets the deadline
 * from which countDown takes its waits; countDown warns, blocks the dice and at last calls
 * timeOver. There the own seat is marked as having missed its turn, while for another seat
 * reduceLife waits, counts down on the panel and then takes a life.
 */
#include "app_state/log_handller.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/seats/seat_panel.hpp"
#include "match/turns/game_manager.hpp"
#include "texts/online_board.hpp"

namespace {

constexpr auto turnTimerTask = "turnTimer";
constexpr auto missedTurnTask = "reduceLife";

} // namespace

void PlayersGroup::runTimer(Seconds remaining) {
    stopTask(turnTimerTask);
    turnDeadline_ = world().gameTime() + remaining;
    panel->runBar(remaining);
    startTask(turnTimerTask, countDown());
}

void PlayersGroup::stopTimer() {
    stopTask(turnTimerTask);
    if (panel)
        panel->hideBar();
}

void PlayersGroup::updateTimer(Seconds remaining) {
    if (isRunTimer())
        runTimer(remaining);
}

bool PlayersGroup::isRunTimer() const {
    return isTaskRunning(turnTimerTask);
}

Seconds PlayersGroup::getTimer() const {
    return isRunTimer() ? turnDeadline_ - world().gameTime() : ONLINE_PLAYER_WAITING_TIME;
}

Task PlayersGroup::countDown() {
    // Each wait is worked out afresh from the deadline, so lateness in one step does not add to
    // the next. With 20 s left it waits 12 s, warns at 8 s, waits 7.4 s, stops the dice at 600 ms
    // and waits those out.
    co_await wait(getTimer() - SeatPanel::redFrom);
    panel->showHurry(isOwn());
    co_await wait(getTimer() - SeatPanel::emptyFrom);
    manager->isStopDice = true;
    co_await wait(getTimer());
    timeOver();
}

void PlayersGroup::timeOver() {
    stopTimer();
    if (isOwn()) {
        LogHandller::printErrorText("activating boolean ... ");
        manager->isPlayerPlayed = manager->isPlayerMissedChance = true;
        // A pawn picked now would move after the turn has been handed over.
        DeactivateAll();
    } else {
        stopTask(missedTurnTask);
        startTask(missedTurnTask, reduceLife());
    }
    manager->OnFinishPlaying();
    for (Player* pawn : playerScript)
        pawn->settleOnSquare();
}

Task PlayersGroup::reduceLife() {
    co_await wait(missedTurnPatience);
    for (int count = missedTurnCount; count > 0; --count) {
        panel->showWaiting(localised(textkey::waitingCount).arg(count));
        co_await wait(1s);
    }
    panel->showWaiting({});
    // The seat may have left during the waits above, and then has no life to lose.
    if (isOutOfMatch())
        co_return;
    removeLife("reduceLife");
    manager->giveNextOpponentChance(userDetails->id, false);
}

bool PlayersGroup::isRoutineRunning() const {
    return isTaskRunning(missedTurnTask);
}

void PlayersGroup::stopTimerAndRoutine(bool isValidatePos) {
    stopTimer();
    // Asked before the task is stopped, because a stopped reduceLife does not reach its own
    // clearing of the label.
    if (isRoutineRunning())
        panel->showWaiting({});
    stopTask(missedTurnTask);
    if (isValidatePos)
        for (Player* pawn : playerScript)
            pawn->stopPlayerMovement();
}
