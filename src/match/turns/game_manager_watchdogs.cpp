#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_events.hpp"
#include "match/turns/match_link.hpp"
#include "match/view/screens/board_container.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "texts/online_board.hpp"

namespace {

constexpr auto finishWatchdog = "waitForFinishResponse";
constexpr auto slowNetworkCheck = "waitAndShowSlownetWorkConnection";
constexpr auto botFinishCall = "SendFinishPlayingResponseIfPlayingWithBot";

/// How long a turn's end may take to come back before the seat in turn is put out, and from when the count
/// shows.
constexpr int finishWatchdogCount = 35;
constexpr int firstShownCount = 19;
constexpr Seconds watchdogTick = 1s;
/// Less than this left of a turn after a pause is too little to play in.
constexpr Seconds shortestPlayableRest = 3s;
/// So long after its end, a turn missed during a pause is left to the others' countdown.
constexpr Seconds missedTurnGrace = 2s;
/// A pause in a match against bots ends the player's turn after this.
constexpr Seconds botMatchResumeWait = 20s;

void showFinishCountdown(const QString& text) {
    setText(HandleCanvas::instance()->finishCountdown, text);
}

} // namespace

void GameManager::startFinishResponseCount() {
    stopTask(finishWatchdog);
    if (!isMatchOver())
        startTask(finishWatchdog, waitForFinishResponse());
}

void GameManager::stopFinishResponseCount() {
    if (isTaskRunning(finishWatchdog))
        showFinishCountdown({});
    stopTask(finishWatchdog);
}

Task GameManager::waitForFinishResponse() {
    for (int count = finishWatchdogCount; count >= 0; --count) {
        const bool isSeatCounting = seatInTurn() && seatInTurn()->isRoutineRunning();
        showFinishCountdown(isSeatCounting || count > firstShownCount ? QString() : QString::number(count));
        co_await wait(watchdogTick);
    }
    showFinishCountdown({});
    PlayersGroup* stalled = seatInTurn();
    if (!stalled)
        co_return;
    if (!stalled->isFinishPlaying)
        stalled->removeLife("waitForFinishResponse 222 ");
    // A seat that this just put out decides the end only once the room has its removal.
    if (std::ranges::find(unconfirmedRemovals, stalled->userDetails->id) == unconfirmedRemovals.end())
        checkIfWinner();
    giveNextOpponentChance(stalled->userDetails->id, false);
}

void GameManager::toggleCoroutine(bool isStart) {
    cancelInvoke(slowNetworkCheck);
    if (isStart)
        invoke(slowNetworkCheck, GameControler::slowNetworkWaitingTime,
               [this] { waitAndShowSlownetWorkConnection(); });
    else
        failedNetworkCount = 0;
}

void GameManager::waitAndShowSlownetWorkConnection() {
    if (appState().canSendData)
        return;
    LogHandller::printErrorText(
        QString("failedNetworkCount = %1   lastServerRequest = ").arg(++failedNetworkCount) +
        lastServerRequest);
    if (failedNetworkCount < GameControler::maxFailInternetCheckCount)
        return;
    BoardRotationHandller::instance()->connectionLost(textkey::slowNetworkMessage,
                                                      textkey::slowNetworkHeading);
    link().endConnection(slowNetworkCheck);
}

bool GameManager::isLivePlayerAvailableInGame() const {
    const auto isLive = [](const PlayersGroup* group) { return !group->isBot && !group->isOutOfMatch(); };
    return std::ranges::count_if(seatsInPlay(), isLive) > 1;
}

bool GameManager::playerCanPlay(bool isGamePause) {
    PlayersGroup* own = ownSeat();
    if (isGamePause) {
        isInTime = own && own == seatInTurn();
        if (isInTime) {
            maxTimeDelayToPlay = own->getTimer();
            timeBeforeGoingBackground = world().realTime();
        }
        return isInTime;
    }
    if (!isInTime)
        return false;

    const Seconds remaining = maxTimeDelayToPlay - (world().realTime() - timeBeforeGoingBackground);
    if (remaining > shortestPlayableRest) {
        own->updateTimer(remaining);
        return true;
    }
    // The turn stays with this seat until a message moves it on, but it may no longer be played.
    isStopDice = true;
    own->die->cancelRoll();
    own->stopPlaying();
    if (remaining > -missedTurnGrace) {
        if (!own->isFinishPlaying)
            isPlayerMissedChance = true;
        link().sendHandOver(0, true);
        changeStateToIdle();
    }
    return false;
}

void GameManager::SyncDataAfterResumeWithBot() {
    stopFinishResponseCount();
    toggleCoroutine(false);
    for (PlayersGroup* group : seatsInPlay()) {
        group->stopTimerAndRoutine(true);
        group->DeactivateAll();
        group->isFinishPlaying = true;
    }
    resetChance();
    invoke(botFinishCall, botMatchResumeWait, [this] { SendFinishPlayingResponseIfPlayingWithBot(); });
}

void GameManager::SendFinishPlayingResponseIfPlayingWithBot() {
    if (!ownSeat() || isMatchOver())
        return;
    ownSeat()->removeLife("Minimize while playing with bot...");
    link().sendHandOver(0, false);
}

void GameManager::SyncDataAfterReconnecting(const std::vector<PlayerRecords>& records,
                                            const std::vector<int>& winIds) {
    // A seat that is out of the match stays out, whatever the connection does.
    if (isMatchOver() || (ownSeat() && ownSeat()->isConnectionLost))
        return;
    BoardRotationHandller& screen = *BoardRotationHandller::instance();
    screen.closeConnectionLostPanel();
    takePositions(records);
    takeWinners(winIds);

    appState().canSendData = true;
    screen.toggleReconnectScreen(false);
    // What this client decided while its link was down may have gone with the link. The reports go out
    // again, and the end that they decide waits for them to come back.
    reportRemovalsAgain();
    // An own finish places this player only once its report has come back; until then no result is due.
    if (ownSeat() && ownSeat()->isWin() && !isMatchOver()) {
        link().sendResult(0, 0);
        link().sendHandOver(0, false);
    }
    const PlayersGroup* current = seatInTurn();
    const bool isTurnRunning = current && (current->isRunTimer() || current->isRoutineRunning());
    if (isCoinDeducted && !isTurnRunning && !isTaskRunning(finishWatchdog))
        startFinishResponseCount();
}

void GameManager::awaitRemovalReport(int removedId) {
    if (std::ranges::count(unconfirmedRemovals, removedId) == 0)
        unconfirmedRemovals.push_back(removedId);
}

void GameManager::confirmRemoval(int removedId) {
    if (std::erase(unconfirmedRemovals, removedId) > 0)
        checkIfWinner();
}

void GameManager::reportRemovalsAgain() {
    for (const int id : isMatchOver() ? std::vector<int>() : unconfirmedRemovals)
        link().sendRemoval(id);
}

void GameManager::opponentReturned(int opponentId) {
    const PlayersGroup* returner = GetPlayerGroup(opponentId);
    if (!returner || !returner->isConnectionLost || returner->isOwn() || returner->isWin() || isMatchOver())
        return;
    // Sent again once sending is back, should it not go out now or get lost on the way.
    awaitRemovalReport(opponentId);
    link().sendRemoval(opponentId);
}

void GameManager::opponentLeft(int opponentId) {
    // Somebody who finished while this client was away has gone as a winner. One who has not finished has
    // left, however many of its pawns are home: were it passed over, nothing would ever end the match.
    takeReportedWinners();
    PlayersGroup* leaver = GetPlayerGroup(opponentId);
    if (!leaver || leaver->isConnectionLost || isMatchOver() || leaver->isWin())
        return;
    if (leaver->isOwn())
        return CheckIfIamInGame(QString::number(opponentId));

    leaver->connectionLost();
    if (++leftCount >= appState().totalPlayersCount - 1) {
        checkwin();
    } else {
        if (leaver == seatInTurn() && isCoinDeducted) {
            isChangeChance = true;
            OnFinishPlaying();
        }
        checkisAllPlayersGone();
    }
    MatchEvents::instance().roomChanged();
}
