#pragma once

#include "vxplugins/core/native/plateform.hpp"

#include <map>

class DevicePlugin;

namespace VXPlugins::Utilities {

/// A provider of device facts. It knows none of its own: an unknown text is the four letters "null".
class DeviceInformation {
public:
    virtual ~DeviceInformation() = default;

    virtual QString GetDeviceUniqueIdentifier() = 0;
    virtual QString GetVendorId() { return unknown; }
    virtual QString GetDeviceOSVersion() { return unknown; }
    virtual QString GetDeviceModel() { return unknown; }
    virtual QString GetDeviceMACId() { return unknown; }
    virtual QString GetDeviceMACIdSHA1() { return unknown; }
    virtual QString GetDeviceODIN1() { return unknown; }
    virtual QString GetDeviceManufacturer() = 0;
    virtual QString GetBuildVersion() { return unknown; }
    virtual QString GetAdvertiserId() { return unknown; }
    virtual QString GetBundleIdentifier() { return unknown; }
    virtual QString GetApplicationName() { return unknown; }
    virtual QString GetDeviceCurrentCountry() { return unknown; }
    virtual int GetDeviceAPILevel() = 0;
    virtual QString GetCPU_ABI1() { return ""; }
    virtual QString GetCPU_ABI2() { return ""; }
    virtual Plateform GetPlatform();

    static constexpr auto unknown = "null";
};

/// Asks the Android plugin, and keeps each answer once it is a real one.
class DeviceInfoAndroid : public DeviceInformation {
public:
    static void Initialize();
    static QString GetLanguageCode(const QString& language);

    QString GetDeviceUniqueIdentifier() override;
    QString GetDeviceModel() override;
    QString GetDeviceMACId() override;
    QString GetDeviceMACIdSHA1() override;
    QString GetDeviceODIN1() override;
    QString GetDeviceManufacturer() override;
    QString GetBuildVersion() override;
    QString GetAdvertiserId() override;
    QString GetBundleIdentifier() override;
    QString GetApplicationName() override;
    int GetDeviceAPILevel() override;
    QString GetCPU_ABI1() override;
    QString GetCPU_ABI2() override;
    QString GetDeviceLanguage();

private:
    QString cached(QString (DevicePlugin::*ask)(), const QString& label,
                   Qt::CaseSensitivity unknownCase = Qt::CaseSensitive);

    std::map<QString, QString> cache_; ///< By label.
    QString deviceLanguage;
    int deviceAPILevel = -1;
};

class DeviceInfoAmazon final : public DeviceInfoAndroid {
public:
    static void Initialize();
    Plateform GetPlatform() override { return Plateform::Amazon; }
};

class DeviceInfoEditor final : public DeviceInformation {
public:
    static void Initialize();
    QString GetDeviceUniqueIdentifier() override;
    QString GetDeviceManufacturer() override { return "Desktop Editor"; }
    int GetDeviceAPILevel() override { return 8; }
    Plateform GetPlatform() override { return Plateform::Android; }
};

} // namespace VXPlugins::Utilities
