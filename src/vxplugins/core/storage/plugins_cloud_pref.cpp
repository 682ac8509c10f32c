/*
 * Keeps a dictionary in memory that is read from its file when the store is constructed; the
 * static functions reach the store through the current World. Setting a value changes the memory
 * and passes the whole dictionary to the subclass's sync hook, while deleting a key writes the
 * file at once. A server's dictionary is merged in by comparing its sync time with a local one,
 * which is kept in VXPlayerPref and not in this store.
 */
#include "vxplugins/core/storage/plugins_cloud_pref.hpp"

#include "engine/parse.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

namespace {

constexpr auto KEY_SYNC_TIME = "syncTime";
constexpr auto localSyncTimeKey = "vx_cloupd_pref_sync_time_local";

QString cloudPrefPath() {
    return Util::CombinePersistancePath("VXCloudPref.bin");
}

// Numbers come back as text too, so a sync time stored as the integer 250 reads as "250" and goes
// through the same parser as a text.
std::optional<QString> textIn(const StoredDictionary& dictionary, const QString& key) {
    return dictionary.contains(key) ? convertToText(dictionary.at(key)) : std::nullopt;
}

} // namespace

void VXPluginsCloudPref::Initialize() {
    World::current().provide<PluginsCloudPref>(std::make_shared<VXPluginsCloudPref>());
}

PluginsCloudPref::PluginsCloudPref() {
    const auto stored = Util::ReadObjectFromStorage(cloudPrefPath());
    if (stored && std::holds_alternative<StoredDictionary>(*stored))
        cloudDataDict = std::get<StoredDictionary>(*stored);
    else
        VXPluginsLogs::Log("LoadSavedCloudPrefData()->>No Data found for Cloud Pref Data");
}

PluginsCloudPref* PluginsCloudPref::instance() {
    return World::current().service<PluginsCloudPref>();
}

QString PluginsCloudPref::GetStringFromCloud(const QString& key) {
    if (const auto text = instance() ? textIn(instance()->cloudDataDict, key) : std::nullopt)
        return *text;
    // Reached without a store, for an absent key and for a stored null alike.
    VXPluginsLogs::Log("GetStringFromCloud()->>Cloud Data Pref is not initialized");
    return "";
}

void PluginsCloudPref::SetStringInCloud(const QString& key, const QString& value) {
    if (PluginsCloudPref* store = instance()) {
        store->cloudDataDict[key] = value;
        store->SyncDataWithCloudPref(store->cloudDataDict);
    }
}

void PluginsCloudPref::DeleteKey(const QString& key) {
    if (PluginsCloudPref* store = instance()) {
        store->cloudDataDict.erase(key);
        store->Save();
    }
}

void PluginsCloudPref::DeleteAll() {
    Util::DeleteFile(cloudPrefPath());
    VXPluginsLogs::Log("Delete All Values from Cloud Pref data");
}

void PluginsCloudPref::Save() const {
    const bool isSaved = Util::WriteObjectToStorage(cloudDataDict, cloudPrefPath());
    VXPluginsLogs::Log("PluginsCloudPref.Save()->>Saved: " + boolText(isSaved));
}

qint64 PluginsCloudPref::GetLocalSyncTimeFromPref() {
    const QString text = VXPlayerPref::GetString(localSyncTimeKey);
    const auto time = parseInt64(text);
    // An empty text is the normal state before a first sync time is set, so it counts as 0 without
    // a log.
    if (!time && !text.isEmpty())
        VXPluginsLogs::LogException("The local sync time is no number: " + text);
    return time.value_or(0);
}

void PluginsCloudPref::UpdateLocalSyncTimeInPref(const QString& currentTime) {
    VXPlayerPref::SetString(localSyncTimeKey, currentTime);
}

void PluginsCloudPref::MergerLocalAndCloudPrefData(const std::optional<StoredDictionary>& serverData) {
    const QString prefix = "PluginsCloudPref.MergerLocalAndCloudPrefData()->>Called, ";
    VXPluginsLogs::Log(prefix +
                       "Server Dict Size: " + (serverData ? QString::number(serverData->size()) : "null"));
    // The null check comes first, so a null dictionary does not use up the one merge of the run.
    if (!serverData || std::exchange(isCloudDataReceived, true))
        return;
    // -1 lies below the 0 of an unset local time, so a server without a readable time loses even
    // then. With 100 stored here and 250 on the server, the server wins.
    const qint64 serverTime = parseInt64(textIn(*serverData, KEY_SYNC_TIME).value_or("")).value_or(-1);
    const bool serverWins = GetLocalSyncTimeFromPref() < serverTime;
    VXPluginsLogs::Log(prefix +
                       (serverWins ? "Server Data timestamp is Greater, Merging Server Data with local data"
                                   : "Local Data timestamp is Greater, Merging Local Data with server Data"));
    // Keys that only the local side has stay in either case. The result is in memory only until
    // Save.
    for (const auto& [key, value] : *serverData)
        if (serverWins || !cloudDataDict.contains(key))
            cloudDataDict[key] = value;
}

} // namespace VXPlugins::Utilities
