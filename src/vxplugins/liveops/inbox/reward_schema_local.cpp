/*
 * Adds, deletes and merges the rewards that the game gives itself, which are kept as one array of
 * records in a file. A change to single rewards reads the whole array, alters it in memory and
 * writes it back. The file's path is shared state that Initialize sets, so it has to run first.
 * AddLocalRewardsToRewardList leads from the file to the list on show, both after a fetch and on a
 * local refresh.
 */
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/liveops/inbox/reward_schema.hpp"
#include "vxplugins/liveops/inbox/vx_local_reward_temp.hpp"

namespace VXPlugins::InboxSystem {

using namespace Utilities;

namespace {

// Gives the end iterator when no record has the id; a record without a readable id does not match.
// The iterator points into `records` and must not be used after that array changes.
Json::const_iterator findRecord(const Json& records, qint64 rewardId) {
    return std::find_if(records.begin(), records.end(), [=](const Json& record) {
        return asInt64(member(record, Reward::KEY_REWARD_ID)) == rewardId;
    });
}

} // namespace

void RewardSchema::AddLocalRewardDataToSystem(qint64 currentTimeInMillis, const RewardList& rewards) {
    Json records = VXLocalReward_Temp::ReadSavedLocalRewardData(self().pathLocalRewardData);
    for (const auto& reward : rewards) {
        // An id is the time of adding, moved on past every id that is taken.
        qint64& id = self().lastLocalId;
        // Makes ids differ even within one millisecond: if the last id was 1000 and the clock
        // still says 1000, the next is 1001. `id` is a reference, so `lastLocalId` moves along
        // with it.
        id = std::max(Util::GetMilliSeconds(), id + 1);
        // `lastLocalId` starts at 0 and is not saved, so ids from earlier runs can only be found
        // in the file's records.
        while (findRecord(records, id) != records.cend())
            ++id;
        // The caller's list shares these objects, so the caller can read the new id from its own
        // reward afterwards.
        reward->rewardId = id;
        reward->isLocal = true;
        reward->CheckRewardValidity(currentTimeInMillis);
        records.push_back(reward->ToDictionary());
    }
    VXLocalReward_Temp::SaveLocalRewardDataToDisk(records, self().pathLocalRewardData);
}

void RewardSchema::DeleteLocalRewardDataFromSystem(qint64 rewardId) {
    Json records = VXLocalReward_Temp::ReadSavedLocalRewardData(self().pathLocalRewardData);
    if (records.empty()) {
        VXPluginsLogs::Log("DeleteLocalRewardDataFromSystem->>Local reward List is Empty");
    } else if (const auto found = findRecord(records, rewardId); found != records.cend()) {
        // The position is worked out before the erase, which makes `found` invalid.
        VXPluginsLogs::Log(QString("DeleteLocalRewardDataFromSystem->>Find reward id %1 at %2")
                               .arg(rewardId)
                               .arg(found - records.cbegin()));
        records.erase(found);
        VXLocalReward_Temp::SaveLocalRewardDataToDisk(records, self().pathLocalRewardData);
    }
}

void RewardSchema::DeleteLocalRewardData() {
    VXPluginsLogs::Log("Inbox_LocalData Deleted Status: " +
                       boolText(Util::DeleteFile(self().pathLocalRewardData)));
}

void RewardSchema::CopyOldLocalRewardDataIfExist() {
    const QString oldPath =
        VXEngineManager::formerDataFolder() + '/' + VXLocalReward_Temp::filePathInDataFolder;
    VXPluginsLogs::Log("Old reward data file Path: " + oldPath);
    VXPluginsLogs::Log(Util::CopyFile(oldPath, self().pathLocalRewardData)
                           ? "Old Reward data file Copied Successfully"
                           : "Nol Old reward data file exists");
}

void RewardSchema::AddLocalRewardsToRewardList(RewardList& list, qint64 time) {
    const RewardList local = VXLocalReward_Temp::ReadLocalRewardList(self().pathLocalRewardData, time);
    VXPluginsLogs::Log(local.empty() ? "AddLocalRewardsToRewardList->>localrewardList is Null"
                                     : "Local Count: " + QString::number(local.size()));
    for (const auto& reward : local) {
        // What is already in the list wins over a local reward with the same id. As `list` grows
        // in this loop, a second local reward with an id just added is skipped too.
        const bool isListed = std::ranges::count(list, reward->rewardId, &Reward::rewardId) > 0;
        reward->CheckRewardValidity(time);
        const bool isCollected = reward->IsRewardCollected();
        VXPluginsLogs::Log("IsRewardAlreadyExist: " + boolText(isListed) +
                           ", Is Reward Collected: " + boolText(isCollected));
        VXPluginsLogs::Log((isListed || isCollected ? "Local reward Already Exist in list: "
                                                    : "Adding Local reward to list: ") +
                           QString::number(reward->rewardId));
        if (!isListed && !isCollected)
            list.push_back(reward);
    }
}

} // namespace VXPlugins::InboxSystem
