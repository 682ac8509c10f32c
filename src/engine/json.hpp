#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

/// Keeps its keys in insertion order, which is part of the wire format.
using Json = nlohmann::ordered_json;

template <>
struct nlohmann::adl_serializer<QString> {
    /// ASCII, as most texts are, is narrowed as it stands, without a QByteArray between.
    static void to_json(Json& json, const QString& text) {
        std::string utf8(static_cast<std::size_t>(text.size()), '\0');
        for (qsizetype at = 0; at < text.size(); ++at) {
            const char16_t c = text[at].unicode();
            if (c >= 0x80) {
                json = text.toStdString();
                return;
            }
            utf8[static_cast<std::size_t>(at)] = static_cast<char>(c);
        }
        json = std::move(utf8);
    }
    static void from_json(const Json& json, QString& text) {
        text = QString::fromStdString(json.get_ref<const std::string&>());
    }
};

/// Nothing for text that is not JSON or is nested absurdly deep.
std::optional<Json> parseJson(const QByteArray& utf8);
std::optional<Json> parseJson(const QString& text);
/// The same, and whether `writeJson` of the result gives `utf8` back byte for byte (false where that is not
/// known), so that a text need not be written again.
std::optional<Json> parseJson(const QByteArray& utf8, bool& isAsWritten);

/// Compact UTF-8.
QByteArray writeJson(const Json& json);
/// Compact, with everything outside ASCII as \u escapes.
QByteArray writeAsciiJson(const Json& json);
/// Appends `utf8`, which must be valid UTF-8, as `writeJson` writes a string.
void writeJsonString(std::string_view utf8, std::string& out);

/// An empty object with room for this many members. Growing an object copies every member already in it,
/// whole, each time its storage moves.
Json objectWithRoom(std::size_t members);

/// JSON null when there is no such member or element, so that look-ups can be chained.
const Json& member(const Json& object, std::string_view key);
const Json& element(const Json& array, std::size_t index);

/// A string as it stands, a number or boolean in its JSON spelling, nothing for anything else.
std::optional<QString> asText(const Json& value);
/// An integer, or a string that is one; nothing for anything else or out of range.
std::optional<int> asInt(const Json& value);
std::optional<qint64> asInt64(const Json& value);
