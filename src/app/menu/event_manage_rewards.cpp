#include "app/app_keys.hpp"
#include "app/menu/event_manage.hpp"
#include "app/profile/fb_holder.hpp"
#include "app/rest/web_services.hpp"
#include "match/app_state/analytics_names.hpp"
#include "match/app_state/game_controler.hpp"
#include "match/app_state/pref_keys.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "meta/bonus/daily_bonus_script.hpp"
#include "meta/bonus/video_reward.hpp"
#include "meta/game_services/google_play_integration.hpp"
#include "meta/wheel/fortune_wheel_result.hpp"
#include "meta/wheel/set_timer_for_spin_wheel.hpp"
#include "texts/menu.hpp"

namespace {

constexpr auto homeOffer = "Free_Coins_Home";
constexpr auto storeOffer = "Free_Coins_Store";

} // namespace

void EventManage::showDailyRewards(bool isShow) {
    setActiveIfPresent(dailyRewardPanel, isShow);
    if (!isShow)
        return VXAdmobManager::Instance().DestroyBannerAd();
    VXAdmobManager::Instance().ShowAdMobBanner("Banner_DailyReward", AdPosition::Bottom);
    if (DailyBonusScript* bonus = DailyBonusScript::instance())
        bonus->InstantiateDailyBonus();
}

void EventManage::closeRewardPanel() {
    showDailyRewards(false);
}

void EventManage::OnClaimPrizeDailyRewards(int day) {
    OnClaimDailyPrize(prefs().getInt(pref::numbered(pref::dailyRewardDay, day - 1)));
}

void EventManage::OnClaimDailyPrize(int coins) {
    appState().UpdateCoin(coins, analytics::Daily_Reward);
}

void EventManage::btnmenuSpeenClick() {
    logTap(analytics::Free_Spin);
    buttonClick();
    FortuneWheelResult* wheel = FortuneWheelResult::instance();
    SetTimerForSpinWheel* timer = SetTimerForSpinWheel::instance();
    if (!wheel || !timer)
        return;

    AgainWheel();
    setActiveIfPresent(wheelResultPanel, false);
    wheel->isSpinActive = true;
    wheel->isSpinning = false;
    timer->CheckGray();
    // An adopted account may have a cool-down, which the timer shows in the next frame.
    if (prefs().getInt(pref::isClickYes) == 1 && WebServices::IfInternetIsConnected()) {
        showLoadingScreen(true);
        world().post(this, [this] { showLoadingScreen(false); });
    }
}

void EventManage::watchAdWheel() {
    setActiveIfPresent(wheelPanel, true);
}

void EventManage::AgainWheel() {
    appState().gameStates = GameStates::WHEEL_SCREEN;
    setActiveIfPresent(WheelScreen, true);
    watchAdWheel();
}

void EventManage::updateHomeOffer() {
    setItemProperty(HomeFreeCoinsButton, "amount", appState().homeAddValue);
    setActive(HomeFreeCoinsButton, VXAdSupportManager::IsVideoAdAvailable(homeOffer) &&
                                       VXAdSupportManager::state().Free_Coins_Home_cap_value > 0);
}

void EventManage::GetFreeCoins(bool isGiveFixedValue) {
    if (!requireConnection())
        return;
    isFixedRateVideo = isGiveFixedValue;
    buttonClick();
    VXAdSupportManager::ShowVideoRewardAd(isGiveFixedValue ? homeOffer : storeOffer);
}

void EventManage::ShowVideoReward(bool isShow) {
    setActiveIfPresent(RewardScreen, isShow);
    const QString text = localised(textkey::RewardedCoins);
    const int amount = isFixedRateVideo ? appState().homeAddValue : appState().addValue;
    if (VideoReward* reward = VideoReward::SharedInstance(); reward && isShow)
        reward->ShowRewardMsg(text.section('/', 0, 0) + QString::number(amount) + text.section('/', 1, 1));
}

void EventManage::showStore() {
    buttonClick();
    setActiveIfPresent(InAppPurchaseScreen, true);
    setActiveIfPresent(GetFreeCoin, VXAdSupportManager::IsVideoAdAvailable(storeOffer) &&
                                        VXAdSupportManager::state().Free_Coins_Store_cap_value > 0);
}

void EventManage::hidePurchaseDeviceBack() {
    leaveOverlay(InAppPurchaseScreen);
}

void EventManage::disableAdsButtons() {
    setActiveIfPresent(GetFreeCoin, false);
}

void EventManage::ShowAddButton() {
    setActiveIfPresent(GetFreeCoin, true);
}

void EventManage::ShowFBlikeReward(bool isShow) {
    setActiveIfPresent(FBRewardScreen, isShow);
}

void EventManage::updateLikeButton() {
    setActive(FacebookLikeButton, !FBholder::IsMinor() && appState().facebookLikeDone != 1);
}

void EventManage::ShowInventoryScreen() {
    buttonClick();
    setActiveIfPresent(InventoyScreen, true);
}

void EventManage::HideInventoryScreen() {
    leaveOverlay(InventoyScreen);
}

void EventManage::leaveOverlay(QQuickItem* screen) {
    buttonClick();
    setActiveIfPresent(screen, false);
    GameControler& state = appState();
    const bool isInFriendsFlow = state.isPlayfriends && state.gameStates == GameStates::ONLINE_MULTIPLAYER;
    if (!isInFriendsFlow && !isShowing(batingScreen))
        state.gameStates = GameStates::MAINMENU;
}

void EventManage::showLeaderBoard() {
    logTap(analytics::Leaderboard);
    buttonClick();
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
