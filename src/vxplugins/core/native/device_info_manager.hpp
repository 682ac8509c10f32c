#pragma once

#include "vxplugins/core/native/plateform.hpp"

namespace VXPlugins::Utilities {

class DeviceInformation;

/// Facts about the device and the build, from the provider that the framework's start installs. Without one,
/// most texts are the four letters "null".
class DeviceInfoManager {
public:
    /// The provider must last for the run.
    static void Initialize(DeviceInformation& provider);
    static DeviceInformation* GetInstance();

    /// What the framework's services know the device by. It is no secret, unlike `World::deviceId`.
    static QString GetDeviceUniqueIdentifier();
    static QString GetVendorId();
    static QString GetDeviceOSVersion();
    static QString GetDeviceModel();
    static QString GetDeviceMACId();
    static QString GetDeviceMACIdSHA1();
    static QString GetDeviceODIN1();
    static QString GetDeviceManufacturer();
    static QString GetBuildVersion();
    static QString GetAdvertiserId();
    static QString GetBundleIdentifier();
    static QString GetApplicationName();
    static QString GetDeviceCurrentCountry();
    static int GetDeviceAPILevel();
    static QString getCPU_ABI1();
    static QString getCPU_ABI2();
    static Plateform GetPlatform();
    static bool isEditor();
    /// Whether the Android plugin is there to be called.
    static bool isAndroidDevice() { return !isEditor() && isAndroidFamily(GetPlatform()); }

    /// The language that the services' requests ask for.
    static QString GetLanguage();
    static void setLanguage(const QString& language);

private:
    DeviceInformation* _instance = nullptr;
    QString language_;
};

} // namespace VXPlugins::Utilities
