/*
 * Keeps local copies of the files that the variables' answer lists. readFileRecords() filters the
 * records and builds a CDNFileInfo from each accepted one, and that constructor already compares
 * versions and removes outdated copies. DownloadFile_Bytes() then fetches and unwraps a file and
 * writes it. Two stored values per name link the runs: the version tag from the server and a
 * digest of the copy as written.
 */
#include "vxplugins/liveops/variables/cdn_file_info.hpp"

#include "engine/files.hpp"
#include "engine/parse.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/stopwatch.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/network_util.hpp"

#include <QFile>

namespace VXPlugins::GameVariables {

using namespace Utilities;

namespace {

constexpr auto FOLDER_CDN_FILES = "CDN_Files/";
// Names and tags stay in the framework's store, which is written whole at every change.
constexpr std::size_t maxListedFiles = 256;
// Both limits are inclusive and count QString's UTF-16 units, not bytes.
constexpr qsizetype maxNameLength = 255;
constexpr qsizetype maxTagLength = 64;

/// Nothing when a layer does not come off.
std::optional<QByteArray> unwrap(const CDNFileInfo& file, QByteArray content) {
    if (!file.isEncrypted && !file.isCompressed)
        return content;
    // Encrypted and compressed files share one Base64 layer, which is taken off once. Decryption
    // comes before decompression, so a file with both flags must have been compressed first and
    // encrypted second.
    content = Util::DecodeBase64(content);
    if (file.isEncrypted)
        content = CryptoUtil::DecryptBytes(content);
    if (file.isCompressed)
        content = Util::DecompressBytes(content);
    // Tests for null and not for empty, so a file whose content is empty still counts as
    // unwrapped.
    return content.isNull() ? std::nullopt : std::optional(content);
}

/// Of the copy as it was stored. The listed "md5" only names a version.
QString digestKeyOf(const CDNFileInfo& file) {
    return file.name + "_storedDigest";
}

void setAsideIfDamaged(const CDNFileInfo& file) {
    const QString digest = VXPlayerPref::GetString(digestKeyOf(file), "");
    const QString path = file.GenerateLocalPath();
    // A copy without a stored digest is left alone, as there is nothing to compare it with. This
    // runs before the constructor looks for the file, so a copy that was set aside counts as
    // missing and is downloaded again.
    if (!digest.isEmpty() && QFile::exists(path) && digest != Util::GenerateMD5(path))
        setAside(path);
}

} // namespace

bool memberSays(const Json& record, std::string_view key, const char* word) {
    // Only the member is trimmed and lowered, so the word must be given in lower case. " YES "
    // matches "yes".
    return Util::GetStringFromJson(record, key).trimmed().toLower() == word;
}

CDNFileInfo::CDNFileInfo(const Json& record)
    : name(Util::GetStringFromJson(record, "name")), cdnUrl(Util::GetStringFromJson(record, "cdnUrl")),
      md5(Util::GetStringFromJson(record, "md5")), isEncrypted(memberSays(record, "isEncrypted")),
      isRequiredOnLaunch(memberSays(record, "isRequiredOnLaunch", "1")),
      isCompressed(memberSays(record, "isCompressed")) {
    setAsideIfDamaged(*this);
    // Building a record changes the device. With "v1" stored and "v2" listed, the copy is deleted,
    // "v2" is stored and a download is due. With equal tags only a missing file needs one.
    if (md5 != GetLocalMD5()) {
        // The old copy goes first, so that it is never taken for the new version.
        Util::DeleteFile(GenerateLocalPath());
        // The tag is stored before the download. If the program stops in between, the next run
        // finds an equal tag but no file, and still asks for the download.
        VXPlayerPref::SetString(md5KeyOf(name), md5);
        VXPluginsLogs::LogWarning("Md5 changed, Will download file: " + name);
    } else if (Util::IsFileExist(GenerateLocalPath())) {
        isFileDownloaded = true;
    } else {
        VXPluginsLogs::LogWarning("File is not present, Will download file: " + name);
    }
    // Both flags mean that a download was due when the record was read, which includes a file that
    // is merely missing. DownloadFile_Bytes() does not reset them, so isFileDownloaded is the one
    // that shows progress.
    shouldDownloadFile = isFileChangedOnServer = !isFileDownloaded;
    if (VXPluginsLogs::DebugLogEnabled())
        VXPluginsLogs::Log(ToString());
}

QString CDNFileInfo::GetLocalMD5() const {
    return VXPlayerPref::GetString(md5KeyOf(name), "");
}

QString CDNFileInfo::GenerateLocalPath() const {
    return Util::CombinePersistancePath(FOLDER_CDN_FILES + name);
}

// The coroutine uses this object after its wait, so the caller must keep the object alive until
// the task ends.
Task CDNFileInfo::DownloadFile_Bytes() {
    const Stopwatch stopwatch;
    const QString url = NetworkUtil::resolved(cdnUrl, ProjectManager::current().gameVariableApiUrl);
    VXPluginsLogs::Log("Downloading file: Url:" + url + ", Path: " + GenerateLocalPath());
    const HttpResponse response = co_await NetworkUtil::Get(url);
    if (!response.failed()) {
        const auto content = unwrap(*this, response.body);
        if (!content) {
            VXPluginsLogs::LogException("Cannot unwrap the file " + name);
            co_return;
        }
        VXPluginsLogs::Log(QString("Received %1 bytes, unwrapped to %2, in %3 ms")
                               .arg(response.body.size())
                               .arg(content->size())
                               .arg(stopwatch.milliseconds()));
        isFileDownloaded = Util::WriteFile(GenerateLocalPath(), *content);
        // Taken from the written, unwrapped file, because setAsideIfDamaged() later computes the
        // same digest from that path.
        VXPlayerPref::SetString(digestKeyOf(*this), Util::GenerateMD5(GenerateLocalPath()));
    }
    // The tag "0" differs from the listed one, so the next reading of the record starts the
    // download afresh.
    if (!isFileDownloaded)
        VXPlayerPref::SetString(md5KeyOf(name), "0");
    VXPluginsLogs::Log(isFileDownloaded ? "File Downloaded Successfully"
                                        : "MD5 reset to 0, because file was not downloaded successfully");
}

QString CDNFileInfo::ToString() const {
    return QString(
               "name: %1, cdnUrl: %2, md5: %3, localMd5: %4, shouldDownloadFile: %5, isEncrypted: %6, "
               "isRequiredOnLaunch: %7, isFileDownloaded: %8, isFileChangedOnServer: %9, isCompressed: %10")
        .arg(name, cdnUrl, md5, GetLocalMD5(), boolText(shouldDownloadFile), boolText(isEncrypted),
             boolText(isRequiredOnLaunch), boolText(isFileDownloaded), boolText(isFileChangedOnServer),
             boolText(isCompressed));
}

CDNFileList readFileRecords(const Json& answer) {
    CDNFileList files;
    for (const Json& record : member(answer, "files")) {
        const QString name = Util::GetStringFromJson(record, "name");
        // The checks come before the construction, because the constructor may already delete or
        // set aside the file at that path. Only accepted records count towards the limit: after
        // 256 of them the rest are logged and skipped.
        if (isConfinedPath(name) && name.size() <= maxNameLength &&
            Util::GetStringFromJson(record, "md5").size() <= maxTagLength && files.size() < maxListedFiles)
            files.push_back(std::make_shared<CDNFileInfo>(record));
        else
            VXPluginsLogs::LogError("Skipping the listed file: " + name.left(maxNameLength));
    }
    return files;
}

bool areAllDownloaded(const CDNFileList& files) {
    // True for an empty list.
    return std::ranges::all_of(files, [](const auto& file) { return file->isFileDownloaded; });
}

} // namespace VXPlugins::GameVariables
