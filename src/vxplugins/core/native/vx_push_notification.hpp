#pragma once

#include "engine/scene/behaviour.hpp"
#include "vxplugins/core/native/push_notification_data.hpp"

namespace VXPlugins::PushNotification {

/// Push registration and local notifications.
class VXPushNotification : public Behaviour {
    Q_OBJECT

public:
    using Opened = std::optional<std::vector<PushNotificationData>>;

    /// The device's token; empty when the registration failed.
    static Event<const QString&>& onPushNotificationRegistration();
    /// The notifications that opened the app, if any: raised at the start, at every resume, and on a tap.
    static Event<const Opened&>& onNotificationOpened();

    static void AddScriptWithPluginManager();
    static void RegisterForPushNotification(const QString& gameId, const QString& url);
    static QString GetPushNotificationToken();
    static void SetPushNotificationState(bool isEnabled);
    static bool IsPushNotificationEnabled();
    /// False on every platform of this game.
    static bool IsNotificationEnabled();
    static void SetIsGameInBackground(bool isInBackground);
    static void UpdateNotificationConfigData();

    /// `timeInMillis` is the delay from now.
    static void ScheduleLocalNotification(PushNotificationData pushData, qint64 timeInMillis,
                                          const QString& imagePathInStreamingAsset = {});
    static void CancelLocalNotification(int id);
    static void ClearAllNotifications();
    static Opened GetDeveloperDataOfNotifications();
    static void GetPendingPushData();
    /// Gives the picture as JPEG, or null.
    static Task ReadImageFromStreamingAssets(QString imagePath,
                                             std::function<void(const QByteArray&)> callback);

private:
    void onWake() override;
    void onPause(bool paused) override;
    void onQuit() override;
    static void OnPushNotificationRegistration(const QString& regId);
};

} // namespace VXPlugins::PushNotification
