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
    /// Starts the framework if need be.
    static VXPluginsManager* GetVXPluginManager();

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
};

} // namespace VXPlugins
