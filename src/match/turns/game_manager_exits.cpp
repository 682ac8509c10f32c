/*
 * Ends a match and leads the player out of it, by way of a result or the quit dialog. goToMainMenu
 * and ReplayMatch both go through leaveFor, which stops the turns with endMatch, announces the end
 * and loads the scene. GAME_OVER lets endMatch do its work once, and isEndAnnounced_ does the same
 * for the announcement, so paths that meet do not report an end twice. The app-wide gameStates is
 * changed alongside, and can be QUIT while the dialog is up.
 */
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/scene/scenes.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_events.hpp"
#include "match/turns/match_host.hpp"
#include "match/view/end/result_screen.hpp"
#include "match/view/screens/board_container.hpp"
#include "texts/board.hpp"
#include "texts/common.hpp"

namespace {

constexpr auto quitBanner = "Banner_QuitGame";

} // namespace

bool GameManager::endMatch() {
    if (isMatchOver())
        return false;
    // A pawn hint that is still up has not been followed.
    for (PlayersGroup* group : seatsInPlay())
        group->isTokenMoved = false;
    changeStateToIdle();
    gameState = GameState::GAME_OVER;
    state_.turn.reset();
    stopAllTasks();
    for (PlayersGroup* group : seatsInPlay())
        group->cancelTurn();
    cancelRemoval();
    hideQuitScreen();
    // showQuitScreen may have set QUIT, which must not outlast the dialog that was just closed.
    if (appState().gameStates == GameStates::QUIT)
        appState().gameStates = GameStates::INGAME;
    return true;
}

// Does nothing unless a result is waiting out its pause; the name of the pending call tells
// offline from online.
void GameManager::hurryResult() {
    if (isInvoking(offlineResultCall)) {
        cancelInvoke(offlineResultCall);
        decideWinner();
    } else if (isInvoking(onlineResultCall)) {
        placeOwnSeat();
    }
}

std::vector<Colour> GameManager::ranks() const {
    std::vector<Colour> remaining;
    for (const PlayersGroup* group : seatsInPlay())
        if (!group->isConnectionLost && std::ranges::count(finishingOrder, group->colour()) == 0)
            remaining.push_back(group->colour());
    std::vector<Colour> all = finishingOrder;
    // With three of four seats finished, the fourth is added as the last; with two still playing
    // their order is open, so neither is.
    if (remaining.size() == 1)
        all.push_back(remaining.front());
    return all;
}

void GameManager::announceEnd(MatchOutcome outcome) {
    // The exchange lets only the first outcome through, so leaving after a result was announced
    // does not add a Quit.
    if (!std::exchange(isEndAnnounced_, true))
        MatchEvents::instance().ended(outcome, outcome == MatchOutcome::Result ? ranks() : finishingOrder);
}

void GameManager::showResult(bool isWin, const QString& title) {
    std::vector<ResultScreen::Row> rows;
    // The size is read before the row is added: with three finishers and four ranks it is 0, 1, 2
    // and then 3, so only the last row gets false.
    for (const Colour colour : ranks())
        rows.push_back(
            {seat(colour).winnerName, board->shownColour(colour), rows.size() < finishingOrder.size()});
    result->show(isWin, title, rows);
    appState().gameStates = GameStates::GAME_COMPLETE;
    MatchEvents::instance().resultShown();
}

QString GameManager::placeText(int place) const {
    // Places count from 0, and anything above 1 is worded as third.
    if (place == 0)
        return localised(appState().totalPlayersCount == 2 ? textkey::winnerOnWin : textkey::firstwinner);
    return localised(place == 1 ? textkey::secondwinner : textkey::thirdwinner);
}

QString GameManager::prizeText(qint64 prize) const {
    const QString amount = QString::number(prize);
    if (isOnline())
        return amount;
    if (prefs().getInt(pref::playercount) == 2 || isyouWin)
        return amount + ' ' + localised(textkey::winmessagetxtcoins);
    return localised(textkey::winmessage).replace('/', amount);
}

void GameManager::OnDoubleUp() {
    if (!isOnline() && pref::matchKind() != MatchKind::Computer)
        return;
    // Widened before doubling, since twice 1,500,000,000 would not fit a 32-bit int.
    const qint64 doubled = 2 * qint64{prefs().getInt(isOnline() ? pref::priceValue : pref::doublecup)};
    showText(result->txtdoubleUp, prizeText(doubled));
    setActive(result->doubleUpButton, false);
}

void GameManager::LoseMatchCount() {
    prefs().setInt(pref::loseMatchCount, prefs().getInt(pref::loseMatchCount) + 1);
    appState().UpdateCoin(0);
}

void GameManager::ExitFromGameAfterWin() {
    container->buttonClick();
    showQuitScreen(canPlayerExit, true);
}

void GameManager::btnYesClick() {
    if (isMatchOver())
        return;
    sendwinLoseEvent(analytics::Quit);
    if (!canPlayerExit)
        return goToMainMenu();
    // prizeText chooses its wording by this flag, so it is set before the match is settled.
    isyouWin = true;
    finishOfflineMatch();
}

void GameManager::btnNoClick() {
    hideQuitScreen();
    appState().gameStates = GameStates::INGAME;
}

void GameManager::goToMainMenu() {
    leaveFor(scene::MainMenu);
    appState().gameStates = GameStates::MAINMENU;
}

void GameManager::ReplayMatch() {
    leaveFor(world().scenes().activeName());
    appState().gameStates = GameStates::INGAME;
}

void GameManager::leaveFor(const QString& sceneName) {
    endMatch();
    announceEnd(MatchOutcome::Quit);
    result->stopSound();
    showLoadingScreen(true);
    world().scenes().load(sceneName);
}

void GameManager::showResultInterstitial() {
    // Reading the flag also clears it, so one watched video spares the player one interstitial.
    if (!std::exchange(appState().isdoubleupAdsScene, false))
        MatchEvents::instance().resultLeft();
}

void GameManager::showQuitScreen(bool ProceedResultScreen, bool quitstate) {
    GameManager* match = SharedInstance();
    // A result is on its way, and leaving now would lose its prize.
    if (!match || match->isMatchOver())
        return;
    setActive(match->QuitScreen, true);
    match->host().showBanner(quitBanner, AdPosition::Bottom);
    showText(match->txtofflinequitGame,
             ProceedResultScreen ? textkey::gamefinished : textkey::txtofflinequitGame);
    match->StopSoundIngame();
    if (quitstate)
        appState().gameStates = GameStates::QUIT;
}

void GameManager::hideQuitScreen() {
    if (GameManager* match = SharedInstance()) {
        setActive(match->QuitScreen, false);
        match->PlaySoundIngame();
    }
}
