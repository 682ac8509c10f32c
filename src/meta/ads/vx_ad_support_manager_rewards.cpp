/*
 * Turns the results of ads into rewards. OnAdResult, the default handler, lets through only
 * results that earn one, and ReleaseReward selects the payment by placement. Coins go straight to
 * the player's balance, and open screens are updated only if they exist.
 */
#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/turns/game_manager.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/bonus/daily_bonus_script.hpp"
#include "meta/meta_host.hpp"
#include "meta/wheel/fortune_wheel_result.hpp"

// A video may outlast the screen that asked for it: the coins are paid all the same.

namespace {

void payFreeCoins(bool isHomeOffer) {
    GameControler& app = appState();
    // Paid before the menu is looked at, so a closed menu costs the player nothing. Afterwards
    // only the store's offer is withdrawn; the home offer stays until its views run out.
    app.UpdateCoin(isHomeOffer ? app.homeAddValue : app.addValue,
                   isHomeOffer ? analytics::Rewarded_Ad_Home : analytics::Rewarded_Ad_Store);
    MetaHost& menu = MetaHost::get();
    if (!menu.isMenuUp())
        return;
    menu.showVideoReward();
    if (!isHomeOffer)
        menu.withdrawFreeCoinsOffer(false);
}

/// False when this match's prize has been doubled already.
bool doubleMatchPrize() {
    GameControler& app = appState();
    GameManager* match = GameManager::SharedInstance();
    app.isdoubleupAdsScene = true;
    // Reads and sets the mark in one step: the first result finds false and pays, a second finds
    // true and pays nothing. The match's OnDoubleUp runs in both cases.
    const bool pays = !std::exchange(app.oneTimeDoubleUp, true);
    if (pays)
        app.UpdateCoin(prefs().getInt(app.isOnlineMode() ? pref::priceValue : pref::doublecup),
                       match ? match->rewardSource() : QString());
    if (match)
        match->OnDoubleUp();
    return pays;
}

} // namespace

void VXAdSupportManager::OnAdResult(const AdRequestInfo& info) {
    VXPlugins::AdMediation::adLog("VXAdSupportManagerOnAdResult()->>" + info.ToString());
    if (info.earnsReward())
        ReleaseReward(info);
}

void VXAdSupportManager::ReleaseReward(const AdRequestInfo& info) {
    const QString& placement = info.PlacementKey;
    if (placement == PLACEMENT_FREE_SPIN_WHEEL) {
        // The wheel itself grants the spin, so it must be present and active. This branch ends
        // without the analytics event below.
        if (FortuneWheelResult* wheel = FortuneWheelResult::instance(); wheel && wheel->isActiveAndEnabled())
            wheel->WatchAdSuccess();
        return;
    }
    // The last condition also does work: doubleMatchPrize runs only for the result screen's
    // placement. An unknown placement or a prize already doubled returns before the event is
    // logged.
    if (placement == PLACEMENT_DAILY_REWARDS_DOUBLE)
        DailyBonusScript::OnSuccessDoubleUp();
    else if (placement == PLACEMENT_GET_FREE_COINS_HOME_SCREEN || placement == PLACEMENT_GET_FREE_COINS_STORE)
        payFreeCoins(placement == PLACEMENT_GET_FREE_COINS_HOME_SCREEN);
    else if (placement != PLACEMENT_RESULT_SCREEN_REWARD_DOUBLE || !doubleMatchPrize())
        return;
    FireBaseAnalyticsIntegration::LogFirebaseEvent(analytics::Rewarded_Ad,
                                                   {{analytics::Placement_Name, placement}});
}
