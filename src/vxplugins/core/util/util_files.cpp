#include "engine/files.hpp"
#include "platform/system/console_log.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

#include <QDirIterator>

namespace VXPlugins::Utilities {

namespace {

constexpr QDir::Filters anyFile = QDir::Files | QDir::Hidden;
constexpr QDir::Filters anyFolder = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;

QStringList pathsIn(const QString& folder, QDir::Filters filters,
                    SearchOption depth = SearchOption::TopDirectoryOnly, const QStringList& patterns = {}) {
    QStringList paths;
    // Qt would take an empty path for the working directory.
    if (!Util::IsDirectoryExist(folder))
        return paths;
    const auto flags =
        depth == SearchOption::AllDirectories ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags;
    for (QDirIterator entries(folder, patterns, filters, flags); entries.hasNext();)
        paths.append(entries.next());
    paths.sort();
    return paths;
}

std::optional<QStringList> searchPaths(const QString& folder, const QString& pattern, QDir::Filters filters,
                                       SearchOption depth) {
    if (pattern.isEmpty() || !Util::IsDirectoryExist(folder))
        return std::nullopt;
    return pathsIn(folder, filters, depth, {pattern});
}

bool appendToFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}

enum class FailedFile { IsSkipped, EndsTheCopy };

bool copyTree(const QString& source, const QString& destination, bool copySubDirs,
              const QString& ignoreExtension, FailedFile failedFile) {
    // Listed first, since the destination may lie inside the source.
    const QStringList subfolders = copySubDirs ? pathsIn(source, anyFolder) : QStringList();
    if (!Util::IsDirectoryExist(source) || !QDir().mkpath(destination)) {
        VXPluginsLogs::LogException("Cannot copy " + source + " to " + destination);
        return false;
    }
    const auto target = [&](const QString& path) { return destination + '/' + QFileInfo(path).fileName(); };
    for (const QString& file : pathsIn(source, anyFile)) {
        if ((!ignoreExtension.isEmpty() && file.endsWith(ignoreExtension)) ||
            Util::CopyFile(file, target(file)))
            continue;
        consoleLog("Cannot copy " + file);
        if (failedFile == FailedFile::EndsTheCopy)
            return false;
    }
    for (const QString& folder : subfolders)
        if (!copyTree(folder, target(folder), true, {}, failedFile) && failedFile == FailedFile::EndsTheCopy)
            return false;
    return true;
}

} // namespace

QByteArray Util::ReadFile_Bytes(const QString& filePath) {
    VXPluginsLogs::Log("File path : " + filePath);
    if (!IsFileExist(filePath))
        return {};
    const auto bytes = readFile(filePath);
    if (!bytes && World::current().options().isDebugBuild)
        VXPluginsLogs::LogImportant(" Cannot read " + filePath);
    return bytes.value_or(QByteArray());
}

QString Util::ReadFile(const QString& filePath) {
    QString text = DecodeText(ReadFile_Bytes(filePath));
    text.replace("\r\n", "\n").replace('\r', '\n');
    return text.isEmpty() || text.endsWith('\n') ? text : text + '\n';
}

QByteArray Util::ReadAllBytesFromStream(QIODevice& inputStream) {
    return inputStream.readAll();
}

bool Util::WriteFile(const QString& filePath, const QString& dataToWrite, bool append) {
    CreateDirectory(filePath);
    const QByteArray bytes = dataToWrite.toUtf8();
    const bool isWritten = !filePath.isEmpty() &&
                           (append ? appendToFile(filePath, bytes) : writeFileAtomically(filePath, bytes));
    VXPluginsLogs::Log("Write file to " + filePath + " Succeed : " + boolText(isWritten));
    return isWritten;
}

bool Util::WriteFile(const QString& filePath, const QByteArray& bytes) {
    if (!filePath.isEmpty() && writeFileAtomically(filePath, bytes))
        return true;
    consoleLog("Cannot write " + filePath);
    VXPluginsLogs::Log("Write file to " + filePath + " \nSucceed : False");
    return false;
}

bool Util::CopyFile(const QString& source, const QString& destination) {
    const auto bytes = readFile(source);
    return bytes && WriteFile(destination, *bytes);
}

bool Util::IsFileExist(const QString& filePath) {
    const QFileInfo file(filePath);
    return file.isFile() && file.size() > 0;
}

bool Util::DeleteFile(const QString& filePath) {
    if (!QFileInfo(filePath).isFile())
        return false;
    const bool isDeleted = QFile::remove(filePath);
    if (!isDeleted)
        VXPluginsLogs::LogException("Cannot delete " + filePath);
    return isDeleted;
}

bool Util::DeleteFileRegex(const QString& fileRegex) {
    const QString folder = fileRegex.contains('/') ? fileRegex.section('/', 0, -2) : QString();
    if (!IsDirectoryExist(folder)) {
        VXPluginsLogs::LogImportant("Could not find the folder of " + fileRegex);
        return false;
    }
    for (const QString& name : QDir(folder).entryList(anyFile))
        if (const QString path = folder + '/' + name; path.contains(fileRegex))
            DeleteFile(path);
    return true;
}

void Util::MarkFileUsed(const QString& filePath) {
    if (QFile file(filePath); IsFileExist(filePath) && file.open(QIODevice::ReadOnly))
        file.setFileTime(World::current().localTime(), QFileDevice::FileModificationTime);
}

std::chrono::milliseconds Util::TimeSinceLastUse(const QString& filePath) {
    return std::chrono::milliseconds(
        QFileInfo(filePath).lastModified().msecsTo(World::current().localTime()));
}

void Util::CreateDirectory(const QString& filePath) {
    const QString folder = QFileInfo(filePath).path();
    if (filePath.isEmpty() || IsDirectoryExist(folder))
        return;
    VXPluginsLogs::Log(
        (QDir().mkpath(folder) ? "Created Directory, filePath: " : "Cannot make the folder of ") + filePath);
}

bool Util::IsDirectoryExist(const QString& dirPath) {
    return QFileInfo(dirPath).isDir();
}

bool Util::DeleteDirectory(const QString& directoryPath, bool recursive) {
    const bool isDeleted =
        IsDirectoryExist(directoryPath) &&
        (recursive ? QDir(directoryPath).removeRecursively() : QDir().rmdir(directoryPath));
    VXPluginsLogs::Log(isDeleted ? "Deleted Directory " + directoryPath + " Successfully"
                                 : "Problem in Deleting Directory " + directoryPath);
    return isDeleted;
}

void Util::DeleteDirectory(const QString& path) {
    for (const QString& file : pathsIn(path, anyFile, SearchOption::AllDirectories))
        if (!QFile::remove(file))
            return consoleLog("Cannot delete " + file);
}

bool Util::DeleteFolderContent(const QString& dirPath) {
    const bool isEmptied = IsDirectoryExist(dirPath) &&
                           std::ranges::all_of(pathsIn(dirPath, anyFile),
                                               [](const QString& file) { return QFile::remove(file); }) &&
                           std::ranges::all_of(pathsIn(dirPath, anyFolder),
                                               [](const QString& folder) { return QDir().rmdir(folder); });
    if (!isEmptied)
        consoleLog("Cannot empty " + dirPath);
    return isEmptied;
}

void Util::CopyDirectory(const QString& sourceDirName, const QString& destDirName, bool copySubDirs,
                         const QString& ignoreExtension) {
    copyTree(sourceDirName, destDirName, copySubDirs, ignoreExtension, FailedFile::IsSkipped);
}

bool Util::CopyDirectory(const QDir& source, const QDir& destination, bool copySubDirs,
                         const QString& ignoreExtension) {
    return copyTree(source.path(), destination.path(), copySubDirs, ignoreExtension, FailedFile::EndsTheCopy);
}

std::optional<QStringList> Util::SearchDirectoriesAtPath(const QString& path, const QString& dirNameToSearch,
                                                         SearchOption searchOption) {
    return searchPaths(path, dirNameToSearch, anyFolder, searchOption);
}

std::optional<QStringList> Util::SearchFileAtPath(const QString& path, const QString& fileNameToSearch,
                                                  SearchOption searchOption) {
    return searchPaths(path, fileNameToSearch, anyFile, searchOption);
}

QString Util::CombinePersistancePath(const QString& fileName) {
    return VXEngineManager::GetVXPluginsDataFolderPath() + '/' + fileName;
}

bool Util::WriteObjectToStorage(const StoredObject& obj, const QString& fileName) {
    const bool isWritten = writeFileAtomically(fileName, encodeObjectFile(obj));
    if (!isWritten)
        consoleLog("Failed to save list object to disk");
    return isWritten;
}

std::optional<StoredObject> Util::ReadObjectFromStorage(const QString& fileName) {
    const auto bytes = readFile(fileName);
    auto object = bytes ? ReadObject(*bytes) : std::nullopt;
    if (bytes && !object)
        setAside(fileName);
    return object;
}

std::optional<StoredObject> Util::ReadObject(const QByteArray& bytes) {
    auto object = decodeObjectFile(bytes);
    if (!object)
        consoleLog("Failed to read object from disk");
    return object;
}

} // namespace VXPlugins::Utilities
