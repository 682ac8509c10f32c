/*
 * Sets up an offline board on waking and then answers its buttons. The handlers that take an event
 * name ignore names they don't know and pass the real work to the GameManager. Removing a player
 * takes two calls: a colour is stored and the question shown, then "yes" acts on the stored
 * colour. The hints and the darkening of empty seats leave marks in the preferences.
 */
#include "match/view/screens/computer_board_handler.hpp"

#include "app_state/avatars.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_host.hpp"
#include "match/view/screens/board_container.hpp"

void ComputerBoardHandler::onWake() {
    const GameControler& app = appState();
    const bool isAgainstComputer = pref::matchKind() == MatchKind::Computer;
    // Against the computer a player who has chosen no colour gets Blue; other kinds of match take
    // the colour from the preferences.
    const Colour own =
        isAgainstComputer ? app.playerSelectedColor.value_or(Colour::Blue) : pref::boardColour();
    manager->board->turnTo(own, own);

    for (const Colour colour : allColours) {
        const int index = indexOf(colour);
        if (colour == own) {
            setSprite(photos[index], app.userProfielPic.isEmpty() ? "user_icon/user" : app.userProfielPic);
            setSprite(flags[index], app.userCountryPic);
        } else {
            setSprite(photos[index], avatarSprite(world().random().range(1, avatarCount)));
        }
    }
}

void ComputerBoardHandler::DisableDiceTutorial() {
    setActive(diceTuto, false);
    prefs().setInt(pref::DiceTuto, 1);
}

void ComputerBoardHandler::DisableTokenTutorial() {
    setActive(tokenTuto, false);
    prefs().setInt(pref::TokenTuto, 1);
}

void ComputerBoardHandler::ShowDarkBg() {
    // The mark is set before the loop, so further calls change nothing until the preference is 0
    // again.
    if (prefs().getInt(pref::Remove) != 0)
        return;
    prefs().setInt(pref::Remove, 1);
    for (const PlayersGroup* seat : manager->playerGroupScript) {
        if (seat->isInPlay())
            continue;
        darken(seat->colour());
        setActive(removeButtons[seat->indexNumber], false);
    }
}

void ComputerBoardHandler::handleBackButton() {
    manager->container->buttonClick();
    appState().handleManualbackButton();
}

void ComputerBoardHandler::goMainMenu() {
    manager->host().hideBanner();
    manager->container->buttonClick();
    // Only the advertisement depends on the network; the way to the main menu is taken either way.
    if (world().network().isReachable())
        GameManager::showResultInterstitial();
    manager->goToMainMenu();
}

void ComputerBoardHandler::handleQuit(const QString& eventname) {
    // An unknown name must leave before the banner is hidden, since only the "no" branch shows it
    // again.
    if (eventname != "yes" && eventname != "no")
        return;
    manager->host().hideBanner();
    manager->container->buttonClick();
    manager->PlayeventSound();
    if (eventname == "yes")
        return manager->btnYesClick();
    manager->showInGameBanner();
    manager->btnNoClick();
}

void ComputerBoardHandler::handleRemovePlayerEvent(const QString& eventname) {
    // Colours are tried first, and the fixed words count only when the text names no colour. "no"
    // and "back" both end in cancelRemoval.
    const auto colour = parseColour(eventname.toStdString());
    if (!colour && !QStringList{"yes", "no", "back", "menu"}.contains(eventname))
        return;
    manager->container->buttonClick();
    if (colour)
        chooseForRemoval(*colour);
    else if (eventname == "yes")
        confirmRemoval();
    else if (eventname == "menu")
        GameManager::showQuitScreen(manager->canPlayerExit, true);
    else
        manager->cancelRemoval();
}

void ComputerBoardHandler::chooseForRemoval(Colour colour) {
    // Kept for confirmRemoval, which gets no colour of its own; choosing again before the answer
    // replaces it.
    chosenColour_ = colour;
    setSprite(currentPawnImg, QString("pawn/") + nameOf(colour));
    setItemProperty(manager->removeConfirmation, "playerName", manager->seat(colour).winnerName);
    manager->ShowCurrentPlayerRemove(true);
}

void ComputerBoardHandler::confirmRemoval() {
    // The seat may have finished while the question was up.
    PlayersGroup* seat = chosenColour_ ? &manager->seat(*chosenColour_) : nullptr;
    // Written on each confirmation, so a refused removal also clears an earlier true. The null
    // test stands first because no colour may have been chosen. The question is closed in either
    // case.
    manager->isRemove = seat && seat->isInPlay() && !seat->isOutOfMatch();
    if (manager->isRemove) {
        darken(seat->colour());
        seat->ShowRunAway();
    }
    manager->ShowCurrentPlayerRemove(false);
}
