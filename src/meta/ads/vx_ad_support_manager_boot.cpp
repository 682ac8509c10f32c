/*
 * Prepares the advertising rules at app start. The boot task waits for the game balancing plugin,
 * copies its variables into State, reconciles the daily counters with the preferences and counts
 * the launch. If there is a GameControler, it then receives the coin amounts, a menu already on
 * screen is refreshed, and InitializeVX is started.
 */
#include "app_state/game_controler.hpp"
#include "engine/parse.hpp"
#include "meta/ads/daily_caps.hpp"
#include "meta/ads/mediation/ad_mediation_manager.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/inventory/inventory_config.hpp"
#include "meta/meta_host.hpp"
#include "meta/share/vx_social_share.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/liveops/variables/game_balancing_plugin.hpp"

namespace {

using AdState = VXAdSupportManager::State;

constexpr auto freeCoinsKey = "Free_Coins_value";
constexpr auto refillDateKey = "todaysdate";

std::optional<int> integerVariable(const QString& name) {
    return parseInt(VXPlugins::PluginsManager::GetVariableValue(name));
}

double decimalVariable(const char* name) {
    const double value = VXPlugins::PluginsManager::GetVariableValue(name).toDouble();
    return std::isfinite(value) ? value : 0;
}

void readBootVariables(AdState& state) {
    state.interstitialDelayTime = Seconds(decimalVariable("INTERSTITIAL_DELAY_SECS"));
    state.interstitialLaunchDelayTime = Seconds(decimalVariable("INTERSTITIAL_LAUNCH_DELAY"));
    state.delayBetweenInterstitialandReward = Seconds(decimalVariable("REWARDED_INTERSTITIAL_DELAY_SECS"));
    state.Ads_On_Consecutive_Launch = decimalVariable("Ads_On_Consecutive_Launch");
    state.RATE_US_SESSION_COUNT = integerVariable("RATE_US_SESSION_COUNT").value_or(3);
    state.MAX_RECONNECT_COUNT = integerVariable("RECONNECT_COUNT").value_or(3);
    state.ENABLE_TESTING_ALGO = integerVariable("ENABLE_TESTING_ALGO").value_or(0);
    // A cap that can't be read becomes 0, which means no views for that placement.
    for (const DailyCap& cap : dailyCaps)
        state.*cap.counter = integerVariable(cap.variable()).value_or(0);
    // An unreadable value leaves the preference alone, so the amount from an earlier run stays in
    // use: boot takes the coins from the preference, not from State.
    if (const auto coins = integerVariable("Free_Coins")) {
        state.Free_Coins_value = *coins;
        prefs().setInt(freeCoinsKey, *coins);
    }
}

// Needs the counters freshly read from the variables. With a cap of 5 and a saved remainder of 2,
// the same day puts 2 back into the counter, while a new day keeps 5 and saves it as the new
// remainder.
void restoreOrRefillDailyCaps(AdState& state, QDate today) {
    const QString todaysDate = today.toString("MM/dd/yyyy") + " 00:00:00";
    const bool isSameDay = prefs().getString(refillDateKey) == todaysDate;
    for (const DailyCap& cap : dailyCaps) {
        if (isSameDay)
            state.*cap.counter = prefs().getInt(cap.preferenceKey());
        else
            prefs().setInt(cap.preferenceKey(), state.*cap.counter);
    }
    prefs().setString(refillDateKey, todaysDate);
}

/// The splash does not wait for a slow server, so the menu may have made do with the shipped files and no
/// views.
void catchUpWithMenu() {
    using namespace VXPlugins::AdMediation;
    if (!MetaHost::get().isMenuUp())
        return;
    InventoryConfig::instance().ReadDataFromPlugin();
    AdMediationManager::InitializeVXAdMediationPlugin();
    AdMediationManager::OnAdAvailabilityChange()(
        AdType::AD_REWARD_VIDEO,
        VXAdSupportManager::IsVideoAdAvailable(VXAdSupportManager::PLACEMENT_GET_FREE_COINS_HOME_SCREEN));
}

} // namespace

// The manager that the world finds stays through scene loads; a further one disables and destroys
// itself.
void VXAdSupportManager::onWake() {
    if (SharedInstance() == this)
        return surviveSceneLoads();
    setEnabled(false);
    destroy();
}

Task VXAdSupportManager::boot() {
    // The flag is shared because the callback may run after this function has suspended, and it
    // must not depend on the task's own lifetime.
    const auto isReady = std::make_shared<bool>(false);
    VXPlugins::GameBalancing::GameBalancingPlugin::Initialize(
        "English", false, [isReady] { *isReady = true; }, false);
    while (!*isReady)
        co_await waitRealTime(100ms);

    VXSocialShare::Initialize();
    // The launch delay of interstitials is counted from here, after the wait for the plugin.
    state().appStarttime = world().gameTime();
    state().lasttimeadshown = state().lasttimeadshownReward = {};
    readBootVariables(state());
    // Must follow readBootVariables, which would otherwise overwrite the restored remainders with
    // the full caps.
    restoreOrRefillDailyCaps(state(), world().localTime().date());
    // The current launch is included in the count that isInterstitialDue compares.
    prefs().setInt(launchCountKey, prefs().getInt(launchCountKey) + 1);

    if (GameControler* app = GameControler::SharedInstance()) {
        app->addValue = app->homeAddValue = prefs().getInt(freeCoinsKey);
        catchUpWithMenu();
        startTask(app->InitializeVX());
    }
}
