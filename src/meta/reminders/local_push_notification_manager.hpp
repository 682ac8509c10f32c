#pragma once

#include <QObject>

/// The notifications that ask the player back an hour, a day and three days after leaving.
class LocalPushNotificationManager : public QObject {
public:
    LocalPushNotificationManager();

    /// Replaces those that are pending.
    void SetReturnNotifications();
    void CancelReturnNotifications();
    /// For trying notifications out: one comes in a minute.
    void SetTestLPN();
};
