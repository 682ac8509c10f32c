#pragma once

#include "engine/scene/behaviour.hpp"

/// The game's front for advertisements and, through its start task, the app's boot step.
class VXAdSupportManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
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

    static bool IsVideoAdAvailable(const QString& /*placement*/) { return false; }
    static void ShowVideoRewardAd(const QString& /*placement*/) {}
    static void ShowInterstitialAd(const QString& /*placement*/) {}

private:
    // The boot step: vx_ad_support_manager_boot.cpp
    void onWake() override;
    void onStart() override { startTask(boot()); }
    Task boot();
};
