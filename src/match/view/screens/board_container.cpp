/*
 * Handles the buttons shared by the board scenes and passes the work on to the match, its host or
 * the app state. Most handlers click first through buttonClick(), whose overlap rule comes from
 * the derived container: offline clicks may overlap, while online a click is dropped if the last
 * is still sounding.
 */
#include "match/view/screens/board_container.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/message_script.hpp"
#include "app_state/pref_keys.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_host.hpp"
#include "match/view/end/double_up_button.hpp"
#include "match/view/end/result_screen.hpp"
#include "texts/common.hpp"

void BoardContainer::buttonClick() {
    if (!appState().isSoundOn)
        return;
    if (overlapsClicks() || !eventSound->isPlaying())
        eventSound->playOneShot(eventClip);
    appState().isDoubleSound = true;
}

void BoardContainer::doubleUpCoinsWin(QQuickItem* doubleupButton) {
    buttonClick();
    if (world().network().isReachable()) {
        GameManager& match = *GameManager::SharedInstance();
        // The match is told which button was pressed before the video starts.
        match.btnDoubleUp = doubleupButton;
        match.host().playDoubleUpVideo();
    } else if (MessageScript* popup = MessageScript::SharedInstance()) {
        popup->showMessage(textkey::ServerConectionValidation, textkey::ServerConectionValidationHeading);
    }
}

void BoardContainer::handleSharingbutton() {
    buttonClick();
    appState().ShareScreenshotWithText();
}

void BoardContainer::handleSoundButton() {
    // The flag is flipped before playSound() is called, since that reads it to choose the icon and
    // to play or stay silent.
    appState().isSoundOn = !appState().isSoundOn;
    prefs().setInt(pref::sound, appState().isSoundOn ? 1 : 0);
    GameManager::SharedInstance()->result->playSound();
}

void MatchContainer::onStart() {
    // The button is hidden against the computer and in matches whose playercount is 2.
    setActive(GameManager::SharedInstance()->btnPlayerRunAway,
              pref::matchKind() != MatchKind::Computer && prefs().getInt(pref::playercount) != 2);
}

void MatchContainer::replayMatch() {
    buttonClick();
    // The count is restored from playersNumber before the replay begins, so the replay does not
    // start from a playercount changed since.
    prefs().setInt(pref::playercount, prefs().getInt(pref::playersNumber));
    GameManager::SharedInstance()->ReplayMatch();
}
