/*
 * Prepares the settings for the Android connectivity plugin, forwards start, stop and retry
 * requests to it, and keeps the last status it reported. `Initialize` has to run first: it hands
 * over the checked settings as JSON and sets the flag that `reachesPlugin` tests before a request
 * goes out. Status texts arrive in `OnInternetConnectionStatusChange`, which stores what
 * `IsInternetConnectionAvailable` reads on Android. Both flags sit in one object of the current
 * `World`, which the static methods share.
 */
#include "vxplugins/core/web/vx_internet_connection_util.hpp"

#include "platform/plugin/connectivity_plugin.hpp"
#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/storage/stored_value.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"

namespace VXPlugins::Utilities {

VXInternetCheckConfig VXInternetCheckConfig::GetConfigData() {
    const QString prefix = "VXInternetCheckConfig.GetConfigData()->>";
    // Backslashes go before parsing, so escaped text such as {\"timeOutInSec\":20} becomes plain
    // JSON. Values therefore cannot rely on escapes of their own.
    const QString text = PluginsManager::GetVariableValue("VX_INTERNET_CHECK_CONFIG_DATA").remove('\\');
    if (!text.isEmpty())
        VXPluginsLogs::Log(prefix + "backendData: " + text);
    auto config = JsonHelper::DeserializeObject<VXInternetCheckConfig>(text);
    // When no record comes out of the text, a default one takes its place and `CheckConfigData`
    // fills it: the update interval goes from 0 to 5 and the timeout from 0 to 10.
    if (!config) {
        VXPluginsLogs::Log(prefix + "BackEndConfigData is null");
        config.emplace();
    }
    config->CheckConfigData();
    VXPluginsLogs::Log(prefix + "Config Data set to native plugins: " + config->ToJsonString());
    return *config;
}

void VXInternetCheckConfig::CheckConfigData() {
    // Just the lower-case prefix is tested, so "https" passes too, while an empty or relative
    // address gives way to the one from the settings.
    const auto checkAddress = [](QString& url, const QString& fallback) {
        if (!url.startsWith("http"))
            url = fallback;
    };
    checkAddress(googleFirstUrlToPing, settings().publicFirstPingUrl);
    checkAddress(googleSecondUrlToPing, settings().publicSecondPingUrl);
    checkAddress(inHouseFirstUrlToPing, settings().ownFirstPingUrl);
    checkAddress(inHouseSecondUrlToPing, settings().ownSecondPingUrl);
    // These are lower bounds without an upper one: an interval of 2 becomes 5, and one of 60 stays
    // 60.
    updateIntervalInSec = std::max(updateIntervalInSec, 5);
    timeOutInSec = std::max(timeOutInSec, 10);
    goodTimeInSec = std::max(goodTimeInSec, 3);
    averageTimeInSec = std::max(averageTimeInSec, 7);
    // This can turn the flag on but not off, so a true from the config holds in other countries as
    // well. The country's name is looked up when the code is known but is not "cn".
    if (const QString code = VXCountryUtil::GetCountryCode().toLower();
        !code.isEmpty() && (code == "cn" || VXCountryUtil::GetCountry().toLower() == "china"))
        shouldAvoidGoogleCheck = true;
    internetNotReachableCount = std::max(internetNotReachableCount, 0);
    // A value outside 2 to 5 is reset to 3, not moved to the nearer bound: 1 and 10 both become 3,
    // while 5 stays.
    if (updateIntervalInSecIfNotReachable < 2 || updateIntervalInSecIfNotReachable > 5)
        updateIntervalInSecIfNotReachable = 3;
    // An absent list gets the defaults; a list that is present but empty is kept.
    if (!invalidHttpCodes)
        invalidHttpCodes = {400, 401, 404, 408, 410, 444, 451, 502, 504};
}

QString VXInternetCheckConfig::ToJsonString() const {
    return JsonHelper::SerializeObject(*this);
}

void VXInternetConnectionUtil::Initialize() {
    const auto config = VXInternetCheckConfig::GetConfigData();
    if (DeviceInfoManager::isAndroidDevice())
        AndroidNativeManager::CallStatic(&ConnectivityPlugin::initializeInternetMonitoring,
                                         config.ToJsonString(), receiver::connectionStatus);
    // Set on every platform, so that later requests off Android end quietly in `reachesPlugin`
    // instead of logging that nothing was initialized.
    World::current().local<VXInternetConnectionUtil>().isInitialized = true;
}

bool VXInternetConnectionUtil::reachesPlugin(const QString& operation) {
    if (World::current().local<VXInternetConnectionUtil>().isInitialized)
        return DeviceInfoManager::isAndroidDevice();
    VXPluginsLogs::Log("VXInternetConnectionUtil." + operation + "()->>IsInitialized: False");
    return false;
}

void VXInternetConnectionUtil::StartMonitoringInternetConnection() {
    if (!reachesPlugin("StartMonitoringInternetConnection"))
        return;
    // Asking the plugin first keeps a second start from being forwarded while monitoring runs.
    if (IsInternetMonitoringInProgress())
        VXPluginsLogs::Log(
            "VXInternetConnectionUtil.StartMonitoringInternetConnection()->>Already in progress");
    else
        AndroidNativeManager::CallStatic(&ConnectivityPlugin::startMonitoringInternetConnection);
}

void VXInternetConnectionUtil::StopMonitoringInternetConnection() {
    if (reachesPlugin("StopMonitoringInternetConnection") && IsInternetMonitoringInProgress())
        AndroidNativeManager::CallStatic(&ConnectivityPlugin::stopMonitoringInternetConnection);
}

bool VXInternetConnectionUtil::IsInternetMonitoringInProgress() {
    // Does not depend on `Initialize`. The editor counts as monitoring, and other platforms
    // besides Android do not.
    return DeviceInfoManager::isAndroidDevice()
               ? AndroidNativeManager::CallStatic(&ConnectivityPlugin::isInternetMonitoringInProgress)
               : DeviceInfoManager::isEditor();
}

void VXInternetConnectionUtil::RetryForInternetConnection(const QString& gameObjectName,
                                                          const QString& functionName) {
    if (reachesPlugin("RetryForInternetConnection"))
        AndroidNativeManager::CallStatic(&ConnectivityPlugin::retryForInternetConnection,
                                         PluginReceiver{gameObjectName, functionName});
}

bool VXInternetConnectionUtil::IsInternetConnectionAvailable() {
    // The stored flag begins as true, so Android counts as connected until a first status says
    // otherwise.
    if (DeviceInfoManager::isAndroidDevice())
        return World::current().local<VXInternetConnectionUtil>().isInternetConnected;
    return DeviceInfoManager::isEditor() || isIOSFamily(DeviceInfoManager::GetPlatform());
}

void VXInternetConnectionUtil::OnInternetConnectionStatusChange(const QString& msg) {
    const QString prefix = "VXInternetConnectionUtil.OnInternetConnectionStatusChange()->>";
    // A null message means disconnected. Text that cannot be read as a bool gives no status, so
    // the last known one stays in force.
    const auto status = msg.isNull() ? std::optional(false) : convertToBool(msg);
    if (status)
        World::current().local<VXInternetConnectionUtil>().isInternetConnected = *status;
    VXPluginsLogs::Log(prefix + (status ? "Status: " + boolText(*status) : "Error in Network Callback"));
}

} // namespace VXPlugins::Utilities
