#include "vxplugins/core/native/vx_location_manager.hpp"

#include "platform/plugin/location_plugin.hpp"
#include "platform/plugin/plugin_messages.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/android_permission_util.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Location {

using namespace Utilities;

namespace {

constexpr auto fineLocation = AndroidPermissionUtil::PERMISSION_FINE_LOCATION;

bool isAndroidOrAmazon() {
    const Plateform platform = DeviceInfoManager::GetPlatform();
    return platform == Plateform::Android || platform == Plateform::Amazon;
}

bool isFineLocationGranted(const std::vector<PermissionData>& records) {
    for (const PermissionData& record : records) {
        VXPluginsLogs::Log("VXLocationManager.RequestLocationPermission_Callback()->>Permission: " +
                           record.name);
        if (record.name == fineLocation)
            return AndroidPermissionUtil::IsPermissionGranted(fineLocation);
    }
    return false;
}

} // namespace

VXLocationManager* VXLocationManager::Initialize() {
    auto* manager = World::current().find<VXLocationManager>();
    return manager ? manager : World::current().create<VXLocationManager>();
}

void VXLocationManager::onWake() {
    PluginMessages::to(receiver::iosLocationPermission).subscribe(this, [this](const QString&) {
        if (Util::GetRuntimePlatform() == Plateform::IOS)
            CallGameCallback();
        else
            VXPluginsLogs::Log(
                "VXLocationManager.OnIOSLocationPermissionNativeCallback()->>Unknown Platform: " +
                nameOf(Util::GetRuntimePlatform()));
    });
    PluginMessages::to(receiver::locationService).subscribe(this, [this](const QString&) {
        if (Util::GetRuntimePlatform() == Plateform::Android || Util::GetRuntimePlatform() == Plateform::IOS)
            CallGameCallback();
        else
            VXPluginsLogs::Log("VXLocationManager.OnLocationServiceNativeCallback()->>Unknown Platform");
    });
}

bool VXLocationManager::IsLocationPermissionGranted() {
    return Util::IsEditor() || (!isAndroidOrAmazon() && DeviceInfoManager::GetPlatform() != Plateform::IOS);
}

bool VXLocationManager::IsLocationServiceEnabled() {
    return IsLocationPermissionGranted();
}

void VXLocationManager::AskForLocationPermissionAndService(const LocationPopupParams& popupMessagesParams,
                                                           Callback callback) {
    Initialize()->callbackToGame = std::move(callback);
    if (Util::IsEditor())
        return Initialize()->CallGameCallback();
    if (!isAndroidOrAmazon())
        return;
    AndroidPermissionUtil::RequestSelectiveAndroidPermission(
        popupMessagesParams.permissionDisabledMsg, popupMessagesParams.appSettingsEducationalMsg,
        fineLocation, [](const auto& records) {
            const bool isGranted = records && isFineLocationGranted(*records);
            VXPluginsLogs::Log(
                "VXLocationManager.AskForLocationPermission()->>Is location permission granted" +
                boolText(isGranted));
            if (isGranted)
                AndroidNativeManager::CallStatic(&LocationPlugin::startLocationUpdates);
            Initialize()->CallGameCallback();
        });
}

void VXLocationManager::CallGameCallback() {
    if (const Callback callback = std::exchange(callbackToGame, nullptr))
        callback(IsLocationServiceEnabled(), IsLocationPermissionGranted());
    else
        VXPluginsLogs::Log("VXLocationManager.CallGameCallback()->>Callback is null");
}

} // namespace VXPlugins::Location
