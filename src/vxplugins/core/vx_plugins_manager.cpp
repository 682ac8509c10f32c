#include "vxplugins/core/vx_plugins_manager.hpp"

#include "platform/system/image_codec.hpp"
#include "vxplugins/core/analytics/vx_plugins_cpp_manager.hpp"
#include "vxplugins/core/analytics/vxa_event.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/device_information.hpp"
#include "vxplugins/core/native/vx_push_notification.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/storage/plugins_cloud_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"
#include "vxplugins/liveops/inbox/vx_local_reward_temp.hpp"

#include <QCoreApplication>

namespace VXPlugins {

using CPPHelper::VXPluginsCPPManager;
using PushNotification::VXPushNotification;

namespace {

Task SendVXAEventForCountry() {
    co_await waitRealTime(5s);
    VXA::VXAEvent event;
    event.name = "Player_Data";
    event.param(1) = VXCountryUtil::GetCountry();
    event.param(2) = VXCountryUtil::GetCountryCode();
    event.Send();
}

} // namespace

VXPluginsManager* VXPluginsManager::Initialize() {
    if (auto* manager = World::current().find<VXPluginsManager>()) {
        VXPluginsLogs::LogImportant("VXPluginsManagerInitialize()->>Already Initialized");
        return manager;
    }
    InitializeUtilClasses();
    VXLocalReward_Temp::DeleteInboxCollectedData();
    Utilities::VXPluginsCloudPref::Initialize();
    return World::current().create<VXPluginsManager>();
}

void VXPluginsManager::InitializeUtilClasses() {
    Utilities::DeviceInfoAndroid::Initialize();
    ManageVXPluginsDebugger();
}

VXPluginsManager* VXPluginsManager::GetVXPluginManager() {
    auto* manager = World::current().find<VXPluginsManager>();
    return manager ? manager : Initialize();
}

VXPluginsManager* VXPluginsManager::AddVantoraGamesPluginManager() {
    if (!instance())
        consoleLog("Created new game Object");
    return GetVXPluginManager();
}

void VXPluginsManager::onWake() {
    VXPushNotification::SetIsGameInBackground(false);
    PluginsManager::onWake();
    VXPushNotification::AddScriptWithPluginManager();
    VXPluginsCPPManager::Initialize();
    DisableJNILogs_Native();
    startTask(SendVXAEventForCountry());
}

void VXPluginsManager::DisableJNILogs_Native() {
    Utilities::AndroidNativeManager::tracesCalls() = false;
}

template <class T>
T VXPluginsManager::LoadAssetBundle(const QString& assetBundle, const QString& name) {
    const QByteArray bytes = Utilities::Util::ReadAsset(assetBundle, name);
    if constexpr (std::is_same_v<T, QImage>)
        return decodeImage(bytes);
    else if constexpr (std::is_same_v<T, QString>)
        return Utilities::Util::DecodeText(bytes);
    else
        return bytes;
}

template QByteArray VXPluginsManager::LoadAssetBundle(const QString&, const QString&);
template QString VXPluginsManager::LoadAssetBundle(const QString&, const QString&);
template QImage VXPluginsManager::LoadAssetBundle(const QString&, const QString&);

QString VXPluginsManager::ReadFromExternalStorage(const QString& fileName) {
    const QString text = Utilities::Util::ReadFromExternalStorage_Android(fileName);
    return text.isEmpty() ? Utilities::Util::ReadFile(QCoreApplication::applicationDirPath() + '/' + fileName)
                          : text;
}

void VXPluginsManager::RegisterVXPushNotification() {
    VXPluginsLogs::Log("Register");
    VXPushNotification::RegisterForPushNotification(gameId(), ProjectManager::current().pushNotificationUrl);
}

void VXPluginsManager::InitializeVXAnalytics() {
    VXPluginsCPPManager::InitializeVXAnalytics();
}

void VXPluginsManager::SendAnalyticsEvent(const QString& eventName, const QString& subEventName,
                                          const QString& currencyName, const QString& currencyValue,
                                          const QString& accountBalance) {
    VXPluginsCPPManager::SendVXAEvent(eventName, subEventName, currencyName, currencyValue, accountBalance);
}

void VXPluginsManager::SetPBUserId(const QString& pbUserId) {
    VXPluginsCPPManager::SetPBUserId(pbUserId);
}

} // namespace VXPlugins
