#include "engine/json.hpp"

#include "engine/parse.hpp"

#include <cstdint>
#include <utility>

namespace {

// Copying and writing a tree recurse, so depth is what a hostile text could crash us with.
constexpr std::size_t maxDepth = 64;
// A key is compared with all those before it in its object, so width is what a text could freeze us with.
// This is enough for one object of 6,000 members.
constexpr qint64 maxKeyComparisons = 20'000'000;

const Json& jsonNull() {
    static const Json null;
    return null;
}

QByteArray write(const Json& json, bool asciiOnly) {
    return QByteArray::fromStdString(json.dump(-1, ' ', asciiOnly, Json::error_handler_t::replace));
}

bool isTooCostly(const QByteArray& text) {
    std::vector<int> keyCounts; // Of each open object or array.
    qint64 comparisons = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString && c == '\\')
            ++i;
        else if (c == '"')
            inString = !inString;
        else if (inString)
            continue;
        else if (c == '[' || c == '{')
            keyCounts.push_back(0);
        else if ((c == ']' || c == '}') && !keyCounts.empty())
            keyCounts.pop_back();
        else if (c == ':' && !keyCounts.empty())
            comparisons += keyCounts.back()++;
        if (keyCounts.size() > maxDepth || comparisons > maxKeyComparisons)
            return true;
    }
    return false;
}

} // namespace

std::optional<Json> parseJson(const QByteArray& utf8) {
    if (isTooCostly(utf8))
        return std::nullopt;
    Json json = Json::parse(utf8.begin(), utf8.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::optional<Json> parseJson(const QString& text) {
    return parseJson(text.toUtf8());
}

QByteArray writeJson(const Json& json) {
    return write(json, false);
}

QByteArray writeAsciiJson(const Json& json) {
    return write(json, true);
}

const Json& member(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? jsonNull() : *found;
}

const Json& element(const Json& array, std::size_t index) {
    return array.is_array() && index < array.size() ? array[index] : jsonNull();
}

std::optional<QString> asText(const Json& value) {
    if (value.is_string())
        return value.get<QString>();
    if (value.is_number() || value.is_boolean())
        return QString::fromStdString(value.dump());
    return std::nullopt;
}

namespace {

/// An integer as JSON holds it, without writing and reading its digits; whether the value was one.
template <class T>
bool readWhole(const Json& value, std::optional<T>& out) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        out = std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        out = std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
        return true;
    }
    return false;
}

} // namespace

std::optional<int> asInt(const Json& value) {
    if (std::optional<int> number; readWhole(value, number))
        return number;
    return parseInt(asText(value).value_or(QString()));
}

std::optional<qint64> asInt64(const Json& value) {
    if (std::optional<qint64> number; readWhole(value, number))
        return number;
    return parseInt64(asText(value).value_or(QString()));
}
