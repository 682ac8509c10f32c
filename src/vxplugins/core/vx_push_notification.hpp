#pragma once

#include "engine/world.hpp"

namespace VXPlugins::PushNotification {

class VXPushNotification {
public:
    static Event<const QString&>& onPushNotificationRegistration() {
        return World::current().local<VXPushNotification>().registered_;
    }

private:
    Event<const QString&> registered_;
};

} // namespace VXPlugins::PushNotification
