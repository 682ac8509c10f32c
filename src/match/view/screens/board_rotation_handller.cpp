/*
 * Runs the online board from waking to a lost connection. Waking turns the board to the player's
 * seat; starting announces readiness, begins the match and sets a repeating network check. That
 * check counts failures in a row, showing a notice for the early ones, and at the limit it records
 * the player as gone, raises the connection-lost panel and ends the connection. The reconnection
 * overlay works separately, on a timer that asks the link for the match state.
 */
#include "match/view/screens/board_rotation_handller.hpp"

#include "app_state/game_controler.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_events.hpp"
#include "match/turns/match_link.hpp"
#include "match/turns/match_log.hpp"
#include "texts/common.hpp"
#include "texts/online_board.hpp"
#include "texts/transport.hpp"

namespace {

/// How long the reconnection overlay waits before it asks for the match state again: little in a room, and
/// longer the more players a match server must wait for.
constexpr Seconds inRoomPatience = 10s;
// Outside a room the wait depends on totalPlayersCount: 60 seconds for two players, 100 for any
// other number.
constexpr Seconds twoPlayerPatience = 60s;
constexpr Seconds manyPlayerPatience = 100s;
constexpr Seconds noticeTime = 2s;

} // namespace

void BoardRotationHandller::onWake() {
    manager->link().heedPauses();
    rotateBoardTo();
    MatchEvents::instance().onlineBoardWoke();
}

void BoardRotationHandller::rotateBoardTo() {
    const auto given = appState().serverGivenColor;
    const auto chosen = appState().playerSelectedColor;
    LogHandller::printNormalText("enter in board rotation handller server given color = " + logged(given) +
                                 "       user  given color = " + logged(chosen));
    // The server's colour decides the turn of the board, and without it the board is left as it
    // is. A missing chosen colour falls back to the server's, so turnTo() then gets the same
    // colour twice.
    if (given)
        manager->board->turnTo(*given, chosen.value_or(*given));
    else
        LogHandller::printErrorText("server color not found ");
}

void BoardRotationHandller::onStart() {
    MatchLink& link = manager->link();
    setText(MatchNumber, link.matchId());
    // Starting offline shows the panel and ends the connection at once, without sending ready,
    // beginning the match or scheduling the check.
    if (!world().network().isReachable()) {
        connectionLost(textkey::InternetConectionValidation, textkey::InternetConectionValidationHeading);
        return link.endConnection("HandleCanvas Start");
    }
    link.sendReady();
    link.beginMatch();
    invokeRepeating("checkNetworkConnection", GameControler::firstInternetCheck,
                    GameControler::internetCheckInterval, [this] { checkNetworkConnection(); });
}

void BoardRotationHandller::checkNetworkConnection() {
    MatchLink& link = manager->link();
    if (world().network().isReachable()) {
        // One successful check clears the count, so failures add up only when they are
        // consecutive.
        failedNetworkCount = 0;
        return link.checkLink();
    }
    ++failedNetworkCount;
    link.reconnect();
    LogHandller::printNormalText(QString("INTERNET_CONNECTION_NOT_FOUND_==================================== "
                                         "failedNetworkCount = %1       maxFailInternetCheckCount     %2")
                                     .arg(failedNetworkCount)
                                     .arg(GameControler::maxFailInternetCheckCount));
    // With a limit of 3, the first and second failures show the passing notice and the third goes
    // on to end the connection. A reconnection is attempted before this test, on each failure.
    if (failedNetworkCount < GameControler::maxFailInternetCheckCount) {
        showMessageString(localised(textkey::facingconnectionproblem));
        return LogHandller::printNormalText("Show internet failed internet message.....");
    }
    // Once the match is over, nobody is recorded as leaving and no panel is raised, though the
    // checks and reconnection attempts have run up to here.
    if (manager->isMatchOver())
        return;
    // The player may have no seat, in which case there is no leaving to record but the connection
    // still ends. The leaving is recorded before the connection is ended below.
    if (PlayersGroup* own = manager->GetPlayerGroup(appState().USER_ID)) {
        own->isConnectionLost = true;
        manager->recordLeaving(own->colour());
    }
    connectionLost(textkey::InternetConectionValidation, textkey::InternetConectionValidationHeading);
    link.endConnection("checkNetworkConnection");
    // Called last, because the failed checks above have been asking the link to reconnect.
    link.stopReconnecting();
}

void BoardRotationHandller::toggleReconnectScreen(bool isShow) {
    constexpr auto askAgain = "WaitAndHideLoadingScreen";
    if (manager->link().isDebugging())
        qCDebug(matchConsole).noquote() << "## PUN toggleReconnectScreen" << logged(isShow);
    // Cancelling first means that showing an overlay already up restarts its wait and does not add
    // a second timer; hiding it ends the requests.
    cancelInvoke(askAgain);
    setActive(reconnectLoadingScreen, isShow);
    if (!isShow)
        return;
    const bool isInRoom = manager->link().isInRoom();
    // Chosen once, as the overlay is shown. Outside a room with four players, the state is asked
    // for after 100 seconds and again every 100 after that; in a room, every 10.
    const Seconds patience = isInRoom                            ? inRoomPatience
                             : appState().totalPlayersCount == 2 ? twoPlayerPatience
                                                                 : manyPlayerPatience;
    invokeRepeating(askAgain, patience, patience, [this] { manager->link().askForState(); });
}

void BoardRotationHandller::connectionLost(const QString& reason, const QString& heading) {
    // A player who has placed has nothing left to lose.
    if (manager->isMatchOver() || appState().isPlayerWin || isShowing(connectionLostPanel) ||
        appState().gameStates != GameStates::ONLINE_MULTIPLAYER)
        return;
    // Shown first, for the text is made at the first showing.
    setActive(connectionLostPanel, true);
    showText(connectionLostText, reason);
    if (!heading.isEmpty())
        showText(connectionLostHeading, heading);
    // The back key is turned on so that the player can leave from this panel, which goBack()
    // treats as a way out to the main menu.
    appState().toggleBackKeyFunction(true);
    manager->StopSoundIngame();
}

void BoardRotationHandller::closeConnectionLostPanel() {
    if (!isShowing(connectionLostPanel))
        return;
    setActive(connectionLostPanel, false);
    // The quit dialog may still be up beneath this panel, and then the match sound stays stopped.
    if (!isShowing(manager->QuitScreen))
        manager->PlaySoundIngame();
}

void BoardRotationHandller::showNotice(QQuickItem* notice, const QString& text) {
    showText(notice, text);
    setActive(notice, true);
    invoke({}, noticeTime, [notice] { setActive(notice, false); });
}

void BoardRotationHandller::showMessageString(const QString& str) {
    showNotice(dummyText, str);
}

void BoardRotationHandller::showLeftPlayer(const QString& playername) {
    if (manager->link().isDebugging())
        qCDebug(matchConsole).noquote() << "## PUN showLeftPlayer" << playername;
    showNotice(leftMessagePanel, playername + ' ' + localised(textkey::left));
}
