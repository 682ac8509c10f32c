// The least bodies that link, until each class has its own source.

#include "engine/files.hpp"
#include "platform/plugin/analytics_plugin.hpp"
#include "vxplugins/core/analytics/vx_firebase_manager.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/android_permission_util.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/native/vx_push_notification.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"
#include "vxplugins/liveops/variables/variable_overrides.hpp"

namespace VXPlugins {
using namespace Utilities;
using namespace PushNotification;
QString PluginsManager::GetVariableValue(const QString& name) {
    const auto& overrides = World::current().local<VariableOverrides>().values;
    static const Json shipped = *parseJson(*readAsset("variables/game_variables.json"));
    return overrides.value(name, asText(member(shipped, name.toStdString())).value_or(QString()));
}
QString PluginsManager::GetFileData(const QString& name, bool) {
    return readAsset("variables/files/" + name).value_or(QByteArray()).trimmed();
}
QString VXPluginsLogs::Log(const QString&) {
    return {};
}
void VXPluginsLogs::LogImportant(const QString&) {}
QString VXCountryUtil::GetCountry() {
    return {};
}
QString VXCountryUtil::GetCountryCode() {
    return {};
}
QString DeviceInfoManager::GetDeviceModel() {
    return {};
}
QString DeviceInfoManager::GetDeviceUniqueIdentifier() {
    return {};
}
QString DeviceInfoManager::GetBuildVersion() {
    return World::current().options().appVersion;
}
Plateform DeviceInfoManager::GetPlatform() {
    return Plateform::Android;
}
void VXFirebaseManager::LogFirebaseAnalyticEvent(const QString& name, const Json& values) {
    AndroidNativeManager::CallStatic(&AnalyticsPlugin::logFirebaseEvent, name, writeJson(values));
}
std::function<void(bool)>& AndroidPermissionUtil::onAllRequiredPermissionGrantedCallback() {
    return World::current().local<std::function<void(bool)>>();
}
void AndroidPermissionUtil::AskOnlyOptionalPermissions(QStringList) {}
void AndroidPermissionUtil::onWake() {}
Event<const QString&>& VXPushNotification::onPushNotificationRegistration() {
    return World::current().local<Event<const QString&>>();
}
Event<const VXPushNotification::Opened&>& VXPushNotification::onNotificationOpened() {
    return World::current().local<Event<const Opened&>>();
}
void VXPushNotification::ScheduleLocalNotification(PushNotificationData, qint64, const QString&) {}
void VXPushNotification::CancelLocalNotification(int) {}
void VXPushNotification::onWake() {}
void VXPushNotification::onPause(bool) {}
void VXPushNotification::onQuit() {}
} // namespace VXPlugins
