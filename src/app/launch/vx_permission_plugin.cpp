/*
 * Starts the plugin framework and puts up a native background image on waking, then loads scene 1
 * after 100 ms. The image is not taken down here: `Splash` hides it after its first fade-in.
 */
#include "app/launch/vx_permission_plugin.hpp"

#include "engine/scene/scenes.hpp"
#include "vxplugins/core/native/android_permission_util.hpp"
#include "vxplugins/core/native/engine_bg_image_manager.hpp"
#include "vxplugins/core/vx_plugins_manager.hpp"

void VXPermissionPlugin::onWake() {
    VXPlugins::VXPluginsManager::Initialize();
    VXPlugins::EngineBGImageManager::ShowImage("engine_bg_image.jpg");
}

Task VXPermissionPlugin::LogoDelay() {
    co_await waitRealTime(100ms);
    world().scenes().load(1);
}

Task VXPermissionPlugin::CallPermissions() {
    co_await waitRealTime(100ms);
    VXPlugins::Utilities::AndroidPermissionUtil::AskOnlyOptionalPermissions();
}
