#pragma once

class LocalPushNotificationManager {
public:
    void SetReturnNotifications() {}
    void CancelReturnNotifications() {}
};
