#include "vxplugins/core/native/vx_push_notification.hpp"

#include "platform/plugin/notification_plugin.hpp"
#include "platform/plugin/plugin_messages.hpp"
#include "platform/system/app_folders.hpp"
#include "platform/system/image_codec.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/vx_plugins_manager.hpp"

namespace VXPlugins::PushNotification {

using namespace Utilities;

namespace {

constexpr auto PREF_KEY_NOIFICATION_STATE = "vx_notification_stat";

struct PushEvents {
    Event<const QString&> registration;
    Event<const VXPushNotification::Opened&> opened;
};

bool isBuildFor(Plateform platform) {
    return !Util::IsEditor() && Util::GetRuntimePlatform() == platform;
}

} // namespace

Event<const QString&>& VXPushNotification::onPushNotificationRegistration() {
    return World::current().local<PushEvents>().registration;
}

Event<const VXPushNotification::Opened&>& VXPushNotification::onNotificationOpened() {
    return World::current().local<PushEvents>().opened;
}

void VXPushNotification::AddScriptWithPluginManager() {
    VXPluginsManager::GetVXPluginManager();
    if (World::current().find<VXPushNotification>())
        return;
    VXPluginsLogs::Log("Adding VXPushNotification Script with VXPluginManager Game Object");
    World::current().create<VXPushNotification>();
}

void VXPushNotification::onWake() {
    PluginMessages::to(receiver::pushRegistration).subscribe(this, OnPushNotificationRegistration);
    PluginMessages::to(receiver::notificationOpened).subscribe(this, [](const QString&) {
        GetPendingPushData();
    });
    VXPluginsLogs::Log("Set App In BackGround from Awake");
    GetPendingPushData();
}

void VXPushNotification::onPause(bool paused) {
    VXPluginsLogs::Log("Set App In BackGround from onPause: " + boolText(paused));
    if (!paused && !Util::IsEditor()) {
        ClearAllNotifications();
        GetPendingPushData();
    }
}

void VXPushNotification::onQuit() {
    VXPluginsLogs::Log("Set App In BackGround from onApplicationQuit");
    SetIsGameInBackground(true);
}

void VXPushNotification::RegisterForPushNotification(const QString& gameId, const QString& url) {
    VXPluginsLogs::Log("Initialization of Push Notification");
    if (Util::IsEditor())
        return;
    SetPushNotificationState(true);
    const ProjectManager& project = ProjectManager::current();
    switch (DeviceInfoManager::GetPlatform()) {
    case Plateform::None:
        VXPluginsLogs::LogError("No Plateform Selected in VX Plugins Manager");
        break;
    case Plateform::Android:
    case Plateform::TIZEN:
        AndroidNativeManager::CallStatic(&NotificationPlugin::registerForGCM, project.androidProjectId,
                                         gameId, url);
        break;
    case Plateform::Amazon:
        AndroidNativeManager::CallStatic(&NotificationPlugin::registerForADM, PluginsManager::gameId(),
                                         project.pushNotificationUrl);
        break;
    case Plateform::TVOS_IOS:
        VXPluginsLogs::LogError("Not supported in this platform");
        break;
    case Plateform::IOS:
        break;
    }
    UpdateNotificationConfigData();
}

void VXPushNotification::OnPushNotificationRegistration(const QString& regId) {
    // Whoever has the token can send the player messages, so it stays out of the log.
    VXPluginsLogs::Log(regId.isEmpty() ? "Registration Failed" : "Registration Succeed : " + maskedText);
    if (onPushNotificationRegistration().hasListeners())
        onPushNotificationRegistration()(regId);
    else
        VXPluginsLogs::Log("onPushNotificationRegistration is Null");
}

QString VXPushNotification::GetPushNotificationToken() {
    return AndroidNativeManager::CallStatic(&NotificationPlugin::getPushNotificationToken);
}

void VXPushNotification::SetPushNotificationState(bool isEnabled) {
    if (isBuildFor(Plateform::IOS))
        VXPlayerPref::SetBool(PREF_KEY_NOIFICATION_STATE, isEnabled);
    else if (isBuildFor(Plateform::Android))
        AndroidNativeManager::CallStatic(&NotificationPlugin::setPushNotificationState, isEnabled);
}

bool VXPushNotification::IsPushNotificationEnabled() {
    if (isBuildFor(Plateform::IOS))
        return VXPlayerPref::GetBool(PREF_KEY_NOIFICATION_STATE);
    return isBuildFor(Plateform::Android) &&
           AndroidNativeManager::CallStatic(&NotificationPlugin::isNotificationEnabled);
}

bool VXPushNotification::IsNotificationEnabled() {
    consoleLog("This Flag is not valid for this platform");
    return false;
}

void VXPushNotification::SetIsGameInBackground(bool isInBackground) {
    AndroidNativeManager::CallStatic(&NotificationPlugin::setIsGameInBackground, isInBackground);
}

void VXPushNotification::UpdateNotificationConfigData() {
    if (Util::IsEditor())
        return;
    QString config = PluginsManager::GetVariableValue("vx_night_push_config_data");
    VXPluginsLogs::Log("UpdateNotificationConfigData()->>night config_data: " + orNullText(config));
    if (config.isEmpty())
        return;
    VXPluginsLogs::Log("UpdateNotificationConfigData()->>" + config.remove('\\'));
    if (DeviceInfoManager::isAndroidDevice())
        AndroidNativeManager::CallStatic(&NotificationPlugin::updateNotificationConfigData, config);
}

void VXPushNotification::ScheduleLocalNotification(PushNotificationData pushData, qint64 timeInMillis,
                                                   const QString& imagePathInStreamingAsset) {
    const QString imagePath = isBuildFor(Plateform::Android)
                                  ? imagePathInStreamingAsset
                                  : appFolders().streamingAssets + '/' + imagePathInStreamingAsset;
    if (pushData.channelName.isEmpty())
        pushData.channelName = "VantoraGames";
    if (const Plateform platform = DeviceInfoManager::GetPlatform(); isAndroidFamily(platform))
        AndroidNativeManager::CallStatic(&NotificationPlugin::scheduleLocalNotification,
                                         pushData.ToJsonString(), timeInMillis, imagePath);
    else if (platform != Plateform::IOS)
        VXPluginsLogs::LogError("Message Notification not supported on this plateform");
}

void VXPushNotification::CancelLocalNotification(int id) {
    AndroidNativeManager::CallStatic(&NotificationPlugin::cancelLocalNotification, id);
}

void VXPushNotification::ClearAllNotifications() {
    VXPluginsLogs::Log("ClearAllNotifications()->>");
    if (DeviceInfoManager::isAndroidDevice())
        AndroidNativeManager::CallStatic(&NotificationPlugin::clearNotifications);
}

VXPushNotification::Opened VXPushNotification::GetDeveloperDataOfNotifications() {
    if (Util::IsEditor() || isIOSFamily(DeviceInfoManager::GetPlatform()))
        return std::nullopt;
    const QString text = AndroidNativeManager::CallStatic(&NotificationPlugin::getSavedPushPayloadData);
    VXPluginsLogs::Log("NotificationData from Native: " + orNullText(text));
    return PushNotificationData::ParseJson(text);
}

void VXPushNotification::GetPendingPushData() {
    onNotificationOpened()(GetDeveloperDataOfNotifications());
}

Task VXPushNotification::ReadImageFromStreamingAssets(QString imagePath,
                                                      std::function<void(const QByteArray&)> callback) {
    const QString prefix = "VXLocalNotification.ReadImageFromStreamingAssets()->>";
    QByteArray bytes;
    if (!imagePath.isEmpty()) {
        co_await nextFrame(TimeBase::Real);
        const QString path = appFolders().streamingAssets + '/' + imagePath;
        bytes = encodeImage(Util::LoadTextureFromFile(path), "JPEG");
        if (bytes.isNull())
            VXPluginsLogs::Log(prefix + "Error in reading texture at path: " + path + ", Error: No picture");
    }
    if (callback)
        callback(bytes);
    else
        VXPluginsLogs::Log(prefix + "callback is null");
}

} // namespace VXPlugins::PushNotification
