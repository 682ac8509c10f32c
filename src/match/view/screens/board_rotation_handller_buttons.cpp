/*
 * Decides what the back key and the dialog buttons do on the online board. The key and the
 * on-screen button share goBack(), which closes whatever is open or, with nothing open, raises the
 * quit dialog. The ways out to the menu meet in leaveBoard(), and those that abandon a match call
 * endMatch() first and count a loss if it returns true.
 */
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_host.hpp"
#include "match/turns/match_link.hpp"
#include "match/view/screens/board_container.hpp"
#include "match/view/screens/board_rotation_handller.hpp"

void BoardRotationHandller::onBackKey() {
    // When the key is off, the app state has said so already.
    if (appState().isBackKeyFuctionalityActive())
        goBack(false);
}

void BoardRotationHandller::handleBackButton() {
    manager->container->buttonClick();
    goBack(true);
}

// The order of the tests is the order of closing: a profile, then a gift panel, then the
// full-screen states. On the winner screen the on-screen button passes true and leaves, while the
// key passes false and is refused.
void BoardRotationHandller::goBack(bool mayLeaveResult) {
    if (isShowing(userProfilePanel))
        return closeUserProfile();
    if (manager->host().closeGiftPanel())
        return;
    if (isShowing(connectionLostPanel) || isShowing(manager->waitingScreen)) {
        leaveBoard();
    } else if (isShowing(manager->winnerScreen)) {
        mayLeaveResult ? leaveBoard() : GameControler::refuseBackKey();
    } else if (isShowing(manager->QuitScreen)) {
        GameManager::hideQuitScreen();
    } else {
        manager->host().hideBanner();
        GameManager::showQuitScreen(manager->canPlayerExit, false);
    }
}

void BoardRotationHandller::leaveBoard() {
    // The outcome is announced while the panel is still showing, as the panel is what marks this
    // exit as a disconnection.
    if (isShowing(connectionLostPanel))
        manager->announceEnd(MatchOutcome::Disconnected);
    manager->goToMainMenu();
}

void BoardRotationHandller::handleCompleteMenu() {
    manager->container->buttonClick();
    manager->link().dropConnection();
    // Unlike the quit dialog, this leaves the board even when endMatch() returns false; that
    // result only decides whether a loss is counted.
    if (manager->endMatch())
        manager->LoseMatchCount();
    leaveBoard();
}

void BoardRotationHandller::handleWinMenu() {
    manager->container->buttonClick();
    if (world().network().isReachable())
        GameManager::showResultInterstitial();
    leaveBoard();
}

void BoardRotationHandller::handleEvents(const QString& eventName) {
    // An unknown name is turned away before the banner, the sounds or the match are touched.
    if (eventName != "back" && eventName != "mainmenu")
        return LogHandller::printErrorText("Event Name not found .. . " + eventName);
    manager->host().hideBanner();
    manager->container->buttonClick();
    manager->PlayeventSound();
    if (eventName == "back") {
        GameManager::hideQuitScreen();
        manager->showInGameBanner();
    } else if (manager->endMatch()) {
        manager->sendwinLoseEvent(analytics::Quit);
        manager->LoseMatchCount();
        leaveBoard();
    }
}

void BoardRotationHandller::handleChating() {
    manager->host().openChat();
}
