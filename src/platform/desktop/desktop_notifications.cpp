/*
 * Stores the pending notifications as one JSON object and keeps a single alarm for the earliest of
 * them. Each change to that object ends in awaitNext, which replaces the alarm; the alarm runs
 * deliverDue, which takes out one due entry, has its card shown on the next frame and arms again.
 * A tapped card puts its notification into `opened_`, where it waits until getSavedPushPayloadData
 * hands it over.
 */
#include "platform/desktop/desktop_notifications.hpp"

#include "engine/scene/scenes.hpp"
#include "platform/desktop/desktop_store.hpp"
#include "platform/plugin/plugin_messages.hpp"

#include <QQuickWindow>

namespace {

constexpr auto notificationsKey = "notifications";
constexpr auto notificationsEnabledKey = "notificationsEnabled";
constexpr Seconds cardTime = 5s;

// A "due" that is missing, unreadable or negative counts as 0, so a damaged entry is due at once
// and leaves the store instead of staying for good.
qint64 dueTimeOf(const Json& entry) {
    return std::max<qint64>(asInt64(member(entry, "due")).value_or(0), 0);
}

Json::iterator earliest(Json& pending) {
    return std::min_element(pending.begin(), pending.end(),
                            [](const Json& a, const Json& b) { return dueTimeOf(a) < dueTimeOf(b); });
}

} // namespace

Json pendingNotifications() {
    return DesktopStore::object(notificationsKey);
}

void DesktopNotifications::registerForADM(const QString&, const QString&) {
    PluginMessages::send(receiver::pushRegistration, "");
}

void DesktopNotifications::setPushNotificationState(bool isEnabled) {
    if (isEnabled != isNotificationEnabled())
        DesktopStore::values().setInt(notificationsEnabledKey, isEnabled);
}

bool DesktopNotifications::isNotificationEnabled() {
    return DesktopStore::values().getInt(notificationsEnabledKey, 1) != 0;
}

void DesktopNotifications::scheduleLocalNotification(const QString& json, qint64 delayInMillis,
                                                     const QString&) {
    const Json notification = parseJson(json).value_or(Json());
    // The id is the key for replacing and cancelling, so a notification without one is not stored.
    const auto id = asInt(member(notification, "pnid"));
    if (!id)
        return;
    Json pending = pendingNotifications();
    // The due time is absolute, so it holds across runs: at 1,000,000 ms a delay of 5,000 is
    // stored as 1,005,000. An entry with the same id is overwritten, which moves it to the new
    // time.
    pending[std::to_string(*id)] = {{"due", world_.localTime().toMSecsSinceEpoch() + delayInMillis},
                                    {"notification", notification}};
    DesktopStore::setObject(notificationsKey, pending);
    awaitNext();
}

void DesktopNotifications::cancelLocalNotification(int id) {
    if (Json pending = pendingNotifications(); pending.erase(std::to_string(id)) > 0) {
        DesktopStore::setObject(notificationsKey, pending);
        awaitNext();
    }
}

void DesktopNotifications::awaitNext() {
    constexpr Seconds longestSleep = 24h;
    alarm_.reset();
    Json pending = pendingNotifications();
    if (pending.empty())
        return;
    // An overdue entry gives a negative delay, raised to 0. One that is 30 hours away wakes the
    // alarm after 24; deliverDue then finds nothing due and awaitNext sleeps the other 6.
    const std::chrono::milliseconds delay(dueTimeOf(*earliest(pending)) -
                                          world_.localTime().toMSecsSinceEpoch());
    // On the clock, which also runs while the game is minimised.
    alarm_ = world_.clock().callAfter(std::clamp<Seconds>(delay, 0s, longestSleep),
                                      [this] { world_.guard([this] { deliverDue(); }); });
}

void DesktopNotifications::deliverDue() {
    if (world_.hasQuit())
        return;
    Json pending = pendingNotifications();
    const auto next = earliest(pending);
    if (next != pending.end() && dueTimeOf(*next) <= world_.localTime().toMSecsSinceEpoch()) {
        if (isNotificationEnabled()) {
            // The entry is captured by copy, as it is erased from `pending` before the frame
            // comes.
            cardTimer_ = world_.loop().nextFrame([this, due = *next] { show(member(due, "notification")); });
            if (QQuickWindow* window = world_.scenes().stage()->window())
                window->alert(0);
        }
        // Erased even when notifications are disabled: what falls due then is dropped, not kept
        // for later.
        pending.erase(next);
        DesktopStore::setObject(notificationsKey, pending);
    }
    awaitNext();
}

void DesktopNotifications::show(Json notification) {
    if (!notification.is_object())
        return;
    const auto text = [&](const char* key) { return asText(member(notification, key)).value_or(QString()); };
    QQuickItem* card = card_.show({{"title", text("title")}, {"message", text("message")}});
    notification["isOpenedFromPush"] = true;
    card->findChild<OverlayChoice*>()->chosen = [this, notification](const QString&) {
        // Stored before the message goes out, so a receiver that asks for the payload at once
        // finds it.
        opened_.push_back(notification);
        PluginMessages::send(receiver::notificationOpened, "");
        card_.hide();
    };
    cardTimer_ = world_.loop().after(cardTime, TimeBase::Real, [this] { card_.hide(); });
}

QString DesktopNotifications::getSavedPushPayloadData() {
    // Returns the notifications tapped since the last call as one JSON array and empties the list,
    // so each is handed over once.
    return opened_.empty() ? QString("") : QString(writeJson(std::exchange(opened_, Json())));
}
