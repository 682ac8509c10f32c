#include "vxplugins/core/native/android_permission_util.hpp"

#include "platform/plugin/permission_plugin.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/util/util.hpp"

namespace VXPlugins::Utilities {

namespace {

struct PermissionState {
    QPointer<AndroidPermissionUtil> instance;
    std::function<void(bool)> onAllGranted;
    AndroidPermissionUtil::SelectivePermissionRequestCompleteDelegate onSelective;
};

PermissionState& permissionState() {
    return World::current().local<PermissionState>();
}

/// False when nobody listens.
bool reportAllGranted(bool isGranted) {
    const auto callback = permissionState().onAllGranted;
    if (callback)
        callback(isGranted);
    return callback != nullptr;
}

bool flagIn(const Json& map, std::string_view key) {
    return convertToBool(storedValueOf(member(map, key))).value_or(false);
}

} // namespace

PermissionData::PermissionData(const Json& map)
    : permission(Util::GetValueFromDictonary(map, "permission")),
      isRationalAsked(flagIn(map, "isRationalAsked")), isExitClicked(flagIn(map, "isExitClicked")), dict(map),
      canShowRationalDialog(flagIn(map, "canShowRationalDialog")) {}

std::function<void(bool)>& AndroidPermissionUtil::onAllRequiredPermissionGrantedCallback() {
    return permissionState().onAllGranted;
}

void AndroidPermissionUtil::Initialize() {
    if (!permissionState().instance)
        permissionState().instance = World::current().create<AndroidPermissionUtil>();
}

void AndroidPermissionUtil::onWake() {
    PluginMessages::to(receiver::allPermissions).subscribe(this, [this](const QString& msg) {
        OnAllRequiredPermissionGrantedCallback(msg);
    });
    PluginMessages::to(receiver::selectivePermission).subscribe(this, [this](const QString& msg) {
        OnSelectivePermissionRequestCallback(msg);
    });
}

// Before the callback runs, so that a request made from inside it gets a receiver of its own.
void AndroidPermissionUtil::retire() {
    PluginMessages::to(receiver::allPermissions).unsubscribe(this);
    PluginMessages::to(receiver::selectivePermission).unsubscribe(this);
    permissionState().instance = nullptr;
    destroy();
}

void AndroidPermissionUtil::OnAllRequiredPermissionGrantedCallback(const QString& msg) {
    VXPluginsLogs::Log("AndroidPermissionUtil.OnAllRequiredPermissionGrantedCallback()->>Called");
    retire();
    if (!reportAllGranted(msg == PermissionPlugin::grantedAnswer))
        VXPluginsLogs::Log("PluginsManager.OnAllRequiredPermissionGrantedCallback()->>callback is null");
}

void AndroidPermissionUtil::OnSelectivePermissionRequestCallback(const QString& nativeJsonMsg) {
    VXPluginsLogs::Log(
        "AndroidPermissionUtil.OnSelectivePermissionRequestCallback()->>Called, ReceivedNativeJson: " +
        (nativeJsonMsg.isEmpty() ? "Null" : nativeJsonMsg));
    retire();
    if (const auto callback = permissionState().onSelective)
        callback(JsonHelper::DeserializeObject<std::vector<PermissionData>>(nativeJsonMsg));
}

void AndroidPermissionUtil::AskAndroidPermissionsOnStart() {
    if (IsAllRequiredPermissionsGranted() && reportAllGranted(true))
        return;
    Initialize();
    AndroidNativeManager::CallStatic(&PermissionPlugin::askPermissions);
}

void AndroidPermissionUtil::AskOnlyOptionalPermissions(QStringList permissionsToAsk) {
    const bool hasList = !permissionsToAsk.isEmpty();
    permissionsToAsk.removeIf([](const QString& permission) {
        const bool isSettled = IsPermissionGranted(permission) || !CanAskForPermission(permission);
        if (isSettled)
            consoleLog("Removing: " + permission);
        return isSettled;
    });
    if (hasList && permissionsToAsk.isEmpty()) {
        VXPluginsLogs::Log("AndroidPermissionUtil.AskOnlyOptionalPermissions()->>Already Asked Once");
        reportAllGranted(true);
        return;
    }
    Initialize();
    AndroidNativeManager::CallStatic(&PermissionPlugin::askOnlyOptionalPermissions,
                                     hasList ? JsonHelper::SerializeObject(permissionsToAsk) : QString(""),
                                     true);
}

void AndroidPermissionUtil::RequestSelectiveAndroidPermission(
    const QString& educationalMsg, const QString& appSettingDialogMsg, const QString& permissionName,
    SelectivePermissionRequestCompleteDelegate callback) {
    Initialize();
    permissionState().onSelective = std::move(callback);
    AndroidNativeManager::CallStatic(&PermissionPlugin::askSelectivePermission, receiver::selectivePermission,
                                     educationalMsg, appSettingDialogMsg, permissionName);
}

void AndroidPermissionUtil::SetInfoForPermissionCallback(const QString& gameObjectName,
                                                         const QString& functionName) {
    AndroidNativeManager::CallStatic(&PermissionPlugin::setInfoForPermissionCallback,
                                     PluginReceiver{gameObjectName, functionName});
}

void AndroidPermissionUtil::RequestPermissionForAndroid(const QString& permission, const QString& rationalMsg,
                                                        const QString& positiveBtnTxt,
                                                        const QString& negativeBtnTxt,
                                                        const QString& neutralBtnTxt) {
    AndroidNativeManager::CallStatic(&PermissionPlugin::requestForPermission, permission, rationalMsg,
                                     positiveBtnTxt, negativeBtnTxt, neutralBtnTxt);
}

void AndroidPermissionUtil::RequestPermissionForAndroid(const QString& permission) {
    AndroidNativeManager::CallStatic(&PermissionPlugin::askForPermission, permission);
}

void AndroidPermissionUtil::CancelOpenedDialog() {
    AndroidNativeManager::CallStatic(&PermissionPlugin::cancelPermissionDialog);
}

void AndroidPermissionUtil::OpenAppSettings() {
    AndroidNativeManager::CallStatic(&PermissionPlugin::openAppSettings);
}

bool AndroidPermissionUtil::IsPermissionGranted(const QString& permission) {
    return AndroidNativeManager::CallStatic(&PermissionPlugin::isPermissionGranted, permission);
}

bool AndroidPermissionUtil::CanAskForPermission(const QString& permission) {
    return AndroidNativeManager::CallStatic(&PermissionPlugin::canAskForPermission, permission);
}

bool AndroidPermissionUtil::CanAskPermissionRational(const QString& permission) {
    return AndroidNativeManager::CallStatic(&PermissionPlugin::canAskPermissionRational, permission);
}

bool AndroidPermissionUtil::IsPermissionExistInManifest(const QString& permissionName) {
    return !Util::IsEditor() &&
           AndroidNativeManager::CallStatic(&PermissionPlugin::isPermissionExistInManifest, permissionName);
}

bool AndroidPermissionUtil::CanAskPermissionFromUser(const QString& permissionName) {
    return Util::IsEditor() || CanAskForPermission(permissionName);
}

bool AndroidPermissionUtil::IsAllRequiredPermissionsGranted() {
    return AndroidNativeManager::CallStatic(&PermissionPlugin::isAllRequiredPermissionsGranted);
}

bool AndroidPermissionUtil::CanAskLocationPermissionFromUser() {
    return IsPermissionExistInManifest(PERMISSION_FINE_LOCATION) &&
           CanAskPermissionFromUser(PERMISSION_FINE_LOCATION);
}

bool AndroidPermissionUtil::IsLocationPermissionGranted() {
    return IsPermissionExistInManifest(PERMISSION_FINE_LOCATION) &&
           IsPermissionGranted(PERMISSION_FINE_LOCATION);
}

bool AndroidPermissionUtil::IsAllPermissionsGranted(const QStringList& permissions) {
    return std::ranges::all_of(permissions, IsPermissionGranted);
}

bool AndroidPermissionUtil::IsAnyPermissionsGranted(const QStringList& permissions) {
    return std::ranges::any_of(permissions, IsPermissionGranted);
}

} // namespace VXPlugins::Utilities
