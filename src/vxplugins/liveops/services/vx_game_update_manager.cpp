/*
 * Runs the update check from one of two sources and remembers the record it produced. Both checks
 * go through ParseConfigFile(), which replaces the remembered record; SetSkipUpdateState() and
 * OpenAppStore() then act on that one. The check without a callback finishes before it returns,
 * while the other hands a non-empty configuration to a task.
 */
#include "vxplugins/liveops/services/vx_game_update_manager.hpp"

#include "platform/system/url_opener.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins {

using namespace Utilities;

// Empty text gives a default record, not a null pointer, so both checks can dereference the result
// in that case.
std::shared_ptr<GameUpdateConfigData> VXGameUpdateManager::ParseConfigFile(const QString& text) {
    VXPluginsLogs::Log("VXGameUpdateManager.ParseConfigFile()->>" +
                       (text.isEmpty() ? "Null, returning empty data" : "Data Received: " + text));
    return World::current().local<VXGameUpdateManager>().configData =
               text.isEmpty() ? std::make_shared<GameUpdateConfigData>()
                              : GameUpdateConfigData::fromJson(text);
}

GameUpdateConfigData VXGameUpdateManager::CheckForGameUpdate() {
    const QString text = PluginsManager::GetVariableValue("forceUpdateConfig");
    const auto record = ParseConfigFile(text);
    if (!text.isEmpty())
        record->CheckForVersionChanged();
    // The caller gets a copy. A later SetSkipUpdateState() changes the remembered record and
    // leaves this copy as it is.
    return *record;
}

void VXGameUpdateManager::CheckForGameUpdate(Callback callback) {
    const QString text = Util::ReadFileFromResourceFolder("force_update_data");
    const auto record = ParseConfigFile(text);
    // The task receives its own shared pointer, so a second check may replace the remembered
    // record while the first is still running. With empty text the callback runs before this
    // method returns.
    if (!text.isEmpty())
        VXEngineManager::StartTask(GameUpdateConfigData::CheckForGameUpdate(record, std::move(callback)));
    else if (callback)
        callback(*record);
    else
        VXPluginsLogs::Log("VXGameUpdateManager.ParseConfigFile()->>Callback is null");
}

void VXGameUpdateManager::SetSkipUpdateState(bool shouldSkip) {
    // Before the first check there is no record, and the request is dropped.
    if (const auto& record = World::current().local<VXGameUpdateManager>().configData)
        record->SetSkipUpdateValue(shouldSkip);
}

QString VXGameUpdateManager::GetSkipUpdateState() {
    return VXPlayerPref::GetString(GameUpdateConfigData::skippedVersionKey, "");
}

void VXGameUpdateManager::OpenAppStore() {
    const auto& record = World::current().local<VXGameUpdateManager>().configData;
    // The address comes from the configuration, so it is opened only if it passes as a web or
    // store address.
    if (record && isWebOrStoreAddress(record->appStoreUrl()))
        urlOpener().open(record->appStoreUrl());
    else
        VXPluginsLogs::Log(
            "VXGameUpdateManager.OpenAppStore()->>Not Supportted to Current Platform, or url is empty");
}

} // namespace VXPlugins
