/*
 * Finds the contents of files by name and downloads those that the current answer lists. A read
 * tries the downloaded copy, then the shipped copy for the platform, then the shipped copy common
 * to all. Downloads run in two rounds: DownloadFiles starts the required group, and the task that
 * completes this group starts the others. The file records are shared with the schema, so a
 * finished download shows in its lists at once.
 */
#include "platform/system/console_log.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/liveops/variables/game_balancing_plugin.hpp"
#include "vxplugins/liveops/variables/game_variable_api.hpp"

namespace VXPlugins::GameVariables {

using namespace Utilities;
using GameBalancing::GameBalancingPlugin;

namespace {

const QString shippedFilesStem = "VantoraGamesData/game_variable_api_files/cdn_files";

// Two platforms have no folder of their own, and for them readShipped first looks the bare name up
// among the resources. An unknown platform borrows the Android folder.
QString platformFilesFolder() {
    const Plateform platform = DeviceInfoManager::GetPlatform();
    if (platform == Plateform::TVOS_IOS || platform == Plateform::TIZEN)
        return "";
    return shippedFilesStem + '_' +
           nameOf(platform == Plateform::None ? Plateform::Android : platform).toLower() + '/';
}

template <class Content>
Content readShipped(const QString& name, Content (*readResource)(const QString&)) {
    // An empty result counts as not found, so an empty file in the platform folder is passed over
    // in favour of the common one.
    if (const Content own = readResource(platformFilesFolder() + name); !own.isEmpty())
        return own;
    VXPluginsLogs::LogError("Didn't Find File in Plateform Specific Folder");
    return readResource(shippedFilesStem + '/' + name);
}

template <class Content, class Fallback>
Content readListed(const QString& name, Content (*readDownloaded)(const QString&), const Fallback& fallback) {
    // Any dot will do: "levels" is turned away here, while "levels.json" goes on.
    if (!name.contains('.')) {
        consoleLog("file extension is missing in " + name);
        return {};
    }
    const QString path = GameVariableAPI::GetFilePath(name);
    // The path is null for a file that the answer does not list. Such a file, like a downloaded
    // copy that is empty, is served from the fallback.
    Content content = path.isNull() ? Content() : readDownloaded(path);
    if (content.isEmpty())
        content = fallback();
    if (content.isEmpty() && GameVariableAPI::jsonSchema())
        VXPluginsLogs::LogError("Didn't Find File");
    if (content.isEmpty())
        VXPluginsLogs::LogError("Game Variable API has been not Initialized");
    return content;
}

// Holds its own reference to the record, which therefore survives the wait even if a new answer
// replaces the schema meanwhile.
Task downloadAndReport(std::shared_ptr<CDNFileInfo> file) {
    co_await file->DownloadFile_Bytes();
    // A failed download ends here: no hook is called, and the second round does not start on its
    // account.
    if (!file->isFileDownloaded)
        co_return;
    auto& hooks = GameBalancingPlugin::state();
    // The hook is copied before the call, so a callback that replaces or clears it does not
    // destroy the function being run.
    if (const auto onFile = hooks.OnFileDownloadComplete)
        onFile(file->name);
    if (!file->isRequiredOnLaunch || !GameBalancingPlugin::IsAllRequiredFilesDownloadComplete())
        co_return;
    // Raised before the hook is called, so that a callback asking IsAllRequiredFilesDownload()
    // gets true.
    hooks.isAllRequiredFilesDownload = true;
    GameVariableAPI::DownloadNonRequiredFiles();
    if (const auto onAllRequired = hooks.OnAllRequiredFilesDownloadComplete)
        onAllRequired();
    else
        VXPluginsLogs::Log(
            "GameBalancingPlugin->>OnAllRequiredFilesDownloadComplete is null, so not calling");
}

// Starts the downloads side by side, so files may arrive in a different order from the list.
void downloadGroup(const CDNFileList& group) {
    for (const auto& file : group)
        if (file->shouldDownloadFile && !file->isFileDownloaded)
            VXEngineManager::StartTask(downloadAndReport(file));
}

} // namespace

QString GameVariableAPI::GetFileData(const QString& name, bool isLocalFileEncrypted) {
    // The shipped copy is read only if the downloaded one yields nothing. The encryption flag
    // concerns the shipped copy alone; downloaded text is returned as read.
    return readListed(name, Util::ReadFile, [&] { return GetDefaultFileData(name, isLocalFileEncrypted); });
}

QByteArray GameVariableAPI::GetFileData_Bytes(const QString& name) {
    // Shipped bytes are returned as stored, without the decryption that GetDefaultFileData offers.
    return readListed(name, Util::ReadFile_Bytes,
                      [&] { return readShipped(name, Util::ReadFileFromResourceFolder_Bytes); });
}

QString GameVariableAPI::GetDefaultFileData(const QString& name, bool isLocalFileEncrypted) {
    const QString text = readShipped(name, Util::ReadFileFromResourceFolder);
    return isLocalFileEncrypted ? CryptoUtil::DecryptData(text) : text;
}

CDNFileList GameVariableAPI::GetAllFilesInfo() {
    return jsonSchema() ? jsonSchema()->files : CDNFileList();
}

CDNFileList GameVariableAPI::GetAllRequiredFilesInfo() {
    return jsonSchema() ? jsonSchema()->requiredFiles : CDNFileList();
}

// The record belongs to the schema, so the pointer must not be kept past the next answer.
const CDNFileInfo* GameVariableAPI::GetFileInfo(const QString& name) {
    for (const auto& file : GetAllFilesInfo())
        if (file->name == name)
            return file.get();
    return nullptr;
}

QString GameVariableAPI::GetFilePath(const QString& name) {
    const CDNFileInfo* file = GetFileInfo(name);
    return file ? file->GenerateLocalPath() : QString();
}

void GameVariableAPI::DownloadFiles() {
    // With nothing left to fetch in the required group, no task would come to start the second
    // round, so it is started here.
    if (const CDNFileList required = GetAllRequiredFilesInfo(); !areAllDownloaded(required))
        downloadGroup(required);
    else
        DownloadNonRequiredFiles();
}

void GameVariableAPI::DownloadNonRequiredFiles() {
    const CDNFileList group = jsonSchema() ? jsonSchema()->nonRequiredFiles : CDNFileList();
    VXPluginsLogs::Log("DownloadNonRequiredFiles()->>Calling Non Required Files Download Function, Size: " +
                       QString::number(group.size()));
    downloadGroup(group);
}

} // namespace VXPlugins::GameVariables
