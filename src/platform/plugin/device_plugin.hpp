#pragma once

#include <QString>

/// Facts about the device and the app. A text that the device does not give is null.
class DevicePlugin {
public:
    virtual ~DevicePlugin() = default;

    virtual QString getAndroidId() = 0;
    virtual QString getDeviceModel() = 0;
    virtual QString getDeviceManufacturer() = 0;
    /// By its English name.
    virtual QString getDeviceLanguage() = 0;
    virtual int getDeviceAPILevel() = 0;
    virtual QString getCPU_ABI1() = 0;
    virtual QString getBuildVersion() = 0;
    virtual QString getApplicationName() = 0;
    virtual QString getBundleIdentifier() = 0;

    virtual QString getCPU_ABI2() { return {}; }
    virtual QString getMACId() { return {}; }
    virtual QString getMACIdSHA1() { return {}; }
    virtual QString getODIN1() { return {}; }
    virtual QString getAdvertiserId() { return {}; }
};
