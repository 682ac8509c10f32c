#pragma once

#include "vxplugins/core/plugins_manager.hpp"

namespace VXPlugins {

/// Starts the framework.
class VXPluginsManager final : public PluginsManager {
    Q_OBJECT

public:
    /// When this returns, the framework has started. A later call only gives the manager.
    static VXPluginsManager* Initialize();
    /// Prepares the device information and the log. Safe to repeat, and to call before `Initialize`.
    static void InitializeUtilClasses();
    /// These three start the framework if need be.
    static VXPluginsManager* GetVXPluginManager();
    static VXPluginsManager* GetManagerScript() { return GetVXPluginManager(); }
    static VXPluginsManager* AddVantoraGamesPluginManager();

    /// A bundle is a folder, on disk or in a packed resource; an asset goes by its name without its
    /// extension. For `QByteArray`, `QString` and `QImage`: null when there is no such asset of that type.
    template <class T>
    static T LoadAssetBundle(const QString& assetBundle, const QString& name);

    /// From shared storage, else from beside the program; null when it is in neither.
    static QString ReadFromExternalStorage(const QString& fileName);
    static void RegisterVXPushNotification();
    static void InitializeVXAnalytics();
    static void SendAnalyticsEvent(const QString& eventName, const QString& subEventName,
                                   const QString& currencyName = "", const QString& currencyValue = "",
                                   const QString& accountBalance = "");
    static void SetPBUserId(const QString& pbUserId);

private:
    void onWake() override;
    void DisableJNILogs_Native() override;
};

} // namespace VXPlugins
