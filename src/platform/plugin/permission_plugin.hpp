#pragma once

#include "platform/plugin/plugin_messages.hpp"

class PermissionPlugin {
public:
    /// What `receiver::allPermissions` hears when the game may go on.
    static constexpr auto grantedAnswer = "StartGameFromAndroid";

    virtual ~PermissionPlugin() = default;

    virtual bool isPermissionGranted(const QString& permission) = 0;
    virtual bool isPermissionExistInManifest(const QString& permission) = 0;
    virtual bool canAskForPermission(const QString& permission) = 0;
    /// Whether the player has refused once, so that a reason is due.
    virtual bool canAskPermissionRational(const QString& permission) = 0;
    virtual bool isAllRequiredPermissionsGranted() = 0;

    /// These two answer `receiver::allPermissions`. An empty `namesJson` stands for every optional one.
    virtual void askPermissions() = 0;
    virtual void askOnlyOptionalPermissions(const QString& namesJson, bool askOnlyOnce) = 0;
    /// Answers with a JSON array of permission records.
    virtual void askSelectivePermission(const PluginReceiver& receiver, const QString& educationalMessage,
                                        const QString& settingsMessage, const QString& permission) = 0;

    /// Where the next two send their permission record.
    virtual void setInfoForPermissionCallback(const PluginReceiver& receiver) = 0;
    virtual void requestForPermission(const QString& permission, const QString& rationale,
                                      const QString& positive, const QString& negative,
                                      const QString& neutral) = 0;
    virtual void askForPermission(const QString& permission) = 0;

    virtual void cancelPermissionDialog() = 0;
    virtual void openAppSettings() = 0;
};
