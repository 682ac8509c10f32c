/*
 * Shows the daily bonus card and pays the bonus once. The unpaid amount waits in
 * appState().dailyBonus: a watched video doubles it there, and claiming moves it to the balance.
 */
#include "meta/bonus/daily_bonus_script.hpp"

#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/decorations/coin_collect.hpp"
#include "meta/menu_popups.hpp"
#include "meta/meta_host.hpp"

namespace {

constexpr auto bonusPlacement = VXAdSupportManager::PLACEMENT_DAILY_REWARDS_DOUBLE;

void logDailyReward(const char* method) {
    FireBaseAnalyticsIntegration::LogFirebaseEvent(
        analytics::Daily_Reward, {{analytics::Day_Count, appState().day}, {analytics::Method, method}});
}

void payDailyBonus(bool isDoubled) {
    // Taking the amount leaves 0 behind, so a second call finds nothing and returns before paying
    // or logging.
    const int bonus = std::exchange(appState().dailyBonus, 0);
    if (bonus == 0)
        return;
    appState().UpdateCoin(bonus, isDoubled ? analytics::Daily_Reward_Double : analytics::Daily_Reward);
    CoinCollect::countUp(bonus);
    logDailyReward(analytics::Claim);
}

} // namespace

void DailyBonusScript::InstantiateDailyBonus() {
    showText(txtDay, appState().day);
    setText(txtReward, appState().dailyBonus);
    setActive(doubleUpButton, !bDoubleUp && VXAdSupportManager::IsVideoAdAvailable(bonusPlacement));
}

void DailyBonusScript::DoubleUpCoinsWin() {
    MetaHost::get().playClick();
    // Without a handler, the result comes back through OnAdResult and ReleaseReward to
    // OnSuccessDoubleUp.
    if (isOnlineOrComplain())
        VXAdSupportManager::ShowVideoRewardAd(bonusPlacement);
}

void DailyBonusScript::OnSuccessDoubleUp() {
    int& bonus = appState().dailyBonus;
    // A bonus of 50 becomes 100 and a negative one becomes 0. Clamping to half the maximum keeps
    // the doubling from overflowing.
    bonus = 2 * std::clamp(bonus, 0, std::numeric_limits<int>::max() / 2);
    logDailyReward(analytics::DoubleUp);
    DailyBonusScript* card = instance();
    // With the card gone nobody can press claim, so the doubled bonus is paid immediately.
    if (!card || !card->isActiveAndEnabled())
        return payDailyBonus(true);
    card->bDoubleUp = true;
    card->InstantiateDailyBonus();
}

void DailyBonusScript::claimDailyBonus() {
    LogHandller::printNormalText("dailyBonus " + QString::number(appState().dailyBonus) + " day " +
                                 appState().day);
    MetaHost::get().playClick();
    MetaHost::get().closeDailyBonus();
    // The mark picks the analytics source and is cleared for the next bonus.
    payDailyBonus(std::exchange(bDoubleUp, false));
}
