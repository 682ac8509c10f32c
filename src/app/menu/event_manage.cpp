#include "app/menu/event_manage.hpp"

#include "match/app_state/game_controler.hpp"

void EventManage::onWake() {
    showWallet();
    setText(leveltxt, appState().levels);
}

void EventManage::onStart() {
    appState().gameStates = GameStates::MAINMENU;
    appState().exitScreen = ExitScreen;
}

void EventManage::buttonClick() {
    if (!appState().isSoundOn)
        return;
    if (!eventSound->isPlaying())
        eventSound->playOneShot("click");
    appState().isDoubleSound = true;
}

void EventManage::showWallet() {
    setText(totalcoinTxt, appState().TotalCoins);
}

void EventManage::disableAllComputerScreens() {
    appState().gameStates = GameStates::MAINMENU;
}
