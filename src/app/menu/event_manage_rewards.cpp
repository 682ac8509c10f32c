/*
 * Runs the menu's ways to coins and rewards: the daily bonus, the spin wheel, rewarded videos, the
 * store and the like reward, along with the inventory, leaderboard and achievements. Each screen
 * is an item switched on or off, while appState().gameStates records which one is current, so the
 * two have to change together. A rewarded video spans two calls: GetFreeCoins remembers which
 * offer was taken and ShowVideoReward later picks the amount by it. The store and the inventory
 * close through leaveOverlay, which decides whether the state returns to the main menu.
 */
#include "app/menu/event_manage.hpp"
#include "app/profile/fb_holder.hpp"
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "meta/bonus/daily_bonus_script.hpp"
#include "meta/bonus/video_reward.hpp"
#include "meta/game_services/google_play_integration.hpp"
#include "meta/wheel/set_timer_for_spin_wheel.hpp"
#include "online/lobby/online_entry.hpp"
#include "rest/web_services.hpp"
#include "texts/menu.hpp"
#include "texts/rewards.hpp"

namespace {

constexpr auto homeOffer = VXAdSupportManager::PLACEMENT_GET_FREE_COINS_HOME_SCREEN;
constexpr auto storeOffer = VXAdSupportManager::PLACEMENT_GET_FREE_COINS_STORE;

} // namespace

// The banner lives as long as the panel: opening requests it, closing destroys it.
void EventManage::showDailyRewards(bool isShow) {
    setActive(dailyRewardPanel, isShow);
    if (!isShow)
        return VXAdmobManager::Instance().DestroyBannerAd();
    VXAdmobManager::Instance().ShowAdMobBanner("Banner_DailyReward", AdPosition::Bottom);
    DailyBonusScript::instance()->InstantiateDailyBonus();
}

void EventManage::closeRewardPanel() {
    showDailyRewards(false);
}

void EventManage::OnClaimPrizeDailyRewards(int day) {
    // Days count from 1 but the stored prizes from 0, so day 1 reads the entry numbered 0 and day
    // 7 the one numbered 6.
    OnClaimDailyPrize(prefs().getInt(pref::numbered(pref::dailyRewardDay, day - 1)));
}

void EventManage::OnClaimDailyPrize(int coins) {
    appState().UpdateCoin(coins, analytics::Daily_Reward);
}

void EventManage::btnmenuSpeenClick() {
    logTap(analytics::Free_Spin);
    buttonClick();
    // Sets the wheel's state and shows its screen before the result panel of an earlier spin is
    // hidden.
    AgainWheel();
    setActive(wheelResultPanel, false);
    SetTimerForSpinWheel::instance()->CheckGray();
    // An adopted account may have a cool-down, which the timer shows in the next frame.
    if (prefs().getInt(pref::isClickYes) == 1 && WebServices::IfInternetIsConnected()) {
        showLoadingScreen(true);
        world().post(this, [this] { showLoadingScreen(false); });
    }
}

void EventManage::watchAdWheel() {
    setActive(wheelPanel, true);
}

void EventManage::AgainWheel() {
    appState().gameStates = GameStates::WHEEL_SCREEN;
    setActive(WheelScreen, true);
    watchAdWheel();
}

void EventManage::updateHomeOffer() {
    // The amount is set even when the button ends up hidden. The button needs both an available
    // video and a cap value above zero.
    setItemProperty(HomeFreeCoinsButton, "amount", appState().homeAddValue);
    setActive(HomeFreeCoinsButton, VXAdSupportManager::IsVideoAdAvailable(homeOffer) &&
                                       VXAdSupportManager::state().Free_Coins_Home_cap_value > 0);
}

void EventManage::GetFreeCoins(bool isGiveFixedValue) {
    if (!requireConnection())
        return;
    // Has to be kept until the video is over, since ShowVideoReward reads it to choose between
    // homeAddValue and addValue.
    isFixedRateVideo = isGiveFixedValue;
    buttonClick();
    VXAdSupportManager::ShowVideoRewardAd(isGiveFixedValue ? homeOffer : storeOffer);
}

void EventManage::ShowVideoReward(bool isShow) {
    setActive(RewardScreen, isShow);
    // The text is split at its slash and the amount goes between the parts: "You get / coins" with
    // 50 becomes "You get 50 coins". Without a slash the amount ends up at the end; anything after
    // a second slash is dropped.
    const QString text = localised(textkey::RewardedCoins);
    const int amount = isFixedRateVideo ? appState().homeAddValue : appState().addValue;
    if (VideoReward* reward = VideoReward::SharedInstance(); reward && isShow)
        reward->ShowRewardMsg(text.section('/', 0, 0) + QString::number(amount) + text.section('/', 1, 1));
}

void EventManage::showStore() {
    buttonClick();
    setActive(InAppPurchaseScreen, true);
    setItemProperty(GetFreeCoin, "amount", appState().addValue);
    // Uses the same test as the guard in earnFromStore, so change both together.
    setItemProperty(storeDailyWay, "acts", appState().dailyBonus > 0);
    setActive(GetFreeCoin, VXAdSupportManager::IsVideoAdAvailable(storeOffer) &&
                               VXAdSupportManager::state().Free_Coins_Store_cap_value > 0);
}

void EventManage::hidePurchaseDeviceBack() {
    leaveOverlay(InAppPurchaseScreen);
}

void EventManage::earnFromStore(StoreWay way) {
    if (way == DailyBonus && appState().dailyBonus <= 0)
        return;
    // The screen that opens clicks.
    setActive(InAppPurchaseScreen, false);
    // Must come before the switch: the wheel sets its own state, which a later assignment would
    // overwrite.
    appState().gameStates = GameStates::MAINMENU;
    switch (way) {
    case Wheel:
        return btnmenuSpeenClick();
    case DailyBonus:
        buttonClick();
        return showDailyRewards(true);
    case OnlineTables:
        return onlineEntry().OnlinePlayer();
    }
}

void EventManage::disableAdsButtons() {
    setActiveIfPresent(GetFreeCoin, false);
}

void EventManage::ShowAddButton() {
    setActiveIfPresent(GetFreeCoin, true);
}

void EventManage::ShowFBlikeReward(bool isShow) {
    setActive(FBRewardScreen, isShow);
    VideoReward::SharedInstance()->ShowFBlikeRewardMsg(
        localised(textkey::likeMessage).arg(appState().addValue));
}

void EventManage::updateLikeButton() {
    setActive(FacebookLikeButton, !FBholder::IsMinor() && appState().facebookLikeDone != 1);
}

void EventManage::ShowInventoryScreen() {
    buttonClick();
    setActive(InventoyScreen, true);
}

void EventManage::HideInventoryScreen() {
    leaveOverlay(InventoyScreen);
}

// Leaves the state alone while a friends' match is being set up online or the bating screen is
// showing, because the overlay was opened on top of them. Otherwise the main menu becomes current
// again.
void EventManage::leaveOverlay(QQuickItem* screen) {
    buttonClick();
    setActive(screen, false);
    GameControler& state = appState();
    const bool isInFriendsFlow = state.isPlayfriends && state.gameStates == GameStates::ONLINE_MULTIPLAYER;
    if (!isInFriendsFlow && !isShowing(onlineEntry().batingScreen))
        state.gameStates = GameStates::MAINMENU;
}

void EventManage::showLeaderBoard() {
    logTap(analytics::Leaderboard);
    buttonClick();
    // The connection is checked at the tap and not again when the half second is over.
    if (requireConnection())
        invoke("waitshowLeaderboardComputer", 500ms,
               [] { GooglePlayIntegration::SharedInstance()->showLeaderboardComputer(); });
}

void EventManage::showAchievements() {
    buttonClick();
    if (requireConnection())
        invoke("waitshowAchievements", 500ms,
               [] { GooglePlayIntegration::SharedInstance()->showAchievements(); });
}
