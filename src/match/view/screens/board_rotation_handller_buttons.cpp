#include "app/rest/web_services.hpp"
#include "match/app_state/analytics_names.hpp"
#include "match/app_state/game_controler.hpp"
#include "match/app_state/log_handller.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_link.hpp"
#include "match/view/screens/board_container.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "online/lobby/chat/chating_handller.hpp"

void BoardRotationHandller::onBackKey() {
    // When the key is off, the app state has said so already.
    if (appState().isBackKeyFuctionalityActive())
        goBack(false);
}

void BoardRotationHandller::handleBackButton() {
    manager->container->buttonClick();
    goBack(true);
}

void BoardRotationHandller::goBack(bool mayLeaveResult) {
    ChatingHandller& chat = *ChatingHandller::instane();
    if (isShowing(userProfilePanel)) {
        closeUserProfile();
    } else if (chat.isShowingGiftPanel) {
        chat.showGiftPanel(false);
    } else if (isShowing(connectionLostPanel) || isShowing(manager->waitingScreen)) {
        leaveBoard();
    } else if (isShowing(manager->winnerScreen)) {
        mayLeaveResult ? leaveBoard() : GameControler::refuseBackKey();
    } else if (isShowing(manager->QuitScreen)) {
        appState().QuitScreen();
    } else {
        VXAdmobManager::Instance().DestroyBannerAd();
        appState().showQuitScreen(manager->canPlayerExit, false);
    }
}

void BoardRotationHandller::leaveBoard() {
    if (isShowing(connectionLostPanel))
        manager->announceEnd(MatchOutcome::Disconnected);
    manager->goToMainMenu();
}

void BoardRotationHandller::handleCompleteMenu() {
    manager->container->buttonClick();
    MatchLink::get().closeSocket();
    if (manager->endMatch())
        manager->LoseMatchCount();
    leaveBoard();
}

void BoardRotationHandller::handleWinMenu() {
    manager->container->buttonClick();
    if (WebServices::IfInternetIsConnected())
        GameManager::showResultInterstitial();
    leaveBoard();
}

void BoardRotationHandller::handleEvents(const QString& eventName) {
    if (eventName != "back" && eventName != "mainmenu")
        return LogHandller::printErrorText("Event Name not found .. . " + eventName);
    VXAdmobManager::Instance().DestroyBannerAd();
    manager->container->buttonClick();
    manager->PlayeventSound();
    if (eventName == "back") {
        appState().QuitScreen();
        manager->showInGameBanner();
    } else if (manager->endMatch()) {
        manager->sendwinLoseEvent(analytics::Quit);
        manager->LoseMatchCount();
        leaveBoard();
    }
}

void BoardRotationHandller::handleChating() {
    ChatingHandller::instane()->showPanel();
}
