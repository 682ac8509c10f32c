#include "vxplugins/core/vx_engine_manager.hpp"

#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

namespace {

const QString FOLDER_DATA = "kestrixgames";

QString orEnginePath(const QString& nativePath) {
    return nativePath.isEmpty() ? VXEngineManager::persistentDataPathEngine() : nativePath;
}

} // namespace

Behaviour* VXEngineManager::engineManager() {
    return PluginsManager::instance();
}

void VXEngineManager::StartTask(Task task) {
    PluginsManager::GetVXPluginManager()->startTask(std::move(task));
}

QString VXEngineManager::GetVXPluginsDataFolderPath() {
    QString& folder = World::current().local<VXEngineManager>().folderPathForVXPlugin;
    if (folder.isEmpty()) {
        const QString base = orEnginePath(
            DeviceInfoManager::isAndroidDevice() ? AndroidNativeManager::GetAppDataDir() : QString());
        if (!base.isEmpty())
            folder = base + '/' + FOLDER_DATA;
    }
    return folder;
}

QString VXEngineManager::GetExternalVXPluginsDataFolder() {
    QString base;
    if (isAndroidFamily(DeviceInfoManager::GetPlatform())) {
        base = AndroidNativeManager::GetExternalStoragePath();
        VXPluginsLogs::LogImportant("Native VXPluginsBaseFolder: " + (base.isEmpty() ? "Null" : base));
    }
    return orEnginePath(base) + "/VantoraGames";
}

QString VXEngineManager::formerDataFolder() {
    return persistentDataPathEngine() + '/' + FOLDER_DATA;
}

} // namespace VXPlugins::Utilities
