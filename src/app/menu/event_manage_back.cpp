/*
 * Decides what going back means in each state of the menu. The back key enters at `onBackKey`,
 * which refuses it, passes it on to `BackClick` or resumes a set-up; buttons can call `BackClick`
 * directly. `BackClick` chooses by `gameStates`, so a flow that ends has to set that to
 * `MAINMENU`, or the next press is taken for the old flow. Online flows also have a connection to
 * reset and a real-time service to leave, which `endOnlineFlow` does for most of the ways out.
 */
#include "app/back_key_router.hpp"
#include "app/gates/agrement_script.hpp"
#include "app/menu/event_manage.hpp"
#include "app/profile/fb_holder.hpp"
#include "app_state/countries.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/message_script.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "meta/bonus/video_reward.hpp"
#include "meta/wheel/fortune_wheel_result.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "texts/common.hpp"

namespace {

void leaveRealTimeService() {
    if (PhotonController::IsEnabled() && PhotonController::IsInitialized())
        PhotonController::Disconnect(true, false);
}

void claimVideoReward() {
    if (VideoReward* reward = VideoReward::SharedInstance())
        reward->ClaimedReward();
}

// Goes back one level within the agreement. At its top level the key is refused, so the agreement
// cannot be dismissed this way.
void leaveAgreement() {
    AgrementScript* agreement = AgrementScript::instance();
    if (appState().isagreementotherScreenActive)
        agreement->AgreementBackClick();
    else if (agreement->isInfo)
        agreement->backFromInfo();
    else
        GameControler::refuseBackKey();
}

} // namespace

void EventManage::onBackKey() {
    // While the login screen shows, the key is refused whatever the state is.
    if (!appState().isBackKeyFuctionalityActive() || isShowing(FBholder::SharedInstance()->fbLoginScreen))
        return GameControler::refuseBackKey();

    using enum GameStates;
    switch (appState().gameStates) {
    case SELECT_LOCAL_PLAYER:
    case SELECT_COMPUTER_PLAYER:
    case ONLINE_MULTIPLAYER:
    case WHEEL_SCREEN:
    case AGREEMENT:
        return BackClick();
    // The app state hears the key first, and may have closed the board styles over a set-up.
    case MAINMENU:
        // Unlike `BackClick` in the same state, the key does not open the exit screen from here.
        return resumeSetUp();
    default:
        return;
    }
}

void EventManage::BackClick() {
    using enum GameStates;
    GameControler& state = appState();
    switch (state.gameStates) {
    case MAINMENU:
        buttonClick();
        return backkey::showExitScreen(state);
    case ONLINE_MULTIPLAYER:
        return leaveOnlineFlow();
    case WHEEL_SCREEN:
        return leaveWheel();
    case AGREEMENT:
        return leaveAgreement();
    // The cases that break share the ending below: a click, the banner's removal and the return to
    // `MAINMENU`. The cases that return see to all this themselves.
    case SELECT_LOCAL_PLAYER:
        setActive(OfflineScreen, false);
        break;
    case SELECT_COMPUTER_PLAYER:
        disableAllComputerScreens();
        break;
    case STATIC_SCREEN:
        setActive(FBholder::SharedInstance()->staticScreen, false);
        break;
    default:
        return;
    }
    buttonClick();
    VXAdmobManager::Instance().DestroyBannerAd();
    state.gameStates = MAINMENU;
}

void EventManage::leaveWheel() {
    FortuneWheelResult* wheel = FortuneWheelResult::instance();
    // A spinning wheel cannot be left: the press is dropped without a click sound.
    if (wheel->isSpinning)
        return;
    buttonClick();
    setActive(WheelScreen, false);
    appState().gameStates = GameStates::MAINMENU;
    // A set flag spares the player one interstitial. It is cleared as it is read, so the next time
    // the wheel is left the ad is asked for again.
    if (!std::exchange(appState().isrewardFreespinSeen, false))
        VXAdSupportManager::ShowInterstitialAd(VXAdSupportManager::PLACEMENT_FREE_SPIN);
    if (appState().isMusicOn)
        bgSound->play();
    if (!wheel->isSpinDone)
        wheel->spinButton->setEnabled(true);
}

void EventManage::leaveOnlineFlow() {
    buttonClick();
    VXAdmobManager::Instance().DestroyBannerAd();
    OnlineEntry& entry = onlineEntry();
    // Ends the search but does not return: the checks below still decide which screens close and
    // what state follows.
    if (isShowing(entry.onlinePlayerSearchingScreen)) {
        setActive(entry.onlinePlayerSearchingScreen, false);
        WebSocketController::SharedInstance()->resetConnection("Back click from searching screen.... ");
        leaveRealTimeService();
    }

    if (!appState().isPlayfriends) {
        // An open reward is claimed first, and the state stays as it is. Another press is needed
        // to leave the flow.
        if (isShowing(RewardScreen))
            return claimVideoReward();
        disableAllComputerScreens();
        return endOnlineFlow("BackClick Event 4");
    }
    // With a submitted room or an open confirmation, going back only toggles the confirmation: one
    // press opens it and the next closes it. Nothing is disconnected here.
    if (entry.isSubmited || isShowing(entry.comfirmationScreen))
        return entry.showComfirmationMessage(!isShowing(entry.comfirmationScreen));

    // Read before the friends screens are hidden, so that hiding them cannot change the answer.
    const bool hasRewardToClaim = isShowing(RewardScreen);
    entry.hideFriendsScreens();
    if (!hasRewardToClaim)
        return endOnlineFlow("BackClick Event 3");
    WebSocketController::SharedInstance()->resetConnection("BackClick Event 2");
    // Set before `FriendsPlayer` runs, so that a state chosen there is not overwritten. This path
    // claims the reward and opens the friends entry again, where `endOnlineFlow` would stay in the
    // menu.
    appState().gameStates = GameStates::MAINMENU;
    claimVideoReward();
    entry.FriendsPlayer();
    leaveRealTimeService();
}

// The entry is cancelled before the connection is reset. `reason` is only passed on to that reset
// and does not affect the steps here.
void EventManage::endOnlineFlow(const QString& reason) {
    onlineEntry().cancelOnlineEntry();
    WebSocketController::SharedInstance()->resetConnection(reason);
    appState().gameStates = GameStates::MAINMENU;
    leaveRealTimeService();
    // If the panel for too few coins is open, only that closes; the loading screen and the message
    // popup are left as they are.
    if (isShowing(onlineEntry().notEnoughCoinPanel))
        return onlineEntry().showNotEnoughCoinPanel(false);
    showLoadingScreen(false);
    if (MessageScript* popup = MessageScript::SharedInstance())
        popup->closeMsgPanel();
}

void EventManage::btnYesClick() {
    buttonClick();
    // During the login, `noCountry` is stored before `continueClick` runs, and the request to quit
    // follows in either case.
    if (FBholder* profile = FBholder::SharedInstance(); isShowing(profile->fbLoginScreen)) {
        prefs().setString(pref::countryName, noCountry);
        profile->continueClick();
    }
    world().requestQuit();
}

void EventManage::btnNoClick() {
    buttonClick();
    backkey::hideExitScreen(appState());
}

void EventManage::ShowMsg() {
    buttonClick();
    isMsg = true;
    // Cleared so that the message and the rules are not both marked as open.
    isrule = false;
    setActive(SettingMsgScreen, true);
}

void EventManage::HideMsg() {
    isMsg = false;
    setActive(SettingMsgScreen, false);
    appState().gameStates = GameStates::MAINMENU;
}

void EventManage::hideMyProfileScreen() {
    buttonClick();
    setActiveIfPresent(userProfileScreen, false);
    appState().gameStates = GameStates::MAINMENU;
}
