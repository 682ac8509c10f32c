#pragma once

#include "vxplugins/core/plugins_manager.hpp"

namespace VXPlugins {

class VXPluginsManager {
public:
    static void Initialize() {}
    static void InitializeUtilClasses() {}
    static void RegisterVXPushNotification() {}
};

} // namespace VXPlugins
