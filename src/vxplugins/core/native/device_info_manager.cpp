#include "vxplugins/core/native/device_info_manager.hpp"

#include "engine/world.hpp"
#include "vxplugins/core/native/device_information.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

namespace {

template <class T>
T askProvider(T (DeviceInformation::*getter)(),
              std::type_identity_t<T> withoutProvider = DeviceInformation::unknown) {
    DeviceInformation* provider = DeviceInfoManager::GetInstance();
    return provider ? (provider->*getter)() : withoutProvider;
}

void logMissingProvider() {
    if (!DeviceInfoManager::GetInstance())
        VXPluginsLogs::LogException("DeviceInfoManager has no provider");
}

} // namespace

void DeviceInfoManager::Initialize(DeviceInformation& provider) {
    World::current().local<DeviceInfoManager>()._instance = &provider;
}

DeviceInformation* DeviceInfoManager::GetInstance() {
    return World::current().local<DeviceInfoManager>()._instance;
}

QString DeviceInfoManager::GetDeviceUniqueIdentifier() {
    logMissingProvider();
    const QString id = askProvider(&DeviceInformation::GetDeviceUniqueIdentifier, {});
    // 59, not 60: the services know devices by the id as it is cut here.
    return id.size() > 60 ? id.left(59) : id;
}

QString DeviceInfoManager::GetVendorId() {
    return askProvider(&DeviceInformation::GetVendorId, Util::GetEngineDeviceID());
}

QString DeviceInfoManager::GetDeviceOSVersion() {
    return askProvider(&DeviceInformation::GetDeviceOSVersion, "1.0.0");
}

QString DeviceInfoManager::GetDeviceModel() {
    return askProvider(&DeviceInformation::GetDeviceModel);
}

QString DeviceInfoManager::GetDeviceMACId() {
    return askProvider(&DeviceInformation::GetDeviceMACId);
}

QString DeviceInfoManager::GetDeviceMACIdSHA1() {
    return askProvider(&DeviceInformation::GetDeviceMACIdSHA1);
}

QString DeviceInfoManager::GetDeviceODIN1() {
    return askProvider(&DeviceInformation::GetDeviceODIN1);
}

QString DeviceInfoManager::GetDeviceManufacturer() {
    return askProvider(&DeviceInformation::GetDeviceManufacturer);
}

QString DeviceInfoManager::GetBuildVersion() {
    return askProvider(&DeviceInformation::GetBuildVersion);
}

QString DeviceInfoManager::GetAdvertiserId() {
    return askProvider(&DeviceInformation::GetAdvertiserId);
}

QString DeviceInfoManager::GetBundleIdentifier() {
    return askProvider(&DeviceInformation::GetBundleIdentifier);
}

QString DeviceInfoManager::GetApplicationName() {
    return askProvider(&DeviceInformation::GetApplicationName);
}

QString DeviceInfoManager::GetDeviceCurrentCountry() {
    return askProvider(&DeviceInformation::GetDeviceCurrentCountry);
}

int DeviceInfoManager::GetDeviceAPILevel() {
    logMissingProvider();
    return askProvider(&DeviceInformation::GetDeviceAPILevel, 0);
}

QString DeviceInfoManager::getCPU_ABI1() {
    return askProvider(&DeviceInformation::GetCPU_ABI1, {});
}

QString DeviceInfoManager::getCPU_ABI2() {
    return askProvider(&DeviceInformation::GetCPU_ABI2, {});
}

Plateform DeviceInfoManager::GetPlatform() {
    return askProvider(&DeviceInformation::GetPlatform, Plateform::None);
}

bool DeviceInfoManager::isEditor() {
    return World::current().options().isEditor;
}

QString DeviceInfoManager::GetLanguage() {
    const QString& language = World::current().local<DeviceInfoManager>().language_;
    return language.isEmpty() ? "English" : language;
}

void DeviceInfoManager::setLanguage(const QString& language) {
    World::current().local<DeviceInfoManager>().language_ = language;
}

} // namespace VXPlugins::Utilities
