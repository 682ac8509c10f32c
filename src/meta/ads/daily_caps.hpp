/*
 * Pairs four ad placements with their counters, so that code can loop over the caps.
 */
#pragma once

#include "meta/ads/vx_ad_support_manager.hpp"

/// A placement with a number of views a day.
struct DailyCap {
    /// The game variable that refills the counter.
    QString variable() const { return QString(placement) + "_cap"; }
    // Built on the variable's name: a placement "x" has variable "x_cap" and key "x_cap_value".
    QString preferenceKey() const { return variable() + "_value"; }

    const char* placement;
    // A pointer to member holds no count itself; reading it takes a State object.
    int VXAdSupportManager::State::*counter;
};

inline constexpr DailyCap dailyCaps[] = {
    {VXAdSupportManager::PLACEMENT_GET_FREE_COINS_STORE,
     &VXAdSupportManager::State::Free_Coins_Store_cap_value},
    {VXAdSupportManager::PLACEMENT_FREE_SPIN_WHEEL, &VXAdSupportManager::State::Free_Spin_cap_value},
    {VXAdSupportManager::PLACEMENT_RESULT_SCREEN_REWARD_DOUBLE,
     &VXAdSupportManager::State::Result_Screen_Reward_Double_cap_value},
    {VXAdSupportManager::PLACEMENT_GET_FREE_COINS_HOME_SCREEN,
     &VXAdSupportManager::State::Free_Coins_Home_cap_value},
};
