/*
 * Decides what one press of the back key or of an on-screen back button closes. Both entry points
 * first try the menu's own screens when the state is MAINMENU and a menu exists, and otherwise
 * hand over to leaveScreenState, which goes by gameStates. The key does more on its way: it can be
 * refused, removes the banner, cuts the click sound and may cancel a removal in the match. The
 * state and the visible screen have to change together, since the next press is routed by the
 * state alone once the menu has been left.
 */
#include "app/back_key_router.hpp"

#include "app/menu/event_manage.hpp"
#include "app/profile/fb_holder.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "engine/scene/scenes.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/screens/board_container.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "meta/bonus/daily_bonus_script.hpp"
#include "meta/bonus/video_reward.hpp"
#include "vxplugins/liveops/more_games/vx_more_game_manger.hpp"

namespace {

constexpr auto exitBanner = "Banner_QuitGame";

bool isSceneActive(const char* name) {
    return World::current().scenes().activeName() == name;
}

bool isLoginOpen() {
    const FBholder* profile = FBholder::SharedInstance();
    return profile && isShowing(profile->fbLoginScreen);
}

// The menu's sound is preferred. The match's is cut only outside the InGame scene, and without
// either object nothing happens.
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

// Declared ahead because the handlers above the definition call it, while the definition itself
// needs functions of the backkey namespace.
void leaveScreenState(GameControler& app);

// The first matching branch takes the press, so one press closes one thing. Order matters: with
// the credits open over the settings, the settings branch is skipped and the credits close, and
// the next press closes the settings. While the loading screen shows, the last branch neither
// claims the daily reward nor offers the exit. The reward is tested last because testing it also
// claims it.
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
        backkey::showExitScreen(appState());
}

// Knows fewer screens than the key does, and closes the settings through the menu's own method.
// While the list of more games is open it does nothing, whereas the key reaches showExitScreen,
// which closes that list.
void backButtonInMenu(EventManage& menu) {
    if (isShowing(menu.SettingMsgScreen) && menu.isMsg)
        menu.HideMsg();
    else if (isShowing(menu.SettingScreen))
        menu.hideSettingScreen();
    else if (!claimDailyReward(menu) && !VXMoreGames::VXMoreGameManger::isOpen())
        backkey::showExitScreen(appState());
}

} // namespace

void backkey::onBackKey(GameControler& app) {
    if (!app.isBackKeyActive)
        return GameControler::refuseBackKey();
    // Runs before the checks for the online scene and the login, so the banner goes even when the
    // press is then left to others.
    VXAdmobManager::Instance().DestroyBannerAd();
    if (app.isDoubleSound)
        cutClickSound();
    // The online board answers the key itself, and a popup over a result, such as the rate-us offer, takes it
    // before it comes here.
    if (isSceneActive(scene::OnLineMultiplayer))
        return;
    // An open login screen swallows the press: neither the state nor a screen changes.
    if (isLoginOpen())
        return;

    LogHandller::printNormalText("Enter in Escape");
    LogHandller::printNormalText("Enter in Escape " + QString::number(static_cast<int>(app.gameStates)));
    EventManage* menu = EventManage::SharedInstance();
    GameManager* match = GameManager::SharedInstance();
    // MAINMENU without a menu object falls through to the last branch, where leaveScreenState has
    // no case for it and changes nothing.
    if (app.gameStates == GameStates::MAINMENU && menu) {
        backKeyInMenu(*menu);
    } else if (app.gameStates == GameStates::GAME_COMPLETE) {
        GameControler::refuseBackKey();
    } else {
        // Cancelling a removal uses up the press, so the quit screen does not open on top of it.
        // In QUIT the press goes on regardless, because the quit screen still has to close.
        const bool wasRemoving = match && match->cancelRemoval();
        if (!wasRemoving || app.gameStates == GameStates::QUIT)
            leaveScreenState(app);
    }
}

void backkey::onBackButton(GameControler& app) {
    if (isSceneActive(scene::OnLineMultiplayer) || isLoginOpen())
        return;
    if (EventManage* menu = EventManage::SharedInstance(); menu && app.gameStates == GameStates::MAINMENU)
        backButtonInMenu(*menu);
    else
        leaveScreenState(app);
}

namespace {

/// What the key and the buttons both do, outside the home screen.
void leaveScreenState(GameControler& app) {
    // A reference, so the assignments below change the state of the game itself.
    GameStates& gameStates = app.gameStates;
    switch (gameStates) {
    case GameStates::INGAME:
        if (const GameManager* match = GameManager::SharedInstance())
            GameManager::showQuitScreen(match->canPlayerExit, true);
        break;
    case GameStates::QUIT:
        GameManager::hideQuitScreen();
        gameStates = GameStates::INGAME;
        break;
    case GameStates::MODE_SCREEN:
        // The menu may be gone, but the click flag and the state are restored either way, or later
        // presses would be routed to this case again.
        if (EventManage* menu = EventManage::SharedInstance()) {
            setActive(menu->modeScreen, false);
            menu->SetMode(1);
        }
        app.isclick = true;
        gameStates = GameStates::MAINMENU;
        break;
    case GameStates::EXIT:
        backkey::hideExitScreen(app);
        break;
    case GameStates::UPDATE_PROFILE_SCREEN:
        GameControler::refuseBackKey();
        break;
    case GameStates::STATIC_SCREEN:
        // The state returns to the menu even when there is no profile object or no static screen
        // to hide.
        gameStates = GameStates::MAINMENU;
        if (const FBholder* profile = FBholder::SharedInstance(); profile && profile->staticScreen)
            setActive(profile->staticScreen, false);
        break;
    default: // The menu answers for its own screens.
        break;
    }
}

} // namespace

// Serves as the last step of a back press in the menu. An open list of more games is closed
// instead, and the state stays as it was, so it takes another press to reach the exit screen.
void backkey::showExitScreen(GameControler& app) {
    if (VXMoreGames::VXMoreGameManger::isOpen()) {
        VXMoreGames::VXMoreGameManger::hide();
        if (EventManage* menu = EventManage::SharedInstance())
            menu->onBackInMainMenu();
        return;
    }
    // Without an exit screen the state must not become EXIT, as the next press would then be spent
    // on closing nothing.
    if (!app.exitScreen)
        return;
    VXAdmobManager::Instance().ShowAdMobBanner(exitBanner, AdPosition::Bottom);
    setActive(app.exitScreen, true);
    VXAdSupportManager::ShowInterstitialAd(VXAdSupportManager::PLACEMENT_GAME_EXIT);
    app.gameStates = GameStates::EXIT;
}

// Undoes showExitScreen: the banner goes, the screen hides, and the state returns to MAINMENU
// whatever it was before.
void backkey::hideExitScreen(GameControler& app) {
    VXAdmobManager::Instance().DestroyBannerAd();
    if (app.exitScreen)
        setActive(app.exitScreen, false);
    app.gameStates = GameStates::MAINMENU;
}
