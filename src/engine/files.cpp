#include "engine/files.hpp"

#include "engine/parse.hpp"

#include <QDir>
#include <QFileInfo>
#include <QResource>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

extern "C" const uchar ludoPackedAssets[];

QString assetPath(const QString& path) {
    [[maybe_unused]] static const bool registered = QResource::registerResource(ludoPackedAssets);
    return isConfinedPath(path) ? ":/assets/" + path : QString();
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

namespace {

/// Writes all of `content` to a new file at `path` and flushes it to the disk. Gives 0, or the `errno` of the
/// step that failed.
int writeNewFile(const QByteArray& path, const QByteArray& content, FileAccess access) {
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666; // less the umask
    const auto create = [&] {
        return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    };
    int file = create();
    // Left by a process that died while saving, under the same process id.
    if (file < 0 && errno == EEXIST && ::unlink(path.constData()) == 0)
        file = create();
    if (file < 0)
        return errno;
    int error = 0;
    for (qsizetype written = 0; written < content.size() && error == 0;) {
        const ssize_t count = ::write(file, content.constData() + written, content.size() - written);
        if (count > 0)
            written += count;
        else if (count == 0 || errno != EINTR)
            error = count == 0 ? EIO : errno;
    }
    if (error == 0 && ::fdatasync(file) != 0)
        error = errno;
    if (::close(file) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& content, FileAccess access) {
    // Saves are frequent, so this goes straight to the system: a name of its own for the new content, then
    // one rename over the old. The folder is made only when it is missing.
    static std::atomic<unsigned> saves = 0;
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary =
        target + ".new" + QByteArray::number(::getpid()) + "-" + QByteArray::number(saves++);
    int error = writeNewFile(temporary, content, access);
    if (error == ENOENT && QDir().mkpath(QFileInfo(path).path()))
        error = writeNewFile(temporary, content, access);
    if (error == 0 && ::rename(temporary.constData(), target.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

void setAside(const QString& path) {
    if (!QFileInfo(path).isFile())
        return;
    QString target = path + ".unreadable";
    for (int copy = 2; QFile::exists(target); ++copy)
        target = path + ".unreadable" + QString::number(copy);
    QFile::rename(path, target);
}

std::optional<QByteArray> readAsset(const QString& path) {
    const QResource resource(assetPath(path));
    if (!resource.data())
        return std::nullopt;
    return resource.uncompressedData();
}

QByteArray shippedAsset(const QString& path) {
    std::optional<QByteArray> content = readAsset(path);
    if (!content)
        throw std::logic_error("the build has no asset " + path.toStdString());
    return std::move(*content);
}

Json shippedJson(const QString& path) {
    std::optional<Json> json = parseJson(shippedAsset(path));
    if (!json)
        throw std::logic_error("the asset " + path.toStdString() + " is not JSON");
    return std::move(*json);
}

bool hasAsset(const QString& path) {
    return QResource(assetPath(path)).data() != nullptr;
}
