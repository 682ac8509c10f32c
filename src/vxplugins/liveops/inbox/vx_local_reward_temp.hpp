#pragma once

#include "vxplugins/liveops/inbox/reward.hpp"

namespace VXPlugins {

/// The file of the rewards that the game gave itself, and its clean-up at every start.
class VXLocalReward_Temp {
public:
    /// Below the framework's data folder.
    static constexpr auto filePathInDataFolder = "InboxSystem/LocalDeveloperRelatedData.vx";

    /// Drops the rewards that are both visited and collected. An unreadable file stays as it is.
    static void DeleteInboxCollectedData();
    static void SaveNonCollectedLocalRewards(const InboxSystem::RewardList& rewards, const QString& filePath);

    /// Empty when the file is missing or unreadable, which the clean-up logs as important.
    static Json ReadSavedLocalRewardData(const QString& filePath, bool isCleanUp = false);
    static InboxSystem::RewardList ReadLocalRewardList(const QString& filePath, qint64 currentTimeInMillis,
                                                       bool isCleanUp = false);
    static void SaveLocalRewardDataToDisk(const Json& records, const QString& filePath);
};

} // namespace VXPlugins
