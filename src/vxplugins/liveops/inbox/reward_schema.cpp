/*
 * Keeps the inbox's current list of rewards and the record of which ids were collected. A list on
 * its way to the game passes through setFinalRewardList, which drops the collected and the
 * expired, sorts the rest, stores them in the shared `finalRewardList` and starts the picture
 * downloads; PrepareFinalRewardList also writes an encrypted snapshot. The order comes from
 * `sortBy`, which is filled when a server answer is read. Collected ids live apart from the list,
 * in one player pref, so they outlast it.
 */
#include "vxplugins/liveops/inbox/reward_schema.hpp"

#include "platform/system/console_log.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::InboxSystem {

using namespace Utilities;

namespace {

constexpr auto collectedIdsKey = "CollectedRewardListId";

// Undoes the join in storeCollectedIds: "7, 9" loses its space and splits into "7" and "9". Empty
// text gives an empty list and not one empty id, because empty parts are skipped.
QStringList collectedIds() {
    return VXPlayerPref::GetString(collectedIdsKey).remove(' ').split(',', Qt::SkipEmptyParts);
}

void storeCollectedIds(const QStringList& ids) {
    consoleLog("Pref: Collected Rewrd string : " + ids.join(", "));
    VXPlayerPref::SetString(collectedIdsKey, ids.join(", "));
}

void DownloadIcons(const RewardList& list, bool shouldAssignImages) {
    VXPluginsLogs::Log("DownloadIcons called !!");
    if (!Util::IsNetworkAvailable()) {
        VXPluginsLogs::Log("Network not available!!");
        return;
    }
    // A picture that is already loaded is skipped, so preparing the same list again asks only for
    // what is still missing.
    for (const auto& reward : list)
        for (const Reward::Picture picture : {Reward::RewardImage, Reward::NpcIcon}) {
            if (!reward->textures[picture].isNull())
                continue;
            const QString subject = (picture == Reward::RewardImage ? "Reward" : "Message") +
                                    (" icon for Reward Id: " + QString::number(reward->rewardId));
            VXPluginsLogs::Log("Downloading " + subject);
            VXEngineManager::StartTask(Reward::DownloadImage(reward, picture, shouldAssignImages));
            VXPluginsLogs::Log("Downloading Complete for " + subject);
        }
}

void saveSnapshot(const RewardList& list, const QString& path) {
    Json texts = Json::array();
    for (const auto& reward : list) {
        VXPluginsLogs::Log("Reward Saving : " + reward->ToJsonString());
        // Each element is a reward's JSON as a string, not a nested object, so a reader of the
        // snapshot has to parse the array first and then each element.
        texts.push_back(reward->ToJsonString());
    }
    VXPluginsLogs::Log("Reward List : Saved");
    VXPluginsLogs::SaveServerResponse("InboxRewardList", writeJson(texts));
    VXPluginsLogs::Log("File Saved : " +
                       boolText(Util::WriteFile(path, CryptoUtil::EncryptData(writeJson(texts)), false)));
}

} // namespace

void RewardSchema::setFinalRewardList(RewardList list, bool shouldAssignImages, qint64 time) {
    VXPluginsLogs::Log("PrepareFinalRewardList called !!");
    VXPluginsLogs::Log("GetCollectedRewardList Called !!");
    // The collected go first, so this count includes rewards that are collected and expired as
    // well.
    const auto collected =
        std::erase_if(list, [](const auto& reward) { return reward->IsRewardCollected(); });
    VXPluginsLogs::Log("CollectedRewardList Count : " + QString::number(collected));
    std::erase_if(list, [time](const auto& reward) { return reward->IsRewardExpired(time); });
    SortRewardList(list);
    // The stored list and `list` share the same reward objects, so pictures that the downloads
    // below put into a reward also show up in `finalRewardList`.
    self().finalRewardList = list;
    if (!list.empty())
        DownloadIcons(list, shouldAssignImages);
}

void RewardSchema::PrepareFinalRewardList(RewardList list, bool shouldAssignImages, qint64 time) {
    setFinalRewardList(std::move(list), shouldAssignImages, time);
    if (!self().finalRewardList.empty())
        saveSnapshot(self().finalRewardList, self().folderInboxSystemData + "InboxSystem_Reward.txt");
}

// Newest first for "create_ts", but smallest value first for "expire_ts" and "priority". The sorts
// are stable: priorities 2, 1, 2 become 1, 2, 2 with the two equal rewards in their former order.
// Any other value of `sortBy` leaves the list as it was.
void RewardSchema::SortRewardList(RewardList& list) {
    const QString& order = self().sortBy;
    VXPluginsLogs::Log("Sort By: " + order);
    if (order == "create_ts")
        std::ranges::stable_sort(list, std::greater(), &Reward::createdTimeStamp);
    else if (order == "expire_ts")
        std::ranges::stable_sort(list, {}, &Reward::expiredTimeStamp);
    else if (order == "priority")
        std::ranges::stable_sort(list, {}, &Reward::priority);
}

RewardList& RewardSchema::GetRewardList(bool shouldAssignImages, qint64 currentTimeInMillis) {
    VXPluginsLogs::Log("GetRewardList Called !!");
    // The list is passed by value, so the filters work on a copy and the member is replaced only
    // when that copy is ready. A reference returned earlier stays valid but then shows the new
    // contents.
    PrepareFinalRewardList(self().finalRewardList, shouldAssignImages, currentTimeInMillis);
    return self().finalRewardList;
}

RewardList& RewardSchema::RefreshLocalInboxItems(bool shouldAssignImages, qint64 currentTimeInMillis) {
    RewardList list;
    AddLocalRewardsToRewardList(list, currentTimeInMillis);
    PrepareFinalRewardList(list, shouldAssignImages, currentTimeInMillis);
    return self().finalRewardList;
}

// Sorts again but does not filter: a reward that was collected or ran out since the last
// preparation is still in this list.
const RewardList& RewardSchema::GetVisitedRewardList() {
    SortRewardList(self().finalRewardList);
    return self().finalRewardList;
}

// Sets the flag only. The rewards stay in the list until the next preparation filters them out.
void RewardSchema::CollectAllRewards() {
    for (const auto& reward : self().finalRewardList)
        reward->SetIsRewardCollected(true);
}

int RewardSchema::GetNewRewardCount() {
    const auto count =
        static_cast<int>(std::ranges::count_if(self().finalRewardList, &Reward::GetRewardNewStatus));
    VXPluginsLogs::Log("New Reward Count : " + QString::number(count));
    return count;
}

// Clears the pictures but keeps the rewards. The emptied textures count as missing, so the next
// preparation downloads them again.
void RewardSchema::DestroyRewardListImages() {
    for (const auto& reward : self().finalRewardList)
        reward->textures = {};
    VXPluginsLogs::Log(self().finalRewardList.empty()
                           ? "DestroyRewardListImages()->> No reward to destroy"
                           : "Successfully Deleted Reward Images from Reward List");
}

void RewardSchema::SaveCollectedRewardIdToPrefs(qint64 rewardId) {
    storeCollectedIds(collectedIds() << QString::number(rewardId));
}

// The collected flag of an expired reward stays, so that it cannot be collected again.
void RewardSchema::RemoveExpiredAndCollectedRewards(qint64 time) {
    consoleLog("CurrentTime in MilliSeconds : " + QString::number(time));
    // Works on a copy of the ids; the pref changes only at the end.
    QStringList ids = collectedIds();
    const auto removed = ids.removeIf([time](const QString& id) {
        const qint64 expiry = Reward::GetExpireTimeForReward(id.toLongLong());
        VXPluginsLogs::Log("Expire Time : " + QString::number(expiry));
        // A reward whose expiry equals the current time already counts as expired.
        const bool isExpired = expiry <= time;
        if (isExpired) {
            VXPlayerPref::DeleteKey(id + Reward::KEY_COLLECTED_EXPIRED_TIME_STAMP);
            VXPlayerPref::DeleteKey(id + Reward::KEY_SUFFIX_IS_NEW);
        }
        VXPluginsLogs::LogImportant(" : Collected Reward : " + id +
                                    (isExpired ? " Expired and Removed !!" : " Not Expired or Removed !!"));
        return isExpired;
    });
    // The pref is rewritten only if an id was dropped.
    if (removed > 0)
        storeCollectedIds(ids);
}

} // namespace VXPlugins::InboxSystem
