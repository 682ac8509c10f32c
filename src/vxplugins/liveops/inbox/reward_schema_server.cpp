/*
 * Fetches the server's rewards, builds a list from them and merges in the local ones. Initialize
 * sets the paths and the callback that other methods of the class use, then starts the coroutine
 * fetchRewards, in which readAnswer chooses between the new answer and the one saved on disk. The
 * version in the player prefs belongs to that saved answer: it is sent with the request and
 * compared with the version that comes back. Both Initialize and fetchRewards finish through
 * report, except where the first hands over to the second.
 */
#include "platform/system/console_log.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/network_util.hpp"
#include "vxplugins/liveops/inbox/reward_schema.hpp"
#include "vxplugins/liveops/inbox/vx_local_reward_temp.hpp"

namespace VXPlugins::InboxSystem {

using namespace Utilities;

namespace {

constexpr auto rewardVersionKey = "rewardVersion";
constexpr auto rewardLanguageKey = "rewardLanguage";
constexpr auto noRewardVersion = "0.0";

// Text that cannot be parsed becomes a null value, which the checks in readAnswer and
// buildRewardList turn away.
Json openInboxAnswer(const QString& body) {
    return parseJson(CryptoUtil::DecryptData(body)).value_or(Json());
}

} // namespace

void RewardSchema::report(bool isSuccess) {
    // Calls a copy, so the callback may itself call Initialize and replace the member while it is
    // still running.
    if (const auto callback = self().onRewardSchemaInitialized)
        callback(isSuccess);
    else
        VXPluginsLogs::Log("onRewardSchemaInitialized is Null");
}

void RewardSchema::Initialize(const QString& gameId, const QString& url, const QString& language,
                              std::function<void(bool)> callback, bool shouldAssignImages,
                              qint64 currentTimeInMillis) {
    // The paths are set ahead of the early returns, so local rewards can be kept even when the
    // game id is empty or there is no network.
    self().folderInboxSystemData = Util::CombinePersistancePath("InboxSystem/");
    self().pathLocalRewardData = Util::CombinePersistancePath(VXLocalReward_Temp::filePathInDataFolder);
    VXPluginsLogs::Log(QString("Initialize Callback : ") + (callback ? "set" : "null"));
    self().onRewardSchemaInitialized = std::move(callback);
    if (gameId.isEmpty() || url.isEmpty()) {
        VXPluginsLogs::Log(" Problem in Initilizing Inbox System, Game id or url is empty");
        return report(false);
    }
    VXPluginsLogs::Log(" Initilizing Inbox System");
    self().finalRewardList.clear();
    // The saved answer holds texts in the former language. Resetting the version makes a server
    // version such as "1.2" differ from the stored "0.0", so the new answer is used instead of the
    // file.
    if (language != VXPlayerPref::GetString(rewardLanguageKey, "English")) {
        VXPlayerPref::SetString(rewardVersionKey, noRewardVersion);
        VXPlayerPref::SetString(rewardLanguageKey, language);
    }
    if (!Util::IsNetworkAvailable()) {
        VXPluginsLogs::Log("Network not available !!");
        return report(false);
    }
    const QString request =
        writeJson({{"unique_id", DeviceInfoManager::GetDeviceUniqueIdentifier()},
                   {"game_id", gameId},
                   {"version", DeviceInfoManager::GetBuildVersion()},
                   {rewardVersionKey, VXPlayerPref::GetString(rewardVersionKey, noRewardVersion)},
                   {"lan", DeviceInfoManager::GetLanguage()}});
    VXPluginsLogs::Log("Request Json : " + request);
    VXEngineManager::StartTask(fetchRewards(url, request, shouldAssignImages, currentTimeInMillis));
}

// The strings are taken by value because the coroutine goes on after Initialize has returned, when
// references to its local `request` would dangle.
Task RewardSchema::fetchRewards(QString url, QString request, bool shouldAssignImages, qint64 time) {
    const HttpResponse response = co_await NetworkUtil::PostJson(url, request);
    if (response.failed() || response.body.isEmpty()) {
        VXPluginsLogs::Log(response.failed() ? "WWW ERROR: " + response.error : "Empty Response");
        co_return report(false);
    }
    VXPluginsLogs::Log("WWW OK: " + response.body);
    const auto fromServer = readAnswer(response.body, time);
    RewardList list = fromServer.value_or(RewardList());
    // Comes after the server's rewards are in the list, so that they take precedence over local
    // ones with the same id.
    AddLocalRewardsToRewardList(list, time);
    if (!fromServer) {
        // The local rewards are still given, but nothing stored follows an answer that cannot be read.
        setFinalRewardList(list, shouldAssignImages, time);
        co_return report(false);
    }
    RemoveExpiredAndCollectedRewards(time);
    if (list.empty())
        VXPluginsLogs::Log("Empty Reward List From Server !!");
    PrepareFinalRewardList(list, shouldAssignImages, time);
    report(true);
}

std::optional<RewardList> RewardSchema::readAnswer(const QString& body, qint64 time) {
    VXPluginsLogs::SaveServerResponse("InboxServerData", body);
    const Json answer = openInboxAnswer(body);
    if (!answer.is_object())
        return std::nullopt;
    if (Util::GetStringFromJson(answer, "status").toLower() != "ok") {
        VXPluginsLogs::Log("Status Error");
        // A refusal is a readable answer without rewards, not a failure: fetchRewards goes on with
        // the local rewards and reports true.
        return RewardList();
    }
    VXPluginsLogs::Log("Status OK");
    const auto serverTime = asInt64(member(answer, "serverTime"));
    const QString version = Util::GetValueFromDictonary(answer, rewardVersionKey);
    // Tests whether a time is there, not its value. A `serverTime` of 0 passes and makes the build
    // below fall back on the caller's time.
    if (!serverTime || version.isNull())
        return std::nullopt;

    const QString savedVersion = VXPlayerPref::GetString(rewardVersionKey, noRewardVersion);
    const QString savedAnswerPath = self().folderInboxSystemData + "InboxSystem_Server.txt";
    consoleLog("Server Version : " + version);
    consoleLog("Saved Version : " + savedVersion);
    // With an unchanged version the rewards come from the saved file, not from this answer. If
    // that file cannot be read the result is an empty list, which still counts as success.
    if (version == savedVersion)
        return buildRewardList(openInboxAnswer(Util::ReadFile(savedAnswerPath)), time).value_or(RewardList());

    const auto list = buildRewardList(answer, *serverTime > 0 ? *serverTime : time);
    // The version is stored only once the answer is on disk. Otherwise the next fetch could find
    // equal versions and read an older file or none. The body is written as received, still
    // encrypted, so openInboxAnswer can read both sources.
    if (list && Util::WriteFile(savedAnswerPath, body, false))
        VXPlayerPref::SetString(rewardVersionKey, version);
    return list;
}

std::optional<RewardList> RewardSchema::buildRewardList(const Json& answer, qint64 time) {
    const Json& records = member(answer, "rewardResponseList");
    // A null list is accepted and simply yields no rewards. The check stands before `sortBy` is
    // set, so a rejected answer leaves the former order in force.
    if (!answer.contains("sortBy") || !(records.is_array() || records.is_null()))
        return std::nullopt;
    self().sortBy = Util::GetStringFromJson(answer, "sortBy");
    RewardList list;
    for (const Json& record : records) {
        const auto reward = std::make_shared<Reward>(record, time);
        VXPluginsLogs::Log("reward : " + reward->ToJsonString());
        // Expiry is judged here by the time passed in, which can be the server's;
        // setFinalRewardList filters once more by the caller's time.
        if (reward->IsActive() && !reward->IsRewardExpired(time))
            list.push_back(reward);
    }
    return list;
}

} // namespace VXPlugins::InboxSystem
