#pragma once

#include "engine/json.hpp"
#include "engine/time/task.hpp"

#include <QImage>

namespace VXPlugins::InboxSystem {

/// One item of the inbox. Its flags live in the framework's store, and those of a server reward in the cloud
/// store too. All times are framework time stamps, with -1 for none.
class Reward {
public:
    enum Picture { RewardImage, NpcIcon };

    static constexpr auto KEY_SUFFIX_IS_COLLECTED = "_isCollected";
    static constexpr auto KEY_SUFFIX_IS_VISITED = "_isVisited";
    static constexpr auto KEY_SUFFIX_IS_NEW = "_isNew";
    static constexpr auto KEY_COLLECTED_EXPIRED_TIME_STAMP = "_expiredTimeStamp";
    static constexpr auto KEY_REWARD_ID = "rwd_id";

    /// For the game to fill in and push as a local reward.
    Reward() = default;
    /// Reading stops at a number of the wrong kind; the reward is then not active.
    Reward(const Json& rewardDictionary, qint64 currentTimeInMillis);

    Json ToDictionary() const;
    QString ToJsonString() const { return writeJson(ToDictionary()); }

    /// Reads the flags, works out whether the reward is active, and stores its expiry.
    void CheckRewardValidity(qint64 currentTimeInMillis);
    bool IsActive() const { return isActive; }
    bool IsRewardExpired(qint64 currentTimeInMillis);
    /// A local reward goes for good; a server's, until the next fetch lists it again.
    void SetRewardExpired(bool value);
    /// As stored at the last validity check of that id; 0 when none was.
    static qint64 GetExpireTimeForReward(qint64 rewardId);

    bool IsRewardVisited() { return isRewardVisited = readFlag(KEY_SUFFIX_IS_VISITED); }
    bool IsRewardCollected() { return isRewardCollected = readFlag(KEY_SUFFIX_IS_COLLECTED); }
    bool GetRewardNewStatus() const;
    void SetIsRewardVisited(bool value);
    /// Collecting also lists the id, and deletes the pictures and the local record.
    void SetIsRewardCollected(bool value);
    void SetNewReward(bool value);

    /// Downloads the picture unless it is on the device, and loads it into `textures` when asked.
    static Task DownloadImage(std::shared_ptr<Reward> reward, Picture picture, bool shouldAssignImages);
    bool IsImageDownloaded(Picture picture) const;
    QImage GetRewardImage() const;
    QImage GetNPCIconImage() const;
    void RemoveTextureFromLocalStorage() const;

    qint64 rewardId = 0;
    QString rewardName, rewardData, description;
    QString rwdUrl, rwdImgName;
    QString npc_name, npc_icon_url, npc_icon;
    int priority = 0;
    bool isLocal = false;
    qint64 createdTimeStamp = -1;
    qint64 expiredTimeStamp = -1;
    qint64 remainingTime = -1;
    QString UniqueIdForDev;
    std::array<QImage, 2> textures; ///< By `Picture`.

private:
    bool readRecord(const Json& record);
    QString keyOf(const char* suffix) const { return QString::number(rewardId) + suffix; }
    bool readFlag(const char* suffix) const;
    void writeFlag(const char* suffix, bool value) const;
    QString rewardLocalDataFolder() const;
    QString imagePath(Picture picture) const;

    bool isRewardVisited = false;
    bool isRewardCollected = false;
    bool isActive = false;
    bool isMarkedExpired = false;
};

using RewardList = std::vector<std::shared_ptr<Reward>>;

/// The time stamp of now in place of one of zero or less.
qint64 orNow(qint64 timeInMillis);

} // namespace VXPlugins::InboxSystem
