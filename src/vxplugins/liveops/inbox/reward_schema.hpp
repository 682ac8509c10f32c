#pragma once

#include "engine/world.hpp"
#include "vxplugins/liveops/inbox/reward.hpp"

namespace VXPlugins::InboxSystem {

/// The inbox's engine. Games use `InboxSystem`.
class RewardSchema {
public:
    // The server's rewards: reward_schema_server.cpp

    /// Fetches the list. The callback gets false when no usable answer came; a refusal by the server is one.
    static void Initialize(const QString& gameId, const QString& url, const QString& language,
                           std::function<void(bool)> callback, bool shouldAssignImages,
                           qint64 currentTimeInMillis);

    // The list: reward_schema.cpp

    static RewardList& GetRewardList(bool shouldAssignImages, qint64 currentTimeInMillis);
    /// Rebuilds the list from the local rewards alone.
    static RewardList& RefreshLocalInboxItems(bool shouldAssignImages, qint64 currentTimeInMillis);
    static const RewardList& GetVisitedRewardList();
    static void CollectAllRewards();
    static int GetNewRewardCount();
    static void DestroyRewardListImages();
    static void SaveCollectedRewardIdToPrefs(qint64 rewardId);

    // The local rewards: reward_schema_local.cpp. Before `Initialize` there is no file to keep them in.

    /// Gives each reward an id of its own.
    static void AddLocalRewardDataToSystem(qint64 currentTimeInMillis, const RewardList& rewards);
    static void DeleteLocalRewardDataFromSystem(qint64 rewardId);
    static void DeleteLocalRewardData();
    static void CopyOldLocalRewardDataIfExist();

private:
    static RewardSchema& self() { return World::current().local<RewardSchema>(); }

    static Task fetchRewards(QString url, QString request, bool shouldAssignImages, qint64 time);
    /// Nothing for an answer that cannot be read.
    static std::optional<RewardList> readAnswer(const QString& body, qint64 time);
    static std::optional<RewardList> buildRewardList(const Json& answer, qint64 time);
    static void report(bool isSuccess);

    static void AddLocalRewardsToRewardList(RewardList& list, qint64 time);
    static void RemoveExpiredAndCollectedRewards(qint64 time);
    /// Without the collected and the expired, sorted, and with its pictures asked for.
    static void setFinalRewardList(RewardList list, bool shouldAssignImages, qint64 time);
    /// The same, and writes the snapshot.
    static void PrepareFinalRewardList(RewardList list, bool shouldAssignImages, qint64 time);
    static void SortRewardList(RewardList& list);

    QString folderInboxSystemData;
    QString pathLocalRewardData;
    RewardList finalRewardList;
    std::function<void(bool)> onRewardSchemaInitialized;
    QString sortBy;
    qint64 lastLocalId = 0;
};

} // namespace VXPlugins::InboxSystem
