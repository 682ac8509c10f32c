/*
 * Decides when an online match is over for this player and settles it as a win or a loss. The
 * checks for finished or departed opponents lead to placeOwnSeat, which ranks the own seat if it
 * is still playing and then calls showWinnerScreen. That method looks up the own place in the
 * shared winners list, ends the match, charges any unpaid entry fee, pays out and schedules the
 * closing of the connection. The order of the winners list is the order of places, so additions go
 * through addWinner.
 */
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "match/rules/turn.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_events.hpp"
#include "match/turns/match_host.hpp"
#include "match/turns/match_link.hpp"
#include "match/view/end/result_screen.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "texts/board.hpp"

bool GameManager::isPlayerWon(int id) const {
    return std::ranges::count(appState().onlinePlayersWinnerList, id, &PlayerDetails::id) > 0;
}

// Ranks a seat once. A repeated report returns early, because a second entry would push later
// finishers down a place and also add the colour to finishingOrder twice.
void GameManager::addWinner(PlayersGroup& winner) {
    if (isPlayerWon(winner.userDetails->id))
        return;
    appState().onlinePlayersWinnerList.push_back(winner.userDetails);
    setRank(winner);
}

// Counts the seats that are out of the match, not those still playing; the debug line shows this
// number against the total.
int GameManager::PlayersLeft() const {
    return static_cast<int>(std::ranges::count_if(seatsInPlay(), &PlayersGroup::isOutOfMatch));
}

void GameManager::logPlayersLeft() const {
    link().addDebugLine(QString("PlayersLeft %1 / %2").arg(PlayersLeft()).arg(appState().totalPlayersCount),
                        "red");
}

void GameManager::checkIfWinner() {
    logPlayersLeft();
    if (rules::isOver(state_.inPlay()))
        placeOwnSeat();
}

// Acts once every opponent is out: with four players it returns until three other seats are out.
// The own seat is left out of the count, so its own finish cannot stand in for an opponent's.
void GameManager::checkisAllPlayersGone() {
    const auto others = std::ranges::count_if(
        seatsInPlay(), [](const PlayersGroup* group) { return !group->isOwn() && group->isOutOfMatch(); });
    if (others < appState().totalPlayersCount - 1)
        return;
    checkwin();
    LogHandller::printErrorText("Showing winner....111111.. ");
}

// Waits two seconds before placing the own seat. placeOwnSeat repeats its checks when the timer
// fires, so a match that ended or a connection that was lost in the meantime stops it there.
void GameManager::checkwin() {
    invoke(onlineResultCall, 2s, [this] {
        logPlayersLeft();
        LogHandller::printErrorText("Showing winner....1.. ");
        placeOwnSeat();
    });
}

void GameManager::placeOwnSeat() {
    PlayersGroup* own = ownSeat();
    // Behind the connection-lost panel, the others only seem to be gone.
    if (!own || isMatchOver() || isShowing(BoardRotationHandller::instance()->connectionLostPanel))
        return;
    // A finished seat is placed by its own report, which may not have reached the room yet.
    if (!own->isOutOfMatch()) {
        // Reached only while the own seat is still playing, so it takes the next free place in the
        // winners list.
        appState().isPlayerWin = true;
        addWinner(*own);
    }
    showWinnerScreen();
}

void GameManager::showWinnerScreen() {
    GameControler& app = appState();
    BoardRotationHandller& screen = *BoardRotationHandller::instance();
    LogHandller::printNormalText("Enter in showWinnerScreen 1");
    if (isMatchOver() || isShowing(screen.connectionLostPanel))
        return;
    logPlayersLeft();
    LogHandller::printNormalText("Enter in showWinnerScreen 2   isPreventShowingWinnerScreen False");
    screen.toggleReconnectScreen(false);
    LogHandller::printNormalText("Enter in showWinnerScreen 3");
    // A match with friends has its own fee and prizes. They must be copied before takeEntryFee and
    // settleOnlineWin read the common fields.
    if (app.gameMode == GameMode::PLAY_WITH_FRIEND) {
        app.currentBatingPrice = app.playWithFriendsBatingPrice;
        app.currentWiningPrice = app.playWithFriendWinningPrice[0];
        app.secondWinPrice = app.playWithFriendWinningPrice[1];
        app.thirdWinPrice = app.playWithFriendWinningPrice[2];
    }

    const auto& winners = app.onlinePlayersWinnerList;
    const auto own = std::ranges::find(winners, app.USER_ID, &PlayerDetails::id);
    if (own == winners.end()) {
        // The others only: an own finish whose report has not come back yet is no departure, and it earns
        // a place, never a loss.
        const auto othersOut = std::ranges::count_if(
            seatsInPlay(), [](const PlayersGroup* seat) { return !seat->isOwn() && seat->isOutOfMatch(); });
        LogHandller::printNormalText(
            QString("Enter in showWinnerScreen 4 count = %1   Win or left %2  total  = %3")
                .arg(winners.size())
                .arg(othersOut)
                .arg(app.totalPlayersCount - 1));
        // A loss needs all the others out: with four players, two out is not enough and three is.
        // An own seat that already counts as won returns here too, and is settled once it is in
        // the winners list.
        const PlayersGroup* ownSeat = this->ownSeat();
        if (othersOut < app.totalPlayersCount - 1 || (ownSeat && ownSeat->isWin()))
            return LogHandller::printNormalText("Enter in showWinnerScreen 7");
    }

    endMatch();
    // The others may all have left before the first turn.
    stopWaitingForPlayers();
    // Charges the fee only if the start of play has not done so already. It comes before the
    // payout, so a match won before the first turn still costs its entry.
    takeEntryFee();
    setActive(screen.userProfilePanel, false);
    // own is an iterator into the winners list, so nothing between the search and this point may
    // add to or clear that list. Its distance from the beginning is the zero-based place.
    if (own == winners.end())
        settleOnlineLoss();
    else
        settleOnlineWin(static_cast<int>(own - winners.begin()));
    result->showCounters(app.winMatchesCount, app.lossMatchesCount);
    MatchEvents::instance().roomChanged();
    // Both timers run after this method has returned: the panel closes after one second and the
    // connection ends a second later.
    invoke("waitAndCloseScreen", 1s, [&screen] {
        LogHandller::printErrorText("Closing Screen 2 ");
        screen.closeConnectionLostPanel();
    });
    invoke("waitAndCloseConnection", 2s, [this] { link().endConnection("waitAndCloseConnection"); });
    announceEnd(MatchOutcome::Result);
}

void GameManager::settleOnlineWin(int place) {
    GameControler& app = appState();
    // Place 0 gets the first prize and place 1 the second; any later place gets the third.
    const int prize = place == 0   ? app.currentWiningPrice
                      : place == 1 ? app.secondWinPrice
                                   : app.thirdWinPrice;
    showResult(true, placeText(place));
    result->showPrize(prizeText(prize), host().offersDoubleUp());
    sendwinLoseEvent(analytics::Win);

    prefs().setInt(pref::priceValue, prize);
    prefs().setInt(pref::WinMatchCount, prefs().getInt(pref::WinMatchCount) + 1);
    ++app.consecutuiveMultiPlayerWin;
    app.UpdateOnlineMatchWinCount();
    app.UpdateLevel();
    app.UpdateCoin(prize, rewardSource());

    // Listeners get the first prize here whatever the place, unlike the coins, which follow the
    // place.
    MatchEvents::instance().wonOnline(app.currentWiningPrice);
}

void GameManager::settleOnlineLoss() {
    showResult(false, localised(textkey::youLose));
    sendwinLoseEvent(analytics::Lose);
    prefs().setInt(pref::loseMatchCount, prefs().getInt(pref::loseMatchCount) + 1);
    appState().UpdateOnlineMatchWinCount();
    appState().UpdateLevel();
    // Nothing is paid back; showWinnerScreen has already seen to the entry fee.
    appState().UpdateCoin(0);
}
