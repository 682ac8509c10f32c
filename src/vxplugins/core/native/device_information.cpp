#include "vxplugins/core/native/device_information.hpp"

#include "platform/plugin/device_plugin.hpp"
#include "platform/plugin/util_plugin.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

namespace {

/// A provider is installed only the first time that it is asked for.
template <class Provider>
void installOnce() {
    if (!World::current().service<Provider>())
        DeviceInfoManager::Initialize(World::current().local<Provider>());
}

bool isMissing(const QString& value, Qt::CaseSensitivity unknownCase) {
    return value.isEmpty() || value.compare(DeviceInformation::unknown, unknownCase) == 0;
}

} // namespace

Plateform DeviceInformation::GetPlatform() {
    return Util::GetRuntimePlatform();
}

void DeviceInfoAndroid::Initialize() {
    installOnce<DeviceInfoAndroid>();
}

void DeviceInfoAmazon::Initialize() {
    installOnce<DeviceInfoAmazon>();
}

void DeviceInfoEditor::Initialize() {
    installOnce<DeviceInfoEditor>();
}

QString DeviceInfoEditor::GetDeviceUniqueIdentifier() {
    return Util::GetEngineDeviceID();
}

QString DeviceInfoAndroid::cached(QString (DevicePlugin::*ask)(), const QString& label,
                                  Qt::CaseSensitivity unknownCase) {
    QString& value = cache_[label];
    if (isMissing(value, unknownCase)) {
        value = AndroidNativeManager::CallStatic(ask);
        VXPluginsLogs::Log(label + ": " + value);
    }
    return value;
}

QString DeviceInfoAndroid::GetDeviceUniqueIdentifier() {
    return cached(&DevicePlugin::getAndroidId, "Device Unique Id");
}

QString DeviceInfoAndroid::GetDeviceModel() {
    return cached(&DevicePlugin::getDeviceModel, "Device Model", Qt::CaseInsensitive);
}

QString DeviceInfoAndroid::GetDeviceMACId() {
    return cached(&DevicePlugin::getMACId, "Mac ID");
}

QString DeviceInfoAndroid::GetDeviceMACIdSHA1() {
    return cached(&DevicePlugin::getMACIdSHA1, "MacSHA1");
}

QString DeviceInfoAndroid::GetDeviceODIN1() {
    return cached(&DevicePlugin::getODIN1, "DeviceODIN1");
}

QString DeviceInfoAndroid::GetDeviceManufacturer() {
    return cached(&DevicePlugin::getDeviceManufacturer, "Device Manufacturer");
}

QString DeviceInfoAndroid::GetBuildVersion() {
    return cached(&DevicePlugin::getBuildVersion, "Build Version");
}

QString DeviceInfoAndroid::GetAdvertiserId() {
    return cached(&DevicePlugin::getAdvertiserId, "Advertiser ID");
}

QString DeviceInfoAndroid::GetBundleIdentifier() {
    return cached(&DevicePlugin::getBundleIdentifier, "Bundle Identifier");
}

QString DeviceInfoAndroid::GetApplicationName() {
    return cached(&DevicePlugin::getApplicationName, "Application Name");
}

QString DeviceInfoAndroid::GetDeviceLanguage() {
    if (isMissing(deviceLanguage, Qt::CaseInsensitive))
        deviceLanguage = AndroidNativeManager::CallStatic(&DevicePlugin::getDeviceLanguage);
    VXPluginsLogs::Log("Device language: " + deviceLanguage);
    return deviceLanguage;
}

int DeviceInfoAndroid::GetDeviceAPILevel() {
    if (deviceAPILevel < 0) {
        deviceAPILevel = AndroidNativeManager::CallStatic(&DevicePlugin::getDeviceAPILevel);
        VXPluginsLogs::Log("Device API Level: " + QString::number(deviceAPILevel));
    }
    return deviceAPILevel;
}

QString DeviceInfoAndroid::GetCPU_ABI1() {
    return AndroidNativeManager::CallStatic(&DevicePlugin::getCPU_ABI1);
}

QString DeviceInfoAndroid::GetCPU_ABI2() {
    return AndroidNativeManager::CallStatic(&DevicePlugin::getCPU_ABI2);
}

QString DeviceInfoAndroid::GetLanguageCode(const QString& language) {
    return AndroidNativeManager::CallStatic(&UtilPlugin::getLanguageCode, language);
}

} // namespace VXPlugins::Utilities
