/*
 * Hands the game the reward list that `RewardSchema` keeps, and clears the stored reward flags.
 * Callbacks run before the list methods return and get a pointer into shared data, so a change
 * made through it changes the inbox.
 */
#include "vxplugins/liveops/inbox/inbox_system.hpp"

#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::InboxSystem {

void InboxSystem::GetRewardList(const OnRewardListDownload& callback, bool shouldAssignImages,
                                qint64 currentTimeInMillis) {
    VXPluginsLogs::Log("GetRewardList Called, CurrentTime: " + QString::number(currentTimeInMillis));
    const qint64 time = orNow(currentTimeInMillis);
    if (time != currentTimeInMillis)
        VXPluginsLogs::Log("GetRewardList Called, CurrentTime Set To Plugin: " + QString::number(time));
    RewardList& list = RewardSchema::GetRewardList(shouldAssignImages, time);
    VXPluginsLogs::Log(list.empty() ? "Reward System List is Empty or Null"
                                    : "Returning Reward List to Callback: " + QString::number(list.size()));
    if (callback)
        callback(list.empty() ? nullptr : &list);
}

void InboxSystem::RefreshLocalInboxItems(const OnRewardListDownload& callback, bool shouldAssignImages,
                                         qint64 currentTimeInMillis) {
    // Unlike `GetRewardList`, this passes the time on as given and hands over an empty list as it
    // is, not as null.
    RewardList& list = RewardSchema::RefreshLocalInboxItems(shouldAssignImages, currentTimeInMillis);
    if (callback)
        callback(&list);
}

void InboxSystem::DeleteInboxPrefData() {
    // Keys are the reward id plus a suffix, such as "42_isNew", so matching on the suffix covers
    // every reward. The stored expiry times have another suffix and stay.
    for (const char* suffix :
         {Reward::KEY_SUFFIX_IS_COLLECTED, Reward::KEY_SUFFIX_IS_VISITED, Reward::KEY_SUFFIX_IS_NEW})
        Utilities::VXPlayerPref::DeleteAllKeyIfContains(suffix);
}

} // namespace VXPlugins::InboxSystem
