#pragma once

#include "vxplugins/liveops/inbox/reward_schema.hpp"

namespace VXPlugins::InboxSystem {

/// What a game's inbox screen calls, once `PluginsManager::InitializeVXInboxSystem` has answered.
class InboxSystem {
public:
    /// Gets the inbox's own list, not a copy.
    using OnRewardListDownload = std::function<void(RewardList*)>;

    /// Drops what has been collected or has expired. Gives null in place of an empty list.
    static void GetRewardList(const OnRewardListDownload& callback, bool shouldAssignImages,
                              qint64 currentTimeInMillis);
    /// Drops the server's rewards from the list.
    static void RefreshLocalInboxItems(const OnRewardListDownload& callback, bool shouldAssignImages,
                                       qint64 currentTimeInMillis);
    static void CollectAllRewards() { RewardSchema::CollectAllRewards(); }
    static int GetNewRewardCount() { return RewardSchema::GetNewRewardCount(); }
    static void PushLocalRewardData(const std::shared_ptr<Reward>& rewardData, qint64 currentTimeInMillis) {
        RewardSchema::AddLocalRewardDataToSystem(orNow(currentTimeInMillis), {rewardData});
    }
    static void DeleteLocalRewardData() { RewardSchema::DeleteLocalRewardData(); }
    static void DestroyRewardListImages() { RewardSchema::DestroyRewardListImages(); }
    /// Forgets which rewards were collected, visited or new.
    static void DeleteInboxPrefData();
};

} // namespace VXPlugins::InboxSystem
