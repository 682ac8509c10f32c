#include "platform/plugin/native_library.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_debug_config_data.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/vx_plugins_manager.hpp"

namespace VXPlugins {

using namespace Utilities;

namespace {

const QString FILE_NAME_VX_PLUGINS_CONFIG = "VXPluginsConfig.txt";

void applyDebugOverride() {
    const auto* config = VXDebugConfigData::ParseJsonData(
        VXPluginsManager::ReadFromExternalStorage(FILE_NAME_VX_PLUGINS_CONFIG));
    if (!config)
        return;
    if (config->ShouldBackupVXPluginsPrefData())
        VXPluginsLogs::LogImportant("Plugins Backup End, Backup Copied in path: " +
                                    PluginsManager::BackupVXPluginsData());
    VXPluginsLogs::setDebugLogEnabled(config->IsLogEnabled());
    config->SetStagingUrls();
}

} // namespace

void PluginsManager::ManageVXPluginsDebugger() {
    const bool isDebugBuild = World::current().options().isDebugBuild;
    VXPluginsLogs::setDebugLogEnabled(isDebugBuild);
    if (isDebugBuild)
        applyDebugOverride();
    VXPluginsLogs::LogImportant("Vantora Games Plugins Logger: " +
                                boolText(VXPluginsLogs::DebugLogEnabled()));
}

QString PluginsManager::BackupVXPluginsData() {
    const WorldOptions& options = World::current().options();
    const QString storage = AndroidNativeManager::GetExternalStoragePath();
    if (!options.isDebugBuild || options.platform != RuntimePlatform::Android || storage.isEmpty() ||
        !VXPluginsManager::ReadFromExternalStorage(FILE_NAME_VX_PLUGINS_CONFIG)
             .contains(VXDebugConfigData::backupFlag))
        return "";
    const QString target = storage + "/VXPluginsBackupData";
    Util::DeleteDirectory(target);
    const auto copy = [&](const QString& folder, const char* name) {
        if (Util::IsDirectoryExist(folder))
            Util::CopyDirectory(folder, target + name, true);
    };
    copy(GetVXPluginsDataFolderPath(), "/framework");
    copy(GetVXPluginsDataFolderPath().section('/', 0, -2) + '/' + NativeLibrary::folderName, "/native");
    return target;
}

void PluginsManager::DeleteLogFiles() {
    if (VXPluginsLogs::DebugLogEnabled())
        VXPluginsLogs::LogImportant("VX Debug is on So Cant delete log files");
}

} // namespace VXPlugins
