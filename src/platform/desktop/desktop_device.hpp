#pragma once

#include "platform/plugin/device_plugin.hpp"
#include "platform/plugin/location_plugin.hpp"
#include "platform/plugin/shortcut_plugin.hpp"
#include "platform/plugin/util_plugin.hpp"

/// Shared storage is the folder "shared" of the profile.
class DesktopUtil final : public UtilPlugin {
public:
    void printLog(const QString& tag, const QString& message) override;
    void setDebugFlag(bool) override {}
    QString getAppDataDir() override;
    QString getExternalStoragePath() override { return getAppDataDir() + "/shared"; }
    QString writeFileInExternalStorage(const QString& fileName, const QString& data) override;
    QString readFileFromExternalStorage(const QString& fileName) override;
    bool isAppInPinnedMode() override { return false; }
    QString getLanguageCode(const QString& language) override;
};

/// Gives away no hardware address and no advertising id.
class DesktopDevice final : public DevicePlugin {
public:
    /// Random, and made once per profile. It is logged and sent in queries, so it is not `World::deviceId`.
    QString getAndroidId() override;
    QString getDeviceModel() override;
    QString getDeviceManufacturer() override;
    QString getDeviceLanguage() override;
    int getDeviceAPILevel() override { return 30; }
    QString getCPU_ABI1() override;
    QString getBuildVersion() override;
    QString getApplicationName() override { return "Brightreel Ludo"; }
    QString getBundleIdentifier() override { return "com.brightreel.ludo"; }
};

/// Keeps the shortcuts, though no desktop launcher shows them and so none ever starts the game.
class DesktopShortcuts final : public ShortcutPlugin {
public:
    void setDynamicShortcut(const QString& developerData, const QString& title, const QString& subTitle,
                            const QString& imageName) override;
    QString getClickedShortIconId() override { return ""; }
    void resetClickedShortIconValueInPref() override {}
};

class DesktopLocation final : public LocationPlugin {
public:
    void startLocationUpdates() override;
};
