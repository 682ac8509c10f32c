#pragma once

#include <QString>

/// Push messages and local notifications. A notification travels as the JSON of a `PushNotificationData`.
class NotificationPlugin {
public:
    virtual ~NotificationPlugin() = default;

    /// These two answer `receiver::pushRegistration` with the token, or with an empty text.
    virtual void registerForGCM(const QString& projectId, const QString& gameId, const QString& url) = 0;
    virtual void registerForADM(const QString& gameId, const QString& url) = 0;
    virtual QString getPushNotificationToken() = 0;
    virtual void setPushNotificationState(bool isEnabled) = 0;
    virtual bool isNotificationEnabled() = 0;
    virtual void updateNotificationConfigData(const QString& nightConfig) = 0;
    virtual void setIsGameInBackground(bool isInBackground) = 0;

    /// Replaces the one with the same "pnid".
    virtual void scheduleLocalNotification(const QString& json, qint64 delayInMillis,
                                           const QString& imagePath) = 0;
    virtual void cancelLocalNotification(int id) = 0;
    /// Takes away those that show.
    virtual void clearNotifications() = 0;
    /// A JSON array of those opened since the last call; empty when none was. One that is opened while the
    /// game runs is announced to `receiver::notificationOpened`.
    virtual QString getSavedPushPayloadData() = 0;
};
