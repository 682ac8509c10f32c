#pragma once

#include "vxplugins/core/native/plateform.hpp"
#include "vxplugins/core/storage/object_file.hpp"
#include "vxplugins/core/util/enum_utils.hpp"

#include <QDateTime>
#include <QImage>

class QDir;
class QIODevice;

namespace VXPlugins::Utilities {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// The framework's small helpers. Unless a comment says otherwise, a failure is logged and gives null or
/// false.
class Util {
public:
    // Files and folders: util_files.cpp. An empty file counts as missing, and a whole file is replaced in one
    // step.

    /// Every line ends in "\n", the last one too.
    static QString ReadFile(const QString& filePath);
    static QByteArray ReadFile_Bytes(const QString& filePath);
    static QByteArray ReadAllBytesFromStream(QIODevice& inputStream);
    static bool WriteFile(const QString& filePath, const QString& dataToWrite, bool append);
    static bool WriteFile(const QString& filePath, const QByteArray& bytes);
    static bool CopyFile(const QString& source, const QString& destination);
    static bool IsFileExist(const QString& filePath);
    static bool DeleteFile(const QString& filePath);
    /// Deletes the files of a folder whose path contains this text, which is no pattern.
    static bool DeleteFileRegex(const QString& fileRegex);
    /// File systems rarely keep a file's last access, so the caches note it themselves, as its modification.
    static void MarkFileUsed(const QString& filePath);
    static std::chrono::milliseconds TimeSinceLastUse(const QString& filePath);
    /// Makes the folder that the file is to lie in.
    static void CreateDirectory(const QString& filePath);
    static bool IsDirectoryExist(const QString& dirPath);
    static bool DeleteDirectory(const QString& directoryPath, bool recursive);
    /// Deletes the files at every depth, and leaves the folders.
    static void DeleteDirectory(const QString& path);
    /// Stops at a subfolder that is not empty.
    static bool DeleteFolderContent(const QString& dirPath);
    /// `ignoreExtension` holds for the top folder only.
    static void CopyDirectory(const QString& sourceDirName, const QString& destDirName, bool copySubDirs,
                              const QString& ignoreExtension = {});
    /// Ends at the first file that fails, where the form above goes on.
    static bool CopyDirectory(const QDir& source, const QDir& destination, bool copySubDirs,
                              const QString& ignoreExtension = {});
    static std::optional<QStringList>
    SearchDirectoriesAtPath(const QString& path, const QString& dirNameToSearch, SearchOption searchOption);
    static std::optional<QStringList> SearchFileAtPath(const QString& path, const QString& fileNameToSearch,
                                                       SearchOption searchOption);
    /// A path in the framework's data folder.
    static QString CombinePersistancePath(const QString& fileName);

    static bool WriteObjectToStorage(const StoredObject& obj, const QString& fileName);
    static std::optional<StoredObject> ReadObjectFromStorage(const QString& fileName);
    static std::optional<StoredObject> ReadObject(const QByteArray& bytes);

    // Resources, shared storage and the device: util_device.cpp

    /// Resources go by their name without its extension. The text comes trimmed.
    static QString ReadFileFromResourceFolder(const QString& filePath);
    static QByteArray ReadFileFromResourceFolder_Bytes(const QString& filePath);
    /// The same look-up below any folder, on disk or packed.
    static QByteArray ReadAsset(const QString& folder, const QString& name);
    static QString GetExternalStoragePath();
    static QString WriteFileInExternal_Android(const QString& fileName, const QString& data);
    static QString ReadFromExternalStorage_Android(const QString& fileName);

    static bool IsNetworkAvailable();
    static bool IsEditor();
    static Plateform GetRuntimePlatform();
    static QString SetPlatform();
    static QString GetEngineDeviceID();
    static bool isDeviceUnsupported();
    static bool isLowEndDevice();
    /// Runs one of a fixed few operations by name.
    static QString CallFunction(const QString& classType, const QString& functionName);

    // Shortcuts into `VXPlayerPref`: util_prefs.cpp

    static void putIntInPref(const QString& key, int value);
    static void putFloatInPref(const QString& key, float value);
    static void putStringInPref(const QString& key, const QString& value);
    static void DeleteAllPrefebData();

    // Enumerations that bring a table for `EnumUtils`

    /// Zero for a text that names no member.
    template <class T>
    static T ParseEnum(const QString& value) {
        return EnumUtils::TryParse<T>(value).value_or(T{});
    }
    /// Throws for a value without a description.
    template <class T>
    static QString GetDescription(T value) {
        const QString description = EnumUtils::GetDescription(value, {});
        if (description.isNull())
            throw std::invalid_argument(EnumUtils::GetName(value).toStdString() + " has no description");
        return description;
    }

    // Encodings and digests: util_encoding.cpp

    /// UTF-8, unless a byte-order mark says otherwise. Null stays null.
    static QString DecodeText(const QByteArray& bytes);
    /// With "?" for each character outside ASCII.
    static QByteArray AsciiBytes(const QString& text);
    static QByteArray DecodeBase64(const QByteArray& text);
    static QByteArray DecompressBytes(const QByteArray& compressedBytes);
    static QString DecompressToString(const QByteArray& compressedBytes);
    static QString DecompressToString(const QString& compressedBase64String);
    static QByteArray CompressToBytes(const QString& data);
    static QString CompressToString(const QString& data);
    static QString GenerateMD5FromString(const QString& input);
    static QString GenerateMD5(const QString& filePath);

    // Time: util_time.cpp. A framework time stamp counts milliseconds from 1970 on the date's own clock, with
    // no conversion to UTC; stored stamps rely on that.

    static qint64 GetMilliSeconds(const QDateTime& dateTime);
    /// The time stamp of the player's clock now.
    static qint64 GetMilliSeconds();
    static QDateTime GetDateFromMillis(double milliseconds);
    static QDateTime GetDateFromMillis(const QString& milliseconds);
    static QString GetTimestamp();
    static QString GetTimeStampWithDate();
    static void StartProcessWatchTimer();
    static void StopProcessWatchTimer(const QString& logMsg);

    // JSON dictionaries: util_json.cpp. An absent key gives `defValue`; a number that does not convert gives
    // nothing.

    static Json GetObjectFromJson(const Json& jsonData, std::string_view key, const Json& defValue = {});
    static std::optional<float> GetFloatFromJson(const Json& jsonData, std::string_view key, float defValue);
    static std::optional<int> GetIntFromJson(const Json& jsonData, std::string_view key, int defValue);
    /// Takes only a JSON integer.
    static std::optional<qint64> GetLongFromJson(const Json& jsonData, std::string_view key, qint64 defValue);
    /// Null and an empty text give `defValue` too.
    static QString GetStringFromJson(const Json& jsonData, std::string_view key,
                                     const QString& defValue = "");
    /// Takes only a JSON boolean.
    static bool GetBoolFromJson(const Json& jsonData, std::string_view key, bool defValue);
    static QString GetValueFromDictonary(const Json& dict, std::string_view key);
    /// For texts, flags, `int`, `qint64`, `float` and `double`.
    template <class T>
    static T ConvertStringTo(const QString& value, T defaultValue);

    // Pictures: util_textures.cpp

    static QImage LoadTextureFromFile(const QString& filePath);
    /// As PNG when the path has ".png" in it, else as JPEG.
    static bool SaveTextureInLocalStorage(const QImage& texture, const QString& filePath);
    /// Calls back in a later frame; at once, and with null, when the file is missing.
    static void LoadImageFromFilePath(const QString& path, std::function<void(const QImage&)> callback);
    /// `baseName` with the address's extension when that is exactly "jpg", "jpeg" or "png", else with "jpg".
    static QString ImageFileName(const QString& baseName, const QString& url);
    static void DestroyTexture(QImage& tex) { tex = {}; }
    static int GetTextureFormat();
};

} // namespace VXPlugins::Utilities
