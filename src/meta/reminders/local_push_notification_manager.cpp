/*
 * Schedules one local notification for each entry of a fixed table and cancels them by the same
 * ids. Making the manager cancels what an earlier run left pending, and setting the reminders
 * cancels first too, so they do not pile up. Opened notifications, local or remote, are only
 * logged.
 */
#include "meta/reminders/local_push_notification_manager.hpp"

#include "texts/rewards.hpp"
#include "vxplugins/core/native/vx_push_notification.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace {

using VXPlugins::PushNotification::VXPushNotification;

// The id is the only handle for cancelling, also after a restart, so each needs its own.
struct Reminder {
    int id;
    std::chrono::milliseconds delay;
    TextKey title;
    TextKey message;
};

constexpr Reminder reminders[] = {{2011, 1h, textkey::PN3title, textkey::PN3body},
                                  {2012, 24h, textkey::PN4title, textkey::PN4body},
                                  {2013, 72h, textkey::PN5title, textkey::PN5body}};

void onRemoteNotificationOpened(const VXPushNotification::Opened& items) {
    if (!items)
        return;
    for (const VXPlugins::PushNotificationData& item : *items) {
        VXPlugins::VXPluginsLogs::Log("Notification Push Data: " + item.pushData);
        VXPlugins::VXPluginsLogs::Log("Notification IsLocal: " +
                                      VXPlugins::boolText(item.isLocalNotification));
    }
}

} // namespace

LocalPushNotificationManager::LocalPushNotificationManager() {
    VXPushNotification::onNotificationOpened().subscribe(this, onRemoteNotificationOpened);
    // A launch is a return too, and brings no resume.
    CancelReturnNotifications();
}

void LocalPushNotificationManager::SetReturnNotifications() {
    CancelReturnNotifications();
    // The texts are localised now, not when the notification shows. Delays go out as bare
    // milliseconds: 1h becomes 3,600,000.
    for (const Reminder& reminder : reminders)
        VXPushNotification::ScheduleLocalNotification(
            {.pnid = reminder.id, .title = localised(reminder.title), .message = localised(reminder.message)},
            reminder.delay.count());
}

void LocalPushNotificationManager::CancelReturnNotifications() {
    for (const Reminder& reminder : reminders)
        VXPushNotification::CancelLocalNotification(reminder.id);
}

void LocalPushNotificationManager::SetTestLPN() {
    // This id is not in the table, so `CancelReturnNotifications` leaves the test pending.
    constexpr int id = 2015;
    VXPushNotification::CancelLocalNotification(id);
    VXPushNotification::ScheduleLocalNotification(
        {.pnid = id, .title = "Test", .message = "Test Local Push Notification"}, 1min / 1ms);
}
