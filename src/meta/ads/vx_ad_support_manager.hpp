#pragma once

#include "engine/scene/behaviour.hpp"
#include "meta/ads/mediation/ad_types.hpp"

/// The game's front for advertisements and, through its start task, the app's boot step.
class VXAdSupportManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using AdRequestInfo = VXPlugins::AdMediation::AdRequestInfo;
    using Handler = VXPlugins::AdMediation::OnAdRequestResult;

    // Rewarded videos
    static constexpr auto PLACEMENT_DAILY_REWARDS_DOUBLE = "Daily_Bonus";
    static constexpr auto PLACEMENT_GET_FREE_COINS_HOME_SCREEN = "Free_Coins_Home";
    static constexpr auto PLACEMENT_GET_FREE_COINS_STORE = "Free_Coins_Store";
    static constexpr auto PLACEMENT_FREE_SPIN_WHEEL = "Free_Spin";
    static constexpr auto PLACEMENT_RESULT_SCREEN_REWARD_DOUBLE = "Result_Screen_Reward_Double";
    // Interstitials
    static constexpr auto PLACEMENT_GAME_EXIT = "Game_Exit";
    static constexpr auto PLACEMENT_RESULT_SCREEN = "Result_Screen";
    static constexpr auto PLACEMENT_FREE_SPIN = "Free_Spin_Exit";

    /// What the boot step reads from the game variables, and the pacing clocks.
    struct State {
        Seconds interstitialDelayTime{};
        Seconds interstitialLaunchDelayTime{};
        Seconds delayBetweenInterstitialandReward{};
        double Ads_On_Consecutive_Launch = 0;
        int RATE_US_SESSION_COUNT = 0;
        int MAX_RECONNECT_COUNT = 3;
        int ENABLE_TESTING_ALGO = 0;
        int Free_Coins_value = 0;

        // Views left today. Each is mirrored in the preference of its own name.
        int Free_Coins_Store_cap_value = 0;
        int Free_Spin_cap_value = 0;
        int Result_Screen_Reward_Double_cap_value = 0;
        int Free_Coins_Home_cap_value = 0;

        // On the game clock; zero for none in this run.
        Seconds appStarttime{};
        Seconds lasttimeadshown{};
        Seconds lasttimeadshownReward{};
    };

    /// The preference that counts launches; the game variable of the same name is their threshold.
    static constexpr auto launchCountKey = "Ads_On_Consecutive_Launch";

    static VXAdSupportManager* SharedInstance() { return World::current().find<VXAdSupportManager>(); }
    static State& state() { return World::current().local<State>(); }

    // Requests: vx_ad_support_manager.cpp. One that the daily views or the pacing refuse calls no handler.

    static bool IsVideoAdAvailable(const QString& placement);
    /// Asks for a preload when there is none.
    static bool IsInterstitialAvailable(const QString& placement);
    static void PreloadVideoRewardAd(const QString& placement, Handler handler = {});
    static void PreloadInterstitialAd(const QString& placement, Handler handler = {});
    /// Spends one of today's views, whatever comes of it. Without a handler the result goes to `OnAdResult`.
    static void ShowVideoRewardAd(const QString& placement, Handler handler = {});
    static void ShowInterstitialAd(const QString& placement, Handler handler = {});
    static void ShowInterstitialAd_Delay(const QString& placement, Seconds delay, Handler handler = {});

    // Rewards: vx_ad_support_manager_rewards.cpp

    static void OnAdResult(const AdRequestInfo& info);
    static void ReleaseReward(const AdRequestInfo& info);

private:
    // The boot step: vx_ad_support_manager_boot.cpp
    void onWake() override;
    void onStart() override { startTask(boot()); }
    Task boot();
};
