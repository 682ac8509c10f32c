#pragma once

#include "engine/json.hpp"
#include "platform/desktop/system_dialog.hpp"
#include "platform/plugin/notification_plugin.hpp"

/// Keeps local notifications by id, across runs, and shows each as a card at the top of the window when it is
/// due. One that falls due while the game is minimised or closed shows when the game is back. A desktop has
/// no push service, so every registration fails.
class DesktopNotifications final : public NotificationPlugin {
public:
    explicit DesktopNotifications(World& world) : world_(world) {}

    void registerForGCM(const QString&, const QString& gameId, const QString& url) override {
        registerForADM(gameId, url);
    }
    void registerForADM(const QString&, const QString&) override;
    QString getPushNotificationToken() override { return ""; }
    void setPushNotificationState(bool isEnabled) override;
    bool isNotificationEnabled() override;
    void updateNotificationConfigData(const QString&) override {}
    void setIsGameInBackground(bool) override { awaitNext(); }

    void scheduleLocalNotification(const QString& json, qint64 delayInMillis,
                                   const QString& imagePath) override;
    void cancelLocalNotification(int id) override;
    void clearNotifications() override { card_.hide(); }
    QString getSavedPushPayloadData() override;

private:
    void awaitNext();
    void deliverDue();
    void show(Json notification);

    World& world_;
    Subscription alarm_;
    Subscription cardTimer_;
    OverlayItem card_{"NotificationCard"};
    Json opened_;
};

/// The local notifications that are still to come, by id: each has "due", in milliseconds since 1970, and
/// "notification".
Json pendingNotifications();
