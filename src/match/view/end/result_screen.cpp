/*
 * Fills the result screen from what the caller passes in. show() builds the standings, picks the
 * win or lose panel and the artwork, then starts the sound; showPrize() and showCounters() reveal
 * further parts on request. playSound() takes its cue from the state show() leaves behind, namely
 * the clip and the active win panel, so those must be set before it runs.
 */
#include "match/view/end/result_screen.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/view/screens/character.hpp"

void ResultScreen::show(bool isWin, const QString& title, const std::vector<Row>& rows) {
    QVariantList model;
    for (const Row& row : rows)
        model.append(
            QVariantMap{{"name", row.name}, {"colour", nameOf(row.colour)}, {"isWinner", row.isWinner}});
    setItemProperty(standings, "rows", model);
    showText(headline, title);
    setActive(winPanel, isWin);
    setActive(losePanel, !isWin);
    winsound->clip = isWin ? "win" : "lose";
    SetCharacterImages(isWin);
    setActive(shareButton, !appState().sharedText().isEmpty());
    setActive(item(), true);
    playSound();
}

void ResultScreen::SetCharacterImages(bool isWin) {
    const auto colour = appState().playerSelectedColor;
    // Testing for a missing colour first matters, as the colour is dereferenced below where this
    // is false. A loss with a chosen colour outside a Local match takes the mascot under "lost/",
    // while a Local loss takes "generic" with no prefix.
    const bool isGeneric = !colour || pref::matchKind() == MatchKind::Local;
    // Pass-and-play always has a winner at the device; a loss has the player's own mascot, consoling.
    const QString mood = isWin || isGeneric ? "" : "lost/";
    setSprite(character,
              "PictelleCharacters/Resultscrren/" + mood + (isGeneric ? "generic" : mascotOf(*colour)));
    setSprite(background, "Bg/Bg_" + (isGeneric ? "blue" : mascotOf(*colour)));
}

void ResultScreen::showPrize(const QString& text, bool offersDoubleUp) {
    showText(txtdoubleUp, text);
    setActive(prize, true);
    setActive(doubleUpButton, offersDoubleUp);
}

void ResultScreen::showCounters(int wins, int losses) {
    setText(winCount, wins);
    setText(loseCount, losses);
    setActive(counters, true);
}

void ResultScreen::playSound() {
    const bool isOn = appState().isSoundOn;
    setSprite(soundImg, isOn ? "icons/sound" : "icons/sound_off");
    // Stopping both sources first lets the sound switch call this again: turning sound off
    // silences a running cheer, and turning it on restarts the clip.
    stopSound();
    if (!isOn)
        return;
    winsound->play();
    if (isActive(winPanel))
        crowdSound->play();
}

void ResultScreen::stopSound() {
    winsound->stop();
    crowdSound->stop();
}
