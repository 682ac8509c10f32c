#pragma once

#include "engine/json.hpp"

#include <QStringList>

inline QString jsonText(const Json& json) {
    return QString::fromUtf8(writeJson(json));
}

/// Empty when there is no such member.
inline QString textIn(const Json& object, std::string_view key) {
    return asText(member(object, key)).value_or(QString());
}

/// Lists and records travel as strings that hold their JSON. This gives what is inside, or JSON null.
inline Json embeddedJson(const Json& text) {
    return parseJson(asText(text).value_or(QString())).value_or(Json());
}

inline QString embeddedList(const QStringList& nicks) {
    return jsonText(std::vector<QString>(nicks.begin(), nicks.end()));
}

inline QStringList nicksIn(const Json& object, std::string_view key) {
    QStringList nicks;
    for (const Json& nick : embeddedJson(member(object, key)))
        nicks.append(asText(nick).value_or(QString()));
    return nicks;
}
