#pragma once

#include "engine/json.hpp"

#include <QByteArray>
#include <QString>

#include <optional>

enum class FileAccess { Shared, OwnerOnly };

std::optional<QByteArray> readFile(const QString& path);

/// Makes the file's folder and replaces the file in one step: a crash leaves the old content or the new.
bool writeFileAtomically(const QString& path, const QByteArray& content,
                         FileAccess access = FileAccess::Shared);

/// Renames a file that cannot be understood to "<name>.unreadable", keeping those set aside earlier.
void setAside(const QString& path);

/// A file shipped with the game, by its path below assets/. Any other path gives nothing.
std::optional<QByteArray> readAsset(const QString& path);
/// A file that the build packs in, so that only a broken build lacks it: then it throws.
QByteArray shippedAsset(const QString& path);
/// A shipped JSON file. One that is missing or is not JSON throws.
Json shippedJson(const QString& path);
bool hasAsset(const QString& path);
/// Where `QFile` and `QDir` find a shipped file or folder.
QString assetPath(const QString& path);
