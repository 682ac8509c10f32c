#pragma once

#include "engine/json.hpp"
#include "engine/time/task.hpp"

namespace VXPlugins::GameVariables {

/// One file that the variables' answer lists. Its "md5" is a version tag, and is not checked against the
/// content.
struct CDNFileInfo {
    /// Takes the record's tag as the stored one, and deletes a copy that has another. The name must be
    /// confined.
    explicit CDNFileInfo(const Json& record);

    static QString md5KeyOf(const QString& name) { return name + "_local_md5"; }

    QString GetLocalMD5() const;
    QString GenerateLocalPath() const;
    /// Fetches, unwraps and stores the file, and sets `isFileDownloaded`.
    Task DownloadFile_Bytes();
    QString ToString() const;

    QString name;
    QString cdnUrl; ///< May be relative to the address of the variables.
    QString md5;
    bool shouldDownloadFile = false;
    bool isEncrypted = false;
    bool isRequiredOnLaunch = false;
    bool isFileDownloaded = false;
    bool isFileChangedOnServer = false;
    bool isCompressed = false;
};

using CDNFileList = std::vector<std::shared_ptr<CDNFileInfo>>;

/// The records of an answer's "files", without those whose name would lead out of the folder or whose name
/// or tag is overlong.
CDNFileList readFileRecords(const Json& answer);
bool areAllDownloaded(const CDNFileList& files);

/// Whether the member, trimmed and in lower case, is that word.
bool memberSays(const Json& record, std::string_view key, const char* word = "yes");

} // namespace VXPlugins::GameVariables
