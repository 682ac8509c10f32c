#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/liveops/inbox/inbox_system.hpp"
#include "vxplugins/liveops/inbox/reward_schema.hpp"
#include "vxplugins/liveops/variables/game_balancing_plugin.hpp"
#include "vxplugins/liveops/variables/game_variable_api.hpp"

namespace VXPlugins {

using GameVariables::GameVariableAPI;

QString PluginsManager::GetVariableValue(const QString& variableName) {
    return GameVariableAPI::GetVariableValue(variableName);
}

template <class T>
T PluginsManager::GetVariableValue(const QString& variableName) {
    return GameBalancing::GameBalancingPlugin::GetVariableValue(variableName, T{});
}

template bool PluginsManager::GetVariableValue(const QString&);
template int PluginsManager::GetVariableValue(const QString&);
template qint64 PluginsManager::GetVariableValue(const QString&);
template float PluginsManager::GetVariableValue(const QString&);
template double PluginsManager::GetVariableValue(const QString&);

QString PluginsManager::GetFileData(const QString& fileName, bool isLocalFileEncrypted) {
    return GameVariableAPI::GetFileData(fileName, isLocalFileEncrypted);
}

QByteArray PluginsManager::GetFileData_Bytes(const QString& fileName) {
    return GameVariableAPI::GetFileData_Bytes(fileName);
}

void PluginsManager::GetNewsFeedList(OnNewsFeedDownload callback, bool shouldLoadImagesInMemory) {
    GameVariableAPI::GetNewsFeedList(std::move(callback), shouldLoadImagesInMemory);
}

void PluginsManager::DestroyNewsFeedListImages() {
    GameVariableAPI::DestroyNewsFeedListImages();
}

void PluginsManager::InitializeVXInboxSystem(OnInboxSystemInitialized callback, bool shouldAssignImages,
                                             const QString& language, qint64 currentTimeInMillis) {
    Utilities::DeviceInfoManager::setLanguage(language);
    InboxSystem::RewardSchema::Initialize(gameId(), ProjectManager::current().inboxSystemUrl, language,
                                          std::move(callback), shouldAssignImages,
                                          InboxSystem::orNow(currentTimeInMillis));
}

void PluginsManager::DestroyRewardListImages() {
    InboxSystem::InboxSystem::DestroyRewardListImages();
}

QString PluginsManager::GetVXPluginsDataFolderPath() {
    return Utilities::VXEngineManager::GetVXPluginsDataFolderPath();
}

} // namespace VXPlugins
