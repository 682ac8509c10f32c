#include "app_state/game_controler.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_events.hpp"
#include "texts/board.hpp"
#include "texts/common.hpp"
#include "vxplugins/core/native/android_util.hpp"

namespace {

constexpr auto quitBanner = "Banner_QuitGame";

} // namespace

void GameControler::refuseBackKey() {
    VXPlugins::Utilities::AndroidUtil::ShowToast(localised(textkey::BackButtonValidation));
}

void GameControler::onBackKey() {
    MatchEvents::instance().backKeyPressed();
}

void GameControler::handleManualbackButton() {
    MatchEvents::instance().backButtonPressed();
}

void GameControler::showQuitScreen(bool ProceedResultScreen, bool quitstate) {
    GameManager* match = GameManager::SharedInstance();
    // A result is on its way, and leaving now would lose its prize.
    if (!match || match->isMatchOver())
        return;
    setActive(match->QuitScreen, true);
    MatchEvents::instance().bannerOffered(quitBanner, AdPosition::Bottom);
    showText(match->txtofflinequitGame,
             ProceedResultScreen ? textkey::gamefinished : textkey::txtofflinequitGame);
    match->StopSoundIngame();
    if (quitstate)
        gameStates = GameStates::QUIT;
}

void GameControler::QuitScreen() {
    if (GameManager* match = GameManager::SharedInstance()) {
        setActive(match->QuitScreen, false);
        match->PlaySoundIngame();
    }
}
