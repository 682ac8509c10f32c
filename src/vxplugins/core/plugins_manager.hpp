#pragma once

#include "engine/scene/behaviour.hpp"

namespace VXPlugins {

class NewsFeed;

/// The framework's run-long host, and the game's front door to its services.
class PluginsManager : public Behaviour {
    Q_OBJECT

public:
    static constexpr auto DATABASE_NAME = "vx_plugins_database.db";

    using OnInboxSystemInitialized = std::function<void(bool)>;
    /// Gets nothing before the game variables have an answer.
    using OnNewsFeedDownload = std::function<void(
        const std::optional<std::vector<std::shared_ptr<NewsFeed>>>&, bool isNewsFeedAvail)>;

    /// Null until the framework has started.
    static PluginsManager* instance() { return World::current().find<PluginsManager>(); }
    /// These two throw until the framework has started. The manager is its own host object.
    static PluginsManager* GetVXPluginManager();
    static PluginsManager* GetManagerScript() { return GetVXPluginManager(); }
    /// The game's id on the running platform; empty until the framework has started.
    static QString gameId() { return instance() ? instance()->gameId_ : QString(); }
    static void DisableJNILogs();
    static void DestroyWWWObjects();

    // The front door: plugins_manager_services.cpp

    /// Null for an unknown name, and until the boot step has the variables.
    static QString GetVariableValue(const QString& variableName);
    /// Zero or false for a value that is missing or does not convert.
    template <class T>
    static T GetVariableValue(const QString& variableName);
    /// A CDN file: the downloaded copy, else the shipped one, else null.
    static QString GetFileData(const QString& fileName, bool isLocalFileEncrypted = false);
    static QByteArray GetFileData_Bytes(const QString& fileName);
    static void GetNewsFeedList(OnNewsFeedDownload callback, bool shouldLoadImagesInMemory);
    static void DestroyNewsFeedListImages();
    /// A time of zero or less means now.
    static void InitializeVXInboxSystem(OnInboxSystemInitialized callback, bool shouldAssignImages,
                                        const QString& language, qint64 currentTimeInMillis);
    static void DestroyRewardListImages();
    static QString GetVXPluginsDataFolderPath();
    static QString GetFolderPathForDatabase() { return GetVXPluginsDataFolderPath() + "/VX_Database/"; }

    // Debug builds: plugins_manager_debug.cpp

    /// Switches the log on in a debug build, and there applies the override file.
    static void ManageVXPluginsDebugger();
    /// The folder of the copy, or an empty text when none is asked for.
    static QString BackupVXPluginsData();
    static void DeleteLogFiles();

protected:
    void onWake() override;

private:
    virtual void DisableJNILogs_Native() = 0;
    void onPause(bool paused) override;
    void onQuit() override { onDestroy(); }
    void onDestroy() override;

    QString gameId_;
};

} // namespace VXPlugins
