#pragma once

namespace VXPlugins {

class VXPluginsManager {
public:
    static void Initialize() {}
    static void RegisterVXPushNotification() {}
};

} // namespace VXPlugins
