/*
 * Holds the single player preference store of the current World and forwards the static calls to
 * it. Load creates the store on first use, fills it from the file and writes it back; later calls
 * find the same object. Saving, looking up and deleting keys first check that the store is open,
 * so they do not create it.
 */
#include "vxplugins/core/storage/vx_player_pref.hpp"

#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

namespace {

const QString PREF_FILE_NAME = "VXPlayerPref.bin";

QString playerPrefPath() {
    QString folder = VXEngineManager::GetVXPluginsDataFolderPath();
    // On iOS the last folder is swapped for another: "/a/Documents" becomes
    // "/a/Library/Prefrences".
    if (DeviceInfoManager::GetPlatform() == Plateform::IOS)
        folder = folder.section('/', 0, -2) + "/Library/Prefrences";
    return folder + '/' + PREF_FILE_NAME;
}

class PlayerPrefStore final : public TypedStore {
public:
    PlayerPrefStore() : TypedStore("VXPlayerPref") {}

    // Gives false and leaves the dictionary as it was when the file gives nothing or holds a value
    // other than a dictionary.
    bool read() {
        const auto stored = Util::ReadObjectFromStorage(prefPath);
        const auto* dictionary = stored ? std::get_if<StoredDictionary>(&*stored) : nullptr;
        if (dictionary)
            prefDict = *dictionary;
        return dictionary != nullptr;
    }

    void Save() const override {
        if (!Util::WriteObjectToStorage(prefDict, prefPath))
            VXPluginsLogs::Log("Save()->>Error in saving VXPref Data");
    }

private:
    // Worked out once, at construction, so reads and writes of one store use the same path.
    QString prefPath = playerPrefPath();
};

// Null until Load has created the store.
PlayerPrefStore* openPlayerPrefs() {
    return World::current().service<PlayerPrefStore>();
}

} // namespace

TypedStore& VXPlayerPref::Load() {
    if (PlayerPrefStore* store = openPlayerPrefs())
        return *store;
    VXPluginsLogs::LogImportant("Creating new VXPlayerPref Object");
    VXPluginsLogs::LogImportant("Data path for VX Pref: " + playerPrefPath());
    // Read before anything goes to the log file, whose first line counts itself in this store.
    auto& store = World::current().local<PlayerPrefStore>();
    if (!store.read())
        VXPluginsLogs::Log("No Data found for VXPlayerPrefData");
    // Written at once, even when nothing was read, so that the file does not have to wait for a
    // first change.
    store.Save();
    return store;
}

void VXPlayerPref::Save() {
    // Load alone would create the store here; the check keeps a call before first use without
    // effect.
    if (openPlayerPrefs())
        Load().Save();
}

bool VXPlayerPref::HasKey(const QString& key) {
    return openPlayerPrefs() && Load().HasKey(key);
}

void VXPlayerPref::DeleteKey(const QString& key) {
    if (openPlayerPrefs())
        Load().DeleteKey(key);
}

void VXPlayerPref::DeleteAll() {
    if (openPlayerPrefs())
        Load().DeleteAll();
}

void VXPlayerPref::DeleteAllKeyIfContains(const QString& text) {
    if (openPlayerPrefs())
        Load().DeleteAllKeyIfContains(text);
}

// Belongs before the first Load: an open store does not read the file again, and its next Save
// writes its own memory over the copy.
void VXPlayerPref::CopyPrefDataFromOldLocarionIfExist() {
    const QString oldPath = VXEngineManager::formerDataFolder() + '/' + PREF_FILE_NAME;
    VXPluginsLogs::Log("Old Pref data file Path: " + oldPath);
    VXPluginsLogs::Log(Util::CopyFile(oldPath, playerPrefPath()) ? "Old Pref data file Copied Successfully"
                                                                 : "No Old Pref data file exists");
}

} // namespace VXPlugins::Utilities
