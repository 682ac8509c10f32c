/*
 * Builds a reward from its JSON record, tracks whether it is visited, collected, new, active or
 * expired, and looks after its pictures on the device. The fields are read before the validity
 * check, because the stored flags are found by reward id. Flags are kept as "yes" or "no" under
 * that id plus a suffix, and for a server's reward the visited and collected ones go to the cloud
 * store too. Collecting or expiring a reward also cleans up its pictures and can remove its local
 * record through `RewardSchema`.
 */
#include "vxplugins/liveops/inbox/reward.hpp"

#include "engine/parse.hpp"
#include "platform/system/image_codec.hpp"
#include "vxplugins/core/storage/plugins_cloud_pref.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/network_util.hpp"
#include "vxplugins/liveops/inbox/reward_schema.hpp"

namespace VXPlugins::InboxSystem {

using namespace Utilities;

namespace {

void logMillis(const char* label, qint64 millis) {
    VXPluginsLogs::Log(label + QString::number(millis));
}

} // namespace

qint64 orNow(qint64 timeInMillis) {
    return timeInMillis > 0 ? timeInMillis : Util::GetMilliSeconds();
}

Reward::Reward(const Json& rewardDictionary, qint64 currentTimeInMillis) {
    if (!rewardDictionary.is_object()) {
        VXPluginsLogs::Log("Empty Dictionary to Create Json");
    } else if (!readRecord(rewardDictionary)) {
        VXPluginsLogs::Log("VX_Inbox_System : Error in create Reward Object : A number has the wrong kind");
    } else {
        CheckRewardValidity(orNow(currentTimeInMillis));
        // The name and description mark line breaks with "[br]"; `rewardData` is left as it came.
        description.replace("[br]", "\n");
        rewardName.replace("[br]", "\n");
    }
}

bool Reward::readRecord(const Json& record) {
    const auto text = [&](const char* key) { return Util::GetStringFromJson(record, key); };
    // Keeps the field's present value when the number could not be read, and reports whether it
    // could.
    const auto take = [](const auto& number, auto& field) {
        field = number.value_or(field);
        return number.has_value();
    };
    // A missing id becomes -1 through the default text, while text that is no number becomes 0.
    rewardId = parseInt64(Util::GetStringFromJson(record, KEY_REWARD_ID, "-1")).value_or(0);
    rewardName = text("rwd_name");
    rewardData = text("rwd_data");
    description = text("description");
    rwdUrl = text("rwd_img_url");
    rwdImgName = text("rwd_img");
    npc_name = text("npc");
    npc_icon_url = text("npc_icon_url");
    npc_icon = text("npc_icon");
    // Evaluation stops at the first bad number: a bad priority leaves both time stamps at -1 and
    // `isLocal` false.
    if (!take(Util::GetIntFromJson(record, "priority", 0), priority) ||
        !take(Util::GetLongFromJson(record, "create_ts", -1), createdTimeStamp) ||
        !take(Util::GetLongFromJson(record, "expire_ts", -1), expiredTimeStamp))
        return false;
    isLocal = Util::GetBoolFromJson(record, "isLocal", false);
    UniqueIdForDev = text("uniqueIdForDev");
    return true;
}

// Remaining time and the visited, active and collected states are written here but not taken back
// by `readRecord`; a loaded reward gets them from the stores and the validity check.
Json Reward::ToDictionary() const {
    return {{KEY_REWARD_ID, rewardId},
            {"rwd_name", rewardName},
            {"rwd_data", rewardData},
            {"description", description},
            {"rwd_img_url", rwdUrl},
            {"npc", npc_name},
            {"npc_icon_url", npc_icon_url},
            {"priority", priority},
            {"create_ts", createdTimeStamp},
            {"expire_ts", expiredTimeStamp},
            {"remain_time", remainingTime},
            {"IsRewardVisited", isRewardVisited},
            {"isActive", isActive},
            {KEY_SUFFIX_IS_COLLECTED, isRewardCollected},
            {"isLocal", isLocal},
            {"uniqueIdForDev", UniqueIdForDev}};
}

void Reward::CheckRewardValidity(qint64 currentTimeInMillis) {
    // Called for their side effect: both refresh the cached members from the stores.
    IsRewardVisited();
    IsRewardCollected();
    logMillis("CheckRewardValidity->>ExpiredTime(In Millis): ", expiredTimeStamp);
    logMillis("CheckRewardValidity->>CurrentTimeStamp(In Millis): ", currentTimeInMillis);
    // A negative time means there is none, and `remainingTime` then keeps its value. An expiry of
    // 5000 checked at 2000 leaves 3000.
    if (currentTimeInMillis >= 0 && expiredTimeStamp >= 0) {
        remainingTime = expiredTimeStamp - currentTimeInMillis;
        logMillis("CheckRewardValidity->>RemainingTime (In Millis): ", remainingTime);
    }
    const bool hasActivationTime = currentTimeInMillis >= 0 && createdTimeStamp >= 0;
    if (hasActivationTime)
        logMillis("MilliSeconds Time To Active : ", currentTimeInMillis - createdTimeStamp);
    // Without a creation time the reward is active at once. Otherwise the time must be past it:
    // created at 1000, it is inactive at 1000 and active at 1001. A passed expiry time does not
    // count here; `IsRewardExpired` tests that.
    isActive = !isMarkedExpired && (!hasActivationTime || currentTimeInMillis > createdTimeStamp);
    // Stored by id so that `GetExpireTimeForReward` can answer without a reward object.
    VXPlayerPref::SetString(keyOf(KEY_COLLECTED_EXPIRED_TIME_STAMP), QString::number(expiredTimeStamp));
}

bool Reward::IsRewardExpired(qint64 currentTimeInMillis) {
    logMillis("IsRewardExpired->>currentTimeStamp(in Millis): ", currentTimeInMillis);
    // With either time missing there is nothing to compare, so the mark set by `SetRewardExpired`
    // decides.
    if (currentTimeInMillis < 0 || expiredTimeStamp < 0)
        return isMarkedExpired;
    remainingTime = expiredTimeStamp - currentTimeInMillis;
    logMillis("IsRewardExpired->>RemainingTime (In Millis): ", remainingTime);
    // An expiry of 5000 leaves 1 at 4999, which is still valid, and 0 at 5000, which is expired.
    return remainingTime < 1;
}

void Reward::SetRewardExpired(bool value) {
    // Passing false does nothing, so this method cannot undo an expiry.
    if (!value)
        return;
    SetNewReward(false);
    remainingTime = 0;
    isMarkedExpired = true;
    // The negative value makes `IsRewardExpired` go by the mark instead of computing a remaining
    // time, and its magnitude still tells when the reward was expired.
    expiredTimeStamp = -Util::GetMilliSeconds();
    isActive = false;
    RemoveTextureFromLocalStorage();
    if (isLocal)
        RewardSchema::DeleteLocalRewardDataFromSystem(rewardId);
}

qint64 Reward::GetExpireTimeForReward(qint64 rewardId) {
    // Has to build the same key as `keyOf`, which needs an object. A reward stored without an
    // expiry gives -1, not 0.
    return parseInt64(VXPlayerPref::GetString(QString::number(rewardId) + KEY_COLLECTED_EXPIRED_TIME_STAMP))
        .value_or(0);
}

bool Reward::readFlag(const char* suffix) const {
    const bool isSet = VXPlayerPref::GetString(keyOf(suffix)) == "yes";
    VXPluginsLogs::Log("key: " + keyOf(suffix) + ", Value: " + boolText(isSet));
    // A "yes" in either store is enough, so a "no" on the device does not outweigh a "yes" in the
    // cloud. The cloud is asked when the device has no "yes" and the reward is not local.
    return isSet || (!isLocal && PluginsCloudPref::GetStringFromCloud(keyOf(suffix)) == "yes");
}

void Reward::writeFlag(const char* suffix, bool value) const {
    const QString word = value ? "yes" : "no";
    VXPlayerPref::SetString(keyOf(suffix), word);
    VXPluginsLogs::Log("key: " + keyOf(suffix) + ", Setting value: " + boolText(value));
    if (!isLocal)
        PluginsCloudPref::SetStringInCloud(keyOf(suffix), word);
}

bool Reward::GetRewardNewStatus() const {
    // The default "yes" makes a reward new until something has been stored for it.
    return VXPlayerPref::GetString(keyOf(KEY_SUFFIX_IS_NEW), "yes") == "yes";
}

void Reward::SetNewReward(bool value) {
    VXPlayerPref::SetString(keyOf(KEY_SUFFIX_IS_NEW), value ? "yes" : "no");
}

void Reward::SetIsRewardVisited(bool value) {
    // The assignment inside the call keeps the cached member and the stored word equal.
    writeFlag(KEY_SUFFIX_IS_VISITED, isRewardVisited = value);
    SetNewReward(!value);
}

void Reward::SetIsRewardCollected(bool value) {
    // Collecting implies visiting. Passing false clears the visited flag as well and makes the
    // reward new again.
    SetIsRewardVisited(value);
    writeFlag(KEY_SUFFIX_IS_COLLECTED, isRewardCollected = value);
    // Taking the flag back ends here: the list of collected ids, the pictures and the local record
    // are not touched.
    if (!value)
        return;
    RewardSchema::SaveCollectedRewardIdToPrefs(rewardId);
    RemoveTextureFromLocalStorage();
    RewardSchema::DeleteLocalRewardDataFromSystem(rewardId);
}

QString Reward::rewardLocalDataFolder() const {
    // The closing slash matters, since `imagePath` appends the file name directly.
    return Util::CombinePersistancePath(QString::number(rewardId) + '/');
}

QString Reward::imagePath(Picture picture) const {
    return rewardLocalDataFolder() + (picture == RewardImage ? Util::ImageFileName("reward", rwdUrl)
                                                             : Util::ImageFileName("npc", npc_icon_url));
}

bool Reward::IsImageDownloaded(Picture picture) const {
    return Util::IsFileExist(imagePath(picture));
}

QImage Reward::GetRewardImage() const {
    return Util::LoadTextureFromFile(imagePath(RewardImage));
}

QImage Reward::GetNPCIconImage() const {
    return Util::LoadTextureFromFile(imagePath(NpcIcon));
}

// The shared pointer is held by value, so the reward outlives the wait for the download even if
// the list drops it meanwhile.
Task Reward::DownloadImage(std::shared_ptr<Reward> reward, Picture picture, bool shouldAssignImages) {
    const QString id = QString::number(reward->rewardId);
    const QString path = reward->imagePath(picture);
    VXPluginsLogs::Log("File Save Path : " + path);
    QImage image;
    if (!reward->IsImageDownloaded(picture)) {
        VXPluginsLogs::Log("Trying to Download images from server for Reward Id : " + id);
        const QString url = picture == RewardImage ? reward->rwdUrl : reward->npc_icon_url;
        const HttpResponse response = co_await NetworkUtil::Get(url);
        // A failed request leaves the image null, which ends in the error log below.
        if (!response.failed())
            image = decodeImage(response.body);
        if (Util::SaveTextureInLocalStorage(image, path)) {
            VXPluginsLogs::Log("Saved " + path.section('/', -1) + " for " + id);
            VXPluginsLogs::Log("Saved File at : " + path);
        }
    } else if (shouldAssignImages) {
        VXPluginsLogs::Log("Reading images from Local Storage For Reward Id : " + id);
        image = Util::LoadTextureFromFile(path);
    } else {
        // The picture is on the device and nobody asked for it in memory, so there is nothing to
        // do.
        co_return;
    }
    // A null image is not assigned, so `textures` keeps what it held before.
    if (image.isNull())
        VXPluginsLogs::Log("Error in Reading Images for Reward Id: " + id +
                           ", Reward Name:" + reward->rewardName);
    else if (shouldAssignImages)
        reward->textures[picture] = image;
}

void Reward::RemoveTextureFromLocalStorage() const {
    // One folder per reward holds both pictures, so deleting it takes the NPC icon along; whether
    // the reward image exists decides.
    if (IsImageDownloaded(RewardImage))
        Util::DeleteDirectory(rewardLocalDataFolder(), true);
    else
        VXPluginsLogs::Log("Texture File Not Exist For Reward :" + QString::number(rewardId));
}

} // namespace VXPlugins::InboxSystem
