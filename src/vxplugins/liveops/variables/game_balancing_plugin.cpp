/*
 * Starts the game variables service and answers questions about the files it lists. Most answers
 * come from what the service already holds. IsAnyRequiredFileChangeOnServer() instead starts a
 * task that requests a new answer and reports through its callback.
 */
#include "vxplugins/liveops/variables/game_balancing_plugin.hpp"

#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/network_util.hpp"

namespace VXPlugins::GameBalancing {

using namespace GameVariables;
using namespace Utilities;

namespace {

Task queryRequiredFileChanges(std::function<void(bool)> callback) {
    const WebAnswer reply = co_await NetworkUtil::WebRequest(
        ProjectManager::current().gameVariableApiUrl,
        GameVariableAPI::queryFor(PluginsManager::gameId(), false), HTTPMethod::GET,
        "GameBalancingPlugin.IsAnyRequiredFileChangeOnServer()->>");
    // An envelope that does not open becomes an empty JSON value, which has no "ok" status, so the
    // callback gets false.
    const Json answer = GameVariableAPI::openEnvelope(reply.body, "GVServerResponse").value_or(Json());
    // The status is tested first for a reason: readFileRecords() stores new tags and deletes
    // outdated copies as it reads. An answer that is not "ok" therefore leaves the local files
    // untouched. After a true result, the old copy of a changed file is already gone.
    const bool isChanged = memberSays(answer, "status", "ok") &&
                           std::ranges::any_of(readFileRecords(answer), [](const auto& file) {
                               // Both flags are needed. A changed file that is not required on
                               // launch does not count, while a required one missing from the
                               // device does.
                               return file->isRequiredOnLaunch && file->isFileChangedOnServer;
                           });
    if (callback)
        callback(isChanged);
}

} // namespace

void GameBalancingPlugin::Initialize(const QString& language, bool shouldDownloadNewsFeedImages,
                                     std::function<void()> callback, bool isNewsFeedsEnabled) {
    DeviceInfoManager::setLanguage(language);
    API::Initialize(PluginsManager::gameId(), ProjectManager::current().gameVariableApiUrl,
                    shouldDownloadNewsFeedImages, std::move(callback), isNewsFeedsEnabled);
    // Only now: the service compares this with the build of its previous start.
    VXPlayerPref::SetString(API::buildVersionKey, DeviceInfoManager::GetBuildVersion());
}

bool GameBalancingPlugin::IsAllRequiredFilesDownloadComplete() {
    const CDNFileList required = API::GetAllRequiredFilesInfo();
    for (const auto& file : required)
        VXPluginsLogs::Log("Required file: " + file->name +
                           ", shouldDownloadFile: " + boolText(file->shouldDownloadFile) +
                           ", isFileDownloaded: " + boolText(file->isFileDownloaded));
    // True when no file is required, as there is nothing left to wait for.
    return areAllDownloaded(required);
}

bool GameBalancingPlugin::IsFileChangeOnServer(const QString& name) {
    const CDNFileInfo* file = API::GetFileInfo(name);
    if (!file)
        VXPluginsLogs::Log("GameBalancingPlugin.IsFileChangeOnServer()->>The answer does not list " + name);
    // A name that is not listed gives false. For a listed file the value dates from when its
    // record was read, so it can remain true after the download.
    return file && file->isFileChangedOnServer;
}

void GameBalancingPlugin::IsAnyRequiredFileChangeOnServer(std::function<void(bool)> callback) {
    // The server is asked only when all files are downloaded and the engine manager exists.
    // Otherwise the callback gets false at once, which then means that nothing was asked, not that
    // nothing changed.
    if (IsAllFilesDownloaded() && VXEngineManager::engineManager())
        return VXEngineManager::StartTask(queryRequiredFileChanges(std::move(callback)));
    VXPluginsLogs::Log("GameBalancingPlugin.IsAnyRequiredFileChangeOnServer()->>Returning: false");
    if (callback)
        callback(false);
}

} // namespace VXPlugins::GameBalancing
