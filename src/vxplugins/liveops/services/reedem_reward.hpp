#pragma once

#include "vxplugins/liveops/services/reedem_reward_data.hpp"

namespace VXPlugins::ReedemRewardAPI {

/// Asks the redeem service what a code grants, and acknowledges a granted reward once.
class ReedemReward {
public:
    using ReedemRewardDelegate = std::function<void(ReedemRewardData)>;

    /// Calls back exactly once. A code that has been collected is answered without the server.
    static void Reedem(const QString& id, ReedemRewardDelegate callback);
};

} // namespace VXPlugins::ReedemRewardAPI
