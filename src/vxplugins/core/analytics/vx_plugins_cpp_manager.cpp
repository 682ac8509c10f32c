/*
 * Passes the debug flag, analytics settings, events, user id, pause, resume and quit to the native
 * library, which is a service of the current World. Initialize() creates the one behaviour whose
 * onWake() starts the library; InitializeVXAnalytics() is a separate step that a caller makes. The
 * user id is also kept in the player preferences, which is how it gets from one run to the next.
 */
#include "vxplugins/core/analytics/vx_plugins_cpp_manager.hpp"

#include "platform/plugin/native_library.hpp"
#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/native/device_information.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::CPPHelper {

using namespace Utilities;

namespace {

constexpr auto pbUserIdKey = "VX_PLUGINS_PB_USER_ID_FOR_VXA";

// Looked up afresh on each call, so nothing here holds on to a service of an earlier World. A
// missing service throws std::logic_error instead of giving a null reference.
NativeLibrary& library() {
    auto* loaded = World::current().service<NativeLibrary>();
    if (!loaded)
        throw std::logic_error("the native library vxplugins is missing");
    return *loaded;
}

} // namespace

void VXPluginsCPPManager::Initialize() {
    // Repeated calls leave a single instance; a second one would report each pause and quit to the
    // library twice.
    if (!World::current().find<VXPluginsCPPManager>())
        World::current().create<VXPluginsCPPManager>();
}

void VXPluginsCPPManager::onWake() {
    DeviceInfoAndroid::Initialize();
    if (!Util::IsEditor()) {
        // Set ahead of the initialisation call, so the flag already holds while that runs.
        SetDebugFlag(VXPluginsLogs::DebugLogEnabled());
        library().InitializePluginsManagerWithBlockedDevices(
            ProjectManager::current().GetOriginalJsonData(),
            Util::ReadFileFromResourceFolder(configFolder + "blocked_ios_devices.json"));
    }
    SetSavedPBUserIdToNative();
}

void VXPluginsCPPManager::SetDebugFlag(bool value) {
    if (!Util::IsEditor())
        library().SetDebugFlag(value);
}

void VXPluginsCPPManager::InitializeVXAnalytics() {
    if (Util::IsEditor())
        return;
    // Strips all backslashes, so a value stored as {\"a\":1} is passed on as {"a":1}.
    const QString config = PluginsManager::GetVariableValue("VX_PLUGINS_VXA_CONFIG_DATA").remove('\\');
    const ProjectManager& project = ProjectManager::current();
    // Text that does not parse becomes a null Json here and does not stop the set-up.
    const Json gameInfo = parseJson(project.GetOriginalJsonData()).value_or(Json());
    // The test is for null, not for empty: a header text that is present but empty is still handed
    // over. This comes before InitializeVXA() so that the headers are in place when it runs.
    if (const QString headers = Util::GetValueFromDictonary(gameInfo, "customHeadersForAlibaba");
        !headers.isNull())
        library().SetCustomHeadersForVXA(headers);
    library().InitializeVXA(PluginsManager::gameId(), project.vxaCheckUrl, project.GetDefaultUrlToSendVXA(),
                            config);
}

void VXPluginsCPPManager::SendVXAEvent(const QString& eventName, const QString& subEventName,
                                       const QString& currencyName, const QString& currencyValue,
                                       const QString& accountBalance) {
    if (!Util::IsEditor())
        library().SendEvent(eventName, subEventName, currencyName, currencyValue, accountBalance);
}

void VXPluginsCPPManager::SetPBUserId(const QString& pbUserId) {
    // An empty id is ignored, so this cannot clear one that was stored earlier.
    if (Util::IsEditor() || pbUserId.isEmpty())
        return;
    // Stored first, so the id is kept for the next start even if library() throws.
    VXPlayerPref::SetString(pbUserIdKey, pbUserId);
    library().SetPBUserId(pbUserId);
}

void VXPluginsCPPManager::SetSavedPBUserIdToNative() {
    const QString id = VXPlayerPref::GetString(pbUserIdKey);
    VXPluginsLogs::Log("VXPluginsCPPManager.SetSavedPBUserIdToNative()->>Setting to native" + orNullText(id));
    if (!id.isEmpty())
        library().SetPBUserId(id);
}

void VXPluginsCPPManager::onPause(bool paused) {
    if (!Util::IsEditor())
        paused ? library().OnPause() : library().OnResume();
}

void VXPluginsCPPManager::onQuit() {
    if (!Util::IsEditor())
        library().OnApplicationQuit();
}

} // namespace VXPlugins::CPPHelper
