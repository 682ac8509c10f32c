#pragma once

#include "vxplugins/core/storage/stored_value.hpp"

namespace VXPlugins::Utilities {

/// A store that is meant to follow a copy in the cloud. Its file, "VXCloudPref.bin", is written only by
/// `DeleteKey` and `Save`.
class PluginsCloudPref {
public:
    virtual ~PluginsCloudPref() = default;

    /// Null before the framework's start.
    static PluginsCloudPref* instance();

    /// Empty for an absent key.
    static QString GetStringFromCloud(const QString& key);
    static void SetStringInCloud(const QString& key, const QString& value);
    static void DeleteKey(const QString& key);
    /// Deletes the file; what is in memory lasts for the run.
    static void DeleteAll();
    static qint64 GetLocalSyncTimeFromPref();
    static void UpdateLocalSyncTimeInPref(const QString& currentTime);

    void Save() const;
    /// Once a run. Where both sides have a key, the newer side wins, and the local one on a tie.
    void MergerLocalAndCloudPrefData(const std::optional<StoredDictionary>& serverData);

protected:
    PluginsCloudPref();
    virtual void SyncDataWithCloudPref(const StoredDictionary& dictionary) = 0;

private:
    StoredDictionary cloudDataDict;
    bool isCloudDataReceived = false;
};

/// This game has no cloud.
class VXPluginsCloudPref final : public PluginsCloudPref {
public:
    static void Initialize();

private:
    void SyncDataWithCloudPref(const StoredDictionary&) override {}
};

} // namespace VXPlugins::Utilities
