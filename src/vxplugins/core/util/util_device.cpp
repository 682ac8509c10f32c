#include "engine/parse.hpp"
#include "platform/plugin/util_plugin.hpp"
#include "platform/system/app_folders.hpp"
#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/android_permission_util.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

#include <QDir>
#include <QSysInfo>

namespace VXPlugins::Utilities {

namespace {

bool isModelListed(const QString& listFile, const QString& logPrefix, const QString& resultLabel) {
    if (DeviceInfoManager::GetPlatform() != Plateform::IOS)
        return false;
    const Json list = parseJson(Util::ReadFileFromResourceFolder(configFolder + listFile)).value_or(Json());
    if (!list.is_array())
        return false;
    const QString model = DeviceInfoManager::GetDeviceModel();
    const bool isListed = std::any_of(list.begin(), list.end(), [&](const Json& entry) {
        return asText(entry) && model.contains(*asText(entry));
    });
    VXPluginsLogs::Log(logPrefix + ", Model Number: " + model + ", " + resultLabel + ": " +
                       boolText(isListed));
    return isListed;
}

} // namespace

QByteArray Util::ReadFileFromResourceFolder_Bytes(const QString& filePath) {
    const qsizetype dot = filePath.lastIndexOf('.');
    const QString name = dot > 0 ? filePath.left(dot) : filePath;
    VXPluginsLogs::Log("Resource Path: " + name);
    return ReadAsset(appFolders().resources, name);
}

QByteArray Util::ReadAsset(const QString& folder, const QString& name) {
    if (folder.isEmpty() || !isConfinedPath(name))
        return {};
    const QFileInfo wanted(folder + '/' + name);
    for (const QFileInfo& file : wanted.dir().entryInfoList(QDir::Files))
        if (file.completeBaseName() == wanted.fileName())
            return readFile(file.filePath()).value_or(QByteArray());
    return {};
}

QString Util::ReadFileFromResourceFolder(const QString& filePath) {
    return DecodeText(ReadFileFromResourceFolder_Bytes(filePath)).trimmed();
}

QString Util::GetExternalStoragePath() {
    QString path;
    if (const Plateform platform = DeviceInfoManager::GetPlatform();
        platform == Plateform::Android || platform == Plateform::TIZEN) {
        path = AndroidNativeManager::GetExternalStoragePath();
        VXPluginsLogs::Log("External Path for Android: " + path);
    }
    return path.isEmpty() ? VXEngineManager::GetVXPluginsDataFolderPath() : path;
}

QString Util::WriteFileInExternal_Android(const QString& fileName, const QString& data) {
    return AndroidNativeManager::CallStatic(&UtilPlugin::writeFileInExternalStorage, fileName, data);
}

QString Util::ReadFromExternalStorage_Android(const QString& fileName) {
    if (!AndroidPermissionUtil::IsPermissionGranted(AndroidPermissionUtil::PERMISSION_WRITE_EXTERNAL_STORAGE))
        return {};
    const QString text = AndroidNativeManager::CallStatic(&UtilPlugin::readFileFromExternalStorage, fileName);
    VXPluginsLogs::LogImportant("Data : " + text);
    return text;
}

bool Util::IsNetworkAvailable() {
    return IsEditor() || World::current().network().isReachable();
}

bool Util::IsEditor() {
    return DeviceInfoManager::isEditor();
}

Plateform Util::GetRuntimePlatform() {
    switch (World::current().options().platform) {
    case RuntimePlatform::Android:
        return Plateform::Android;
    case RuntimePlatform::IPhone:
        return Plateform::IOS;
    case RuntimePlatform::TvOs:
        return Plateform::TVOS_IOS;
    case RuntimePlatform::Tizen:
        return Plateform::TIZEN;
    default:
        return Plateform::None;
    }
}

QString Util::SetPlatform() {
    const bool isPhone =
        !IsEditor() && (GetRuntimePlatform() == Plateform::Android || GetRuntimePlatform() == Plateform::IOS);
    return (isPhone ? "" : "Other-") + QSysInfo::prettyProductName();
}

QString Util::GetEngineDeviceID() {
    return settings().fixedDeviceId;
}

bool Util::isDeviceUnsupported() {
    return isModelListed("blocked_ios_devices.json", "isDeviceUnsupported", "isUnsupported");
}

bool Util::isLowEndDevice() {
    return isModelListed("low_end_ios_devices.json", "isLowEndDevice()->>", "isLowEndDevice");
}

QString Util::CallFunction(const QString& classType, const QString& functionName) {
    static const QHash<QString, QString (*)()> registry{
        {"Util.GetTimestamp", GetTimestamp},
        {"Util.GetTimeStampWithDate", GetTimeStampWithDate},
        {"Util.GetEngineDeviceID", GetEngineDeviceID},
        {"DeviceInfoManager.GetBuildVersion", DeviceInfoManager::GetBuildVersion},
        {"DeviceInfoManager.GetDeviceModel", DeviceInfoManager::GetDeviceModel},
        {"DeviceInfoManager.GetLanguage", DeviceInfoManager::GetLanguage},
    };
    VXPluginsLogs::Log("Class: " + classType + ", FunctionName: " + functionName);
    if (const auto function = registry.value(classType + '.' + functionName))
        return function();
    VXPluginsLogs::LogException("There is no such operation");
    return {};
}

} // namespace VXPlugins::Utilities
