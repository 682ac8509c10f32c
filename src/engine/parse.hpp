#pragma once

#include <QString>
#include <QUrl>

#include <optional>

/// The whole text as a decimal integer, white space around it aside: "12x" and "1_2" are not numbers.
std::optional<int> parseInt(const QString& text);
std::optional<qint64> parseInt64(const QString& text);

/// A well-formed http or https address with a host.
std::optional<QUrl> parseWebAddress(const QString& text);

/// Whether the path stays below the folder that it is appended to.
bool isConfinedPath(const QString& path);
