#include "vxplugins/core/native/vx_native_shortcut_icon_util.hpp"

#include "platform/plugin/shortcut_plugin.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

void VXNativeShortcutIconUtil::AddHomeScreenIcon(const QString& title, const QString& subTitle,
                                                 const QString& developerData, const QString& imgName) {
    VXPluginsLogs::Log("VXNativeShortcutIconUtil()->>Adding Shortcut for Title: " + title);
    if (DeviceInfoManager::isAndroidDevice())
        AndroidNativeManager::CallStatic(&ShortcutPlugin::setDynamicShortcut, developerData, title, subTitle,
                                         imgName);
}

QString VXNativeShortcutIconUtil::GetShortcutIconLaunchValue() {
    if (DeviceInfoManager::isEditor())
        return "";
    const QString value = DeviceInfoManager::isAndroidDevice()
                              ? AndroidNativeManager::CallStatic(&ShortcutPlugin::getClickedShortIconId)
                              : "";
    VXPluginsLogs::Log("VXNativeShortcutIconUtil.GetShortcutIconLaunchValue()->>Value: " + value);
    return value;
}

void VXNativeShortcutIconUtil::ResetShortcutIconLaunchValue() {
    VXPluginsLogs::Log("VXNativeShortcutIconUtil.ResetShortcutIconLaunchValue()->>Called");
    if (DeviceInfoManager::isAndroidDevice())
        AndroidNativeManager::CallStatic(&ShortcutPlugin::resetClickedShortIconValueInPref);
}

} // namespace VXPlugins::Utilities
