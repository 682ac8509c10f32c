/*
 * Reads, writes and cleans up the encrypted file of local rewards. Reading decrypts and parses the
 * file into an array of records, from which ReadLocalRewardList makes reward objects; saving turns
 * a whole array back into encrypted text. The clean-up runs through both directions: it reads the
 * rewards, drops the finished ones and saves the rest.
 */
#include "vxplugins/liveops/inbox/vx_local_reward_temp.hpp"

#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/vx_plugins_manager.hpp"

namespace VXPlugins {

using namespace Utilities;
using InboxSystem::Reward;
using InboxSystem::RewardList;

namespace {

void logNoRewards(const QString& line, bool isImportant) {
    if (isImportant)
        VXPluginsLogs::LogImportant(line);
    else
        VXPluginsLogs::Log(line);
}

} // namespace

void VXLocalReward_Temp::DeleteInboxCollectedData() {
    VXPluginsManager::InitializeUtilClasses();
    const QString path = Util::CombinePersistancePath(filePathInDataFolder);
    if (!Util::IsFileExist(path))
        return VXPluginsLogs::LogImportant(
            "VXLocalReward_Temp()->>Local Reward List file is not exist, FilePath: " + path);

    const QString countLabel = "VXLocalReward_Temp()->>Local Reward List Count to save not collected: ";
    RewardList rewards = ReadLocalRewardList(path, Util::GetMilliSeconds(), true);
    // An unreadable file also gives an empty list here. Returning now keeps it from being
    // overwritten with an empty array.
    if (rewards.empty())
        return VXPluginsLogs::LogImportant(countLabel + '0');
    // Both conditions must hold, so a reward that was visited but not collected stays. If none is
    // left, an empty array is saved.
    std::erase_if(
        rewards, [](const auto& reward) { return reward->IsRewardVisited() && reward->IsRewardCollected(); });
    VXPluginsLogs::Log(countLabel + QString::number(rewards.size()));
    SaveNonCollectedLocalRewards(rewards, path);
}

void VXLocalReward_Temp::SaveNonCollectedLocalRewards(const RewardList& rewards, const QString& filePath) {
    Json records = Json::array();
    for (const auto& reward : rewards) {
        reward->IsRewardVisited();
        records.push_back(reward->ToDictionary());
        // Replaces just these three values in the record; the others stay as ToDictionary gave
        // them.
        records.back().update(
            {{"isActive", true}, {Reward::KEY_SUFFIX_IS_COLLECTED, false}, {"isLocal", true}});
    }
    SaveLocalRewardDataToDisk(records, filePath);
}

Json VXLocalReward_Temp::ReadSavedLocalRewardData(const QString& filePath, bool isCleanUp) {
    const QString sealed = Util::ReadFile(filePath);
    if (sealed.isEmpty()) {
        logNoRewards("ReadSavedLocalRewardData->>Local Reward data is null", isCleanUp);
        return Json::array();
    }
    const QString text = CryptoUtil::DecryptData(sealed);
    VXPluginsLogs::SaveServerResponse("Inbox_LocalData", text);
    const Json records = parseJson(text).value_or(Json());
    // Anything but an array, such as null after a failed parse, becomes an empty array, so callers
    // can loop over the result or append to it without a check.
    return records.is_array() ? records : Json::array();
}

RewardList VXLocalReward_Temp::ReadLocalRewardList(const QString& filePath, qint64 currentTimeInMillis,
                                                   bool isCleanUp) {
    RewardList rewards;
    // The rewards are new objects built from the records. A change to one reaches the file only
    // through a later save.
    for (const Json& record : ReadSavedLocalRewardData(filePath, isCleanUp))
        rewards.push_back(std::make_shared<Reward>(record, currentTimeInMillis));
    if (rewards.empty())
        logNoRewards("ReadLocalRewardList->>Local Reward Array is null", isCleanUp);
    return rewards;
}

void VXLocalReward_Temp::SaveLocalRewardDataToDisk(const Json& records, const QString& filePath) {
    // When encryption yields nothing, the write is skipped and the file keeps its former contents.
    if (const QString sealed = CryptoUtil::EncryptData(writeJson(records)); !sealed.isEmpty())
        Util::WriteFile(filePath, sealed, false);
}

} // namespace VXPlugins
