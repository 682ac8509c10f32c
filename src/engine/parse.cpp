/*
 * Turns text into integers and web addresses, or judges it as a relative path, and accepts it only
 * as a whole.
 */
#include "engine/parse.hpp"

#include <QStringList>

#include <utility>

std::optional<qint64> parseInt64(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && !text.contains(QChar::Null) ? std::optional(value) : std::nullopt;
}

std::optional<int> parseInt(const QString& text) {
    // Up to nine digits, after a minus or not, as most numbers in messages come, read as the general
    // conversion reads them, without it.
    const qsizetype sign = text.startsWith(u'-') ? 1 : 0;
    // Nine digits make at most 999,999,999, so `number` cannot overflow an int. "-42" skips the
    // sign, gathers 42 and returns -42; a lone "-" goes on to `parseInt64`.
    if (text.size() > sign && text.size() - sign <= 9) {
        int number = 0;
        bool isDigits = true;
        for (qsizetype at = sign; at < text.size() && isDigits; ++at) {
            const char16_t c = text[at].unicode();
            isDigits = c >= u'0' && c <= u'9';
            number = number * 10 + (c - u'0');
        }
        if (isDigits)
            return sign ? -number : number;
    }
    const auto value = parseInt64(text);
    // 3000000000 fits 64 bits but not an int, and gives nothing rather than a wrapped number.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<QUrl> parseWebAddress(const QString& text) {
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return std::nullopt;
    return url;
}

bool isConfinedPath(const QString& path) {
    // Only a whole segment counts: "a/../b" is refused, "a..b" passes.
    return !path.isEmpty() && !path.startsWith('/') && !path.contains('\\') && !path.contains(QChar::Null) &&
           !path.split('/').contains("..");
}
