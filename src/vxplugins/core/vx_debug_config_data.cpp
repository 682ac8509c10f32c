#include "vxplugins/core/vx_debug_config_data.hpp"

#include "engine/world.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/util/json_helper.hpp"

namespace VXPlugins::Utilities {

const VXDebugConfigData* VXDebugConfigData::GetInstance() {
    return World::current().service<VXDebugConfigData>();
}

const VXDebugConfigData* VXDebugConfigData::ParseJsonData(const QString& jsonData) {
    if (!GetInstance() && !jsonData.isEmpty()) {
        VXPluginsLogs::LogImportant("VXDebugConfigData.ParseJsonData()->>DataToParse" + jsonData);
        if (const auto record = JsonHelper::DeserializeObject<VXDebugConfigData>(jsonData))
            World::current().provide(std::make_shared<VXDebugConfigData>(*record));
    }
    return GetInstance();
}

bool VXDebugConfigData::ShouldBackupVXPluginsPrefData() const {
    const WorldOptions& options = World::current().options();
    return options.platform == RuntimePlatform::Android && !options.isEditor && IsDebugFlagExist(backupFlag);
}

void VXDebugConfigData::SetStagingUrls() const {
    ProjectManager* project = ProjectManager::GetInstance();
    if (!project)
        return;
    const std::pair<const QString&, QString&> replacements[] = {
        {stagingVxaCheckUrl, project->vxaCheckUrl},
        {stagingVxaSendUrlDefaultAndroid, project->vxaSendUrlDefaultAndroid},
        {stagingVxaSendUrlDefaultiOS, project->vxaSendUrlDefaultiOS},
        {stagingGameVariableApiUrl, project->gameVariableApiUrl},
        {stagingInboxSystemUrl, project->inboxSystemUrl},
        {stagingQrCodeUrlDomain, project->qrCodeUrlDomain},
        {stagingCountryUrl, project->countryUrl},
        {stagingNewsFeedPluginUrl, project->newsFeedPluginUrl},
        {stagingCurrencyUrl, project->currencyUrl},
        {stagingTickerSystemUrl, project->tickerSystemUrl},
        {stagingPushNotificationUrl, project->pushNotificationUrl},
        {stagingLiveEventsUrl, project->liveEventsUrl},
    };
    for (const auto& [staging, url] : replacements)
        if (!staging.isEmpty())
            url = staging;
}

} // namespace VXPlugins::Utilities
