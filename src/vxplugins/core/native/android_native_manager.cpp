#include "vxplugins/core/native/android_native_manager.hpp"

#include "platform/plugin/util_plugin.hpp"

namespace VXPlugins::Utilities {

void AndroidNativeManager::NativeLog(const QString& message) {
    CallMethod(&UtilPlugin::printLog, "VXLogger", message);
}

void AndroidNativeManager::SetNativeLogs(bool isOn) {
    CallMethod(&UtilPlugin::setDebugFlag, isOn);
}

QString AndroidNativeManager::GetAppDataDir() {
    return CallMethod(&UtilPlugin::getAppDataDir);
}

QString AndroidNativeManager::GetExternalStoragePath() {
    return CallMethod(&UtilPlugin::getExternalStoragePath);
}

bool AndroidNativeManager::IsAppInPinnedMode() {
    return CallMethod(&UtilPlugin::isAppInPinnedMode);
}

} // namespace VXPlugins::Utilities
