/*
 * Carries plugin answers from sender to listener, keyed by object and operation name. A listener
 * takes its event from `to`, while `send` posts the emission to the World, so that it does not run
 * inside the sender's call. The receiver constants give both sides the same key.
 */
#pragma once

#include "engine/world.hpp"

#include <map>

/// Where the Android plugin sends an answer: an operation of a named object.
struct PluginReceiver {
    QString object;
    QString operation;

    bool operator<(const PluginReceiver& other) const {
        return std::tie(object, operation) < std::tie(other.object, other.operation);
    }
};

namespace receiver {

// The object names come before the receivers, which copy them when they are initialised.
inline const QString managerObject = "VXPluginManager";
inline const QString permissionObject = "VXPermissionPluginObject";
inline const QString locationObject = "VXLocationManager";
inline const QString shareObject = "VXSocialShare";

inline const PluginReceiver dialogClicked{managerObject, "OnAndroidNativeDialogClicked"};
inline const PluginReceiver pushRegistration{managerObject, "OnPushNotificationRegistration"};
inline const PluginReceiver notificationOpened{managerObject, "GetPendingPushData"};
inline const PluginReceiver connectionStatus{managerObject, "OnInternetConnectionStatusChange"};
inline const PluginReceiver allPermissions{permissionObject, "OnAllRequiredPermissionGrantedCallback"};
inline const PluginReceiver selectivePermission{permissionObject, "OnSelectivePermissionRequestCallback"};
inline const PluginReceiver iosLocationPermission{locationObject, "OnIOSLocationPermissionNativeCallback"};
inline const PluginReceiver locationService{locationObject, "OnLocationServiceNativeCallback"};
inline const PluginReceiver shareComplete{shareObject, "OnSocialShareComplete"};
inline const PluginReceiver shareDismiss{shareObject, "OnSocialShareDismiss"};

} // namespace receiver

/// The plugin's answers: texts that arrive in a later frame, and are lost when nobody listens by then.
class PluginMessages {
public:
    // The first request for a receiver creates its event, and the reference stays valid as others
    // are added, since a `std::map` does not move its entries.
    static Event<const QString&>& to(const PluginReceiver& receiver) {
        return World::current().local<PluginMessages>().events_[receiver];
    }

    static void send(const PluginReceiver& receiver, const QString& text) {
        World& world = World::current();
        // Receiver and text are copied into the task, and the event is looked up when it runs, so
        // a listener added in between still hears it.
        world.post(&world, [receiver, text] { to(receiver)(text); });
    }

private:
    std::map<PluginReceiver, Event<const QString&>> events_;
};
