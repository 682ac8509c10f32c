#include "engine/parse.hpp"

#include <QStringList>

#include <utility>

std::optional<qint64> parseInt64(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && !text.contains(QChar::Null) ? std::optional(value) : std::nullopt;
}

std::optional<int> parseInt(const QString& text) {
    const auto value = parseInt64(text);
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<QUrl> parseWebAddress(const QString& text) {
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return std::nullopt;
    return url;
}

bool isConfinedPath(const QString& path) {
    return !path.isEmpty() && !path.startsWith('/') && !path.contains('\\') && !path.contains(QChar::Null) &&
           !path.split('/').contains("..");
}
