#include "match/app_state/game_controler.hpp"

void GameControler::onBackKey() {
    if (!exitScreen)
        return;
    const bool isOpening = gameStates == GameStates::MAINMENU;
    setActive(exitScreen, isOpening);
    gameStates = isOpening ? GameStates::EXIT : GameStates::MAINMENU;
}
