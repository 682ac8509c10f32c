/*
 * Takes a player out of a local match through a choice panel and a confirmation. Closing the
 * confirmation carries out the removal only if isRemove is set, so cancelRemoval clears that flag
 * before closing.
 */
#include "app_state/pref_keys.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/screens/board_container.hpp"
#include "match/view/screens/computer_board_handler.hpp"

void GameManager::RunAwayFromLocalMultiplayer() {
    container->buttonClick();
    if (!isMatchOver())
        ShowRemovePlayerScreen(true);
}

void GameManager::ShowRemovePlayerScreen(bool isShow) {
    setActive(RemovePlayerScreen, isShow);
    setActive(removeChoice, isShow);
    if (isShow)
        ComputerBoardHandler::instance()->ShowDarkBg();
}

void GameManager::ShowCurrentPlayerRemove(bool isShow) {
    setActive(removeConfirmation, isShow);
    if (isShow)
        return setActive(removeChoice, false);
    ShowRemovePlayerScreen(false);
    if (!isRemove)
        return;

    ++removeCount;
    // Read once, because the preference may be overwritten below while the last test needs the old
    // value. With 4 players and a second removal, 4 - 2 = 2 hides the button, and GroupPassed runs
    // if TotalPassed is 1.
    const int playercount = prefs().getInt(pref::playercount);
    const bool areTwoLeft = playercount - removeCount == 2;
    if (areTwoLeft) {
        setActive(btnPlayerRunAway, false);
        prefs().setInt(pref::playercount, 2);
    }
    if (TotalPassed == playercount - removeCount - 1) {
        isFinish = false;
        GroupPassed();
    }
}

bool GameManager::cancelRemoval() {
    if (!isShowing(RemovePlayerScreen))
        return false;
    isRemove = false;
    ShowCurrentPlayerRemove(false);
    return true;
}

void GameManager::removeCurrentPlayer(Colour colour) {
    // Only a removed seat that holds the turn has to pass it on.
    if (currentGroupID != indexOf(colour))
        return;
    resetChance();
    getNextGroup(true);
}
