#include "vxplugins/core/project_manager.hpp"

#include "platform/system/app_folders.hpp"
#include "platform/system/console_log.hpp"
#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/util/json_helper.hpp"

#include <QDir>

namespace VXPlugins {

namespace {

Plateform assignedPlatform() {
    const Plateform platform = Utilities::DeviceInfoManager::GetPlatform();
    if (platform == Plateform::None)
        throw std::runtime_error("Please assign Plateform in VXPluginManager Script");
    return platform;
}

} // namespace

QString ProjectManager::GameInfoPath() {
    const QStringList names =
        QDir(appFolders().resources + '/' + configFolder).entryList({"*vx_game_info*"}, QDir::Files);
    const QString name = names.value(names.size() - 1);
    VXPluginsLogs::LogImportant("FileName: " + QFileInfo(name).completeBaseName());
    return configFolder + name;
}

std::optional<ProjectManager> ProjectManager::ReadJsonDataWithFilePath(const QString& path) {
    const QString text = readConfigText(path);
    auto record = JsonHelper::DeserializeObject<ProjectManager>(text);
    if (record)
        record->originalJsonData = text;
    else
        VXPluginsLogs::LogImportant(
            "Game Id and Urls json file in not properly placed inside resource folder");
    consoleLog(QString("ProjectManager instance ") + (record ? "Not Null" : "Null"));
    return record;
}

ProjectManager* ProjectManager::GetInstance(const QString& path) {
    World& world = World::current();
    if (!world.service<ProjectManager>())
        if (auto record = ReadJsonDataWithFilePath(path))
            world.provide(std::make_shared<ProjectManager>(std::move(*record)));
    return world.service<ProjectManager>();
}

ProjectManager* ProjectManager::GetInstance() {
    ProjectManager* known = World::current().service<ProjectManager>();
    return known ? known : GetInstance(GameInfoPath());
}

const ProjectManager& ProjectManager::current() {
    static const ProjectManager none;
    const ProjectManager* record = GetInstance();
    return record ? *record : none;
}

QString ProjectManager::GameId() const {
    switch (assignedPlatform()) {
    case Plateform::IOS:
        return gameIdIOS;
    case Plateform::Amazon:
        return gameIdAmazon;
    case Plateform::TVOS_IOS:
        return gameIdTVOS;
    case Plateform::TIZEN:
        return gameIdTizen;
    default:
        return gameIdAndroid;
    }
}

QString ProjectManager::GetDefaultUrlToSendVXA() const {
    static const std::map<Plateform, QString> fileNames{{Plateform::Android, "data_android1.0.php"},
                                                        {Plateform::IOS, "data3.0.php"},
                                                        {Plateform::Amazon, "data_amazon1.0.php"},
                                                        {Plateform::TVOS_IOS, "dataiostv3.0.php"},
                                                        {Plateform::TIZEN, ""}};
    const Plateform platform = assignedPlatform();
    QString url = platform == Plateform::Android ? vxaSendUrlDefaultAndroid
                  : platform == Plateform::IOS   ? vxaSendUrlDefaultiOS
                                                 : QString();
    if (url.isEmpty())
        url = settings().vxaBaseUrl + fileNames.at(platform);
    VXPluginsLogs::Log("Default Url for VXA Event Send=" + url);
    return url;
}

} // namespace VXPlugins
