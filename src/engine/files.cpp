#include "engine/files.hpp"

#include "engine/parse.hpp"

#include <QDir>
#include <QFileInfo>
#include <QResource>
#include <QSaveFile>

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

bool writeFileAtomically(const QString& path, const QByteArray& content, FileAccess access) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (access == FileAccess::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    return file.write(content) == content.size() && file.commit();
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
