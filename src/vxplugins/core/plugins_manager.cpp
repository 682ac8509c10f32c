#include "vxplugins/core/plugins_manager.hpp"

#include "platform/plugin/plugin_messages.hpp"
#include "vxplugins/core/native/android_util.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/native/vx_push_notification.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/storage/plugins_cloud_pref.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"
#include "vxplugins/core/web/vx_internet_connection_util.hpp"
#include "vxplugins/core/web/www_info.hpp"
#include "vxplugins/liveops/variables/game_variable_api.hpp"

namespace VXPlugins {

using namespace Utilities;

namespace {

bool IsBuildVersionChanged() {
    const QString key = "vx_plugin_build_version";
    const QString current = DeviceInfoManager::GetBuildVersion();
    const QString saved = VXPlayerPref::GetString(key, "-1");
    VXPluginsLogs::LogImportant("Saved Version: " + saved + ", Current Version: " + current);
    VXPluginsLogs::LogImportant("IsBuild Version Changed: " + boolText(saved != current));
    if (saved != current)
        VXPlayerPref::SetString(key, current);
    return saved != current;
}

void DeleteVXPluginsData() {
    VXPlayerPref::SetFloat(GameVariables::GameVariableAPI::KEY_LOCAL_GAME_VARIABLES_VERSION, 0);
    for (const char* folder : {"CDN_Files", "News_Feeds_Images", "LogFiles"})
        Util::DeleteDirectory(Util::CombinePersistancePath(folder), true);
    PluginsCloudPref::DeleteAll();
}

void OnAndroidNativeDialogClicked(const QString& data) {
    VXPluginsLogs::Log("OnAndroidNativeDialogClicked->>data: " + data);
    AndroidUtil::InvokeNativeDialogCallback(data == "positive"   ? DialogButton::POSITIVE
                                            : data == "negative" ? DialogButton::NEGATIVE
                                            : data == "neutral"  ? DialogButton::NEUTRAL
                                                                 : DialogButton::NONE);
}

} // namespace

PluginsManager* PluginsManager::GetVXPluginManager() {
    if (!instance())
        throw std::logic_error("Please add Vantora Games Plugin Manager from VantoraGames Menu option");
    return instance();
}

void PluginsManager::DisableJNILogs() {
    if (PluginsManager* manager = instance())
        manager->DisableJNILogs_Native();
}

void PluginsManager::DestroyWWWObjects() {
    auto& list = WWWInfo::wwwToDestroyList();
    VXPluginsLogs::Log("DestroyWWWObjects()->>Total WWW to Destroy: " + QString::number(list.size()));
    std::ranges::for_each(list, &WWWInfo::Dispose);
    list.clear();
}

void PluginsManager::onWake() {
    setObjectName(receiver::managerObject);
    PluginMessages::to(receiver::dialogClicked).subscribe(this, OnAndroidNativeDialogClicked);
    PluginMessages::to(receiver::connectionStatus)
        .subscribe(this, VXInternetConnectionUtil::OnInternetConnectionStatusChange);

    VXPlayerPref::CreateInstance();
    gameId_ = ProjectManager::current().GameId();
    VXPluginsLogs::LogImportant(": Selected Game ID=" + gameId_);
    if (IsBuildVersionChanged())
        DeleteVXPluginsData();
    VXPluginsLogs::LogImportant("Library Selected Plateform=" + nameOf(DeviceInfoManager::GetPlatform()));
    VXCountryUtil::Initialize();
}

void PluginsManager::onPause(bool paused) {
    PushNotification::VXPushNotification::SetIsGameInBackground(paused);
    if (paused)
        VXInternetConnectionUtil::StopMonitoringInternetConnection();
    else
        VXInternetConnectionUtil::StartMonitoringInternetConnection();
}

void PluginsManager::onDestroy() {
    VXPluginsLogs::Destroy();
}

} // namespace VXPlugins
