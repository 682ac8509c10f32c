/*
 * Decides what a back press does from `gameStates` and the panels that are showing. `onBackKey`
 * and `handleManualbackButton` both leave the online board and an open login alone, hand the main
 * menu to a chain of checks, and send the other screens through `leaveScreenState`. The methods
 * that show and hide the quit and exit screens work together with `gameStates`, because the next
 * press is judged by it.
 */
#include "app/menu/event_manage.hpp"
#include "app/profile/fb_holder.hpp"
#include "engine/scene/scenes.hpp"
#include "match/app_state/game_controler.hpp"
#include "match/app_state/log_handller.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/screens/board_container.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "meta/bonus/daily_bonus_script.hpp"
#include "meta/bonus/video_reward.hpp"
#include "texts/board.hpp"
#include "texts/common.hpp"
#include "vxplugins/core/native/android_util.hpp"
#include "vxplugins/liveops/more_games/vx_more_game_manger.hpp"

namespace {

constexpr auto quitBanner = "Banner_QuitGame";

bool isSceneActive(const char* name) {
    return World::current().scenes().activeName() == name;
}

bool isLoginOpen() {
    const FBholder* profile = FBholder::SharedInstance();
    return profile && isShowing(profile->fbLoginScreen);
}

// The menu's sound is the one to stop whenever a menu exists; the match's is looked at only
// without one, and not in the `InGame` scene.
void cutClickSound() {
    if (const EventManage* menu = EventManage::SharedInstance())
        menu->eventSound->stop();
    else if (const GameManager* match = GameManager::SharedInstance(); match && !isSceneActive(scene::InGame))
        match->container->eventSound->stop();
}

/// False when the daily reward was not up.
bool claimDailyReward(const EventManage& menu) {
    if (!isShowing(menu.dailyRewardPanel))
        return false;
    DailyBonusScript::instance()->claimDailyBonus();
    return true;
}

// The first match wins, so one press closes one panel. With only the settings and the credits
// showing, the settings test fails, the credits close, and the next press closes the settings. The
// last test also acts: `claimDailyReward` claims a reward that is up, and the exit screen comes
// only when none was. While the loading screen shows, that last step does nothing.
void backKeyInMenu(EventManage& menu) {
    if (isShowing(menu.SettingMsgScreen) && menu.isMsg)
        menu.HideMsg();
    else if (isShowing(menu.RulesScreen) && menu.isrule)
        menu.HideRules();
    else if (isShowing(menu.SettingScreen) && !isShowing(menu.CreditScreen))
        setActive(menu.SettingScreen, false);
    else if (isShowing(menu.InventoyScreen))
        menu.HideInventoryScreen();
    else if (isShowing(menu.RewardScreen))
        VideoReward::SharedInstance()->ClaimedReward();
    else if (isShowing(menu.CreditScreen))
        setActive(menu.CreditScreen, false);
    else if (!isShowing(menu.loadingScreen) && !claimDailyReward(menu))
        appState().ShowexitScreem();
}

// Checks fewer panels than the key does, and closes the settings through `hideSettingScreen` even
// when the credits are showing. An open more-games panel keeps the exit screen away.
void backButtonInMenu(EventManage& menu) {
    if (isShowing(menu.SettingMsgScreen) && menu.isMsg)
        menu.HideMsg();
    else if (isShowing(menu.SettingScreen))
        menu.hideSettingScreen();
    else if (!claimDailyReward(menu) && !VXMoreGames::VXMoreGameManger::isOpen())
        appState().ShowexitScreem();
}

} // namespace

void GameControler::refuseBackKey() {
    VXPlugins::Utilities::AndroidUtil::ShowToast(localised(textkey::BackButtonValidation));
}

void GameControler::onBackKey() {
    if (!isBackKeyActive)
        return refuseBackKey();
    // Done before the scene and login checks, so the banner goes even when the press is then left
    // to them.
    VXAdmobManager::Instance().DestroyBannerAd();
    if (isDoubleSound)
        cutClickSound();
    // The online board answers the key itself, and a popup over a result, such as the rate-us offer, takes it
    // before it comes here.
    if (isSceneActive(scene::OnLineMultiplayer))
        return;
    if (isLoginOpen())
        return;

    LogHandller::printNormalText("Enter in Escape");
    LogHandller::printNormalText("Enter in Escape " + QString::number(static_cast<int>(gameStates)));
    EventManage* menu = EventManage::SharedInstance();
    GameManager* match = GameManager::SharedInstance();
    if (gameStates == GameStates::MAINMENU && menu) {
        backKeyInMenu(*menu);
    } else if (gameStates == GameStates::GAME_COMPLETE) {
        refuseBackKey();
    } else {
        // Called for its effect as well: a press that cancels a removal is used up by that. In
        // `QUIT` it still goes on, so that the quit screen closes too.
        const bool wasRemoving = match && match->cancelRemoval();
        if (!wasRemoving || gameStates == GameStates::QUIT)
            leaveScreenState();
    }
}

void GameControler::handleManualbackButton() {
    if (isSceneActive(scene::OnLineMultiplayer) || isLoginOpen())
        return;
    if (EventManage* menu = EventManage::SharedInstance(); menu && gameStates == GameStates::MAINMENU)
        backButtonInMenu(*menu);
    else
        leaveScreenState();
}

void GameControler::leaveScreenState() {
    switch (gameStates) {
    case GameStates::INGAME:
        // `showQuitScreen` moves to `QUIT` itself, but not when the match is over. The next press
        // then lands in the case below, which closes the screen and returns to `INGAME`.
        if (const GameManager* match = GameManager::SharedInstance())
            showQuitScreen(match->canPlayerExit, true);
        break;
    case GameStates::QUIT:
        QuitScreen();
        gameStates = GameStates::INGAME;
        break;
    case GameStates::MODE_SCREEN:
        if (EventManage* menu = EventManage::SharedInstance()) {
            setActive(menu->modeScreen, false);
            menu->SetMode(1);
        }
        isclick = true;
        gameStates = GameStates::MAINMENU;
        break;
    case GameStates::EXIT:
        HideexitScreem();
        break;
    case GameStates::UPDATE_PROFILE_SCREEN:
        refuseBackKey();
        break;
    case GameStates::STATIC_SCREEN:
        gameStates = GameStates::MAINMENU;
        if (const FBholder* profile = FBholder::SharedInstance(); profile && profile->staticScreen)
            setActive(profile->staticScreen, false);
        break;
    default: // The menu answers for its own screens.
        break;
    }
}

void GameControler::showQuitScreen(bool ProceedResultScreen, bool quitstate) {
    GameManager* match = GameManager::SharedInstance();
    // A result is on its way, and leaving now would lose its prize.
    if (!match || match->isMatchOver())
        return;
    setActive(match->QuitScreen, true);
    VXAdmobManager::Instance().ShowAdMobBanner(quitBanner, AdPosition::Bottom);
    showText(match->txtofflinequitGame,
             ProceedResultScreen ? textkey::gamefinished : textkey::txtofflinequitGame);
    match->StopSoundIngame();
    if (quitstate)
        gameStates = GameStates::QUIT;
}

// Handles only the panel and the sound; the caller puts `gameStates` back.
void GameControler::QuitScreen() {
    if (GameManager* match = GameManager::SharedInstance()) {
        setActive(match->QuitScreen, false);
        match->PlaySoundIngame();
    }
}

void GameControler::ShowexitScreem() {
    // An open more-games panel takes the press: it is hidden, and the exit screen waits for
    // another call.
    if (VXMoreGames::VXMoreGameManger::isOpen()) {
        VXMoreGames::VXMoreGameManger::hide();
        if (EventManage* menu = EventManage::SharedInstance())
            menu->onBackInMainMenu();
        return;
    }
    // Without a screen to show, the state must not become `EXIT`, or the next press would be spent
    // on closing nothing.
    if (!exitScreen)
        return;
    VXAdmobManager::Instance().ShowAdMobBanner(quitBanner, AdPosition::Bottom);
    setActive(exitScreen, true);
    VXAdSupportManager::ShowInterstitialAd(VXAdSupportManager::PLACEMENT_GAME_EXIT);
    gameStates = GameStates::EXIT;
}

void GameControler::HideexitScreem() {
    VXAdmobManager::Instance().DestroyBannerAd();
    if (exitScreen)
        setActive(exitScreen, false);
    gameStates = GameStates::MAINMENU;
}
