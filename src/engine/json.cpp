#include "engine/json.hpp"

#include "engine/parse.hpp"
#include "shared/json_reader.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <utility>

namespace {

using json_reading::maxDepth;
using json_reading::maxKeyComparisons;
using json_reading::PlainReader;
using json_reading::plainRunEnd;

const Json& jsonNull() {
    static const Json null;
    return null;
}

/// Writes a string as the library does. Bytes from 0x80 on go as they stand, which is what the library writes
/// of valid UTF-8; false, with `out` unfinished, if one comes and `refusesOthers`.
bool writeString(std::string_view text, std::string& out, bool refusesOthers) {
    out += '"';
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        const char* const plainEnd = plainRunEnd(at, end);
        out.append(at, static_cast<std::size_t>(plainEnd - at));
        at = plainEnd;
        if (at == end)
            break;
        const char c = *at++;
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            if (refusesOthers)
                return false;
            out += c;
            continue;
        }
        constexpr std::string_view special = "\b\t\n\f\r\"\\", escaped = "btnfr\"\\";
        if (const auto which = special.find(c); which != std::string_view::npos) {
            out += '\\';
            out += escaped[which];
        } else {
            constexpr std::string_view digits = "0123456789abcdef";
            out += "\\u00";
            out += digits[byte >> 4];
            out += digits[byte & 0xf];
        }
    }
    out += '"';
    return true;
}

bool writeAsciiString(const std::string& text, std::string& out) {
    return writeString(text, out, true);
}

/// Writes compact JSON as the library does, for trees of ASCII strings, integers, booleans and nulls, a good
/// deal faster. False, with `out` unfinished, for any other tree.
bool writePlain(const Json& json, std::string& out) {
    switch (json.type()) {
    case Json::value_t::null:
        out += "null";
        return true;
    case Json::value_t::boolean:
        out += json.get<bool>() ? "true" : "false";
        return true;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
        std::array<char, 24> digits{};
        const auto end =
            json.is_number_unsigned()
                ? std::to_chars(digits.begin(), digits.end(), json.get<Json::number_unsigned_t>()).ptr
                : std::to_chars(digits.begin(), digits.end(), json.get<Json::number_integer_t>()).ptr;
        out.append(digits.data(), end);
        return true;
    }
    case Json::value_t::string:
        return writeAsciiString(json.get_ref<const std::string&>(), out);
    case Json::value_t::array: {
        out += '[';
        bool isFirst = true;
        for (const Json& element : json) {
            if (!std::exchange(isFirst, false))
                out += ',';
            if (!writePlain(element, out))
                return false;
        }
        out += ']';
        return true;
    }
    case Json::value_t::object: {
        out += '{';
        bool isFirst = true;
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
            if (!std::exchange(isFirst, false))
                out += ',';
            if (!writeAsciiString(key, out))
                return false;
            out += ':';
            if (!writePlain(value, out))
                return false;
        }
        out += '}';
        return true;
    }
    default:
        return false;
    }
}

QByteArray write(const Json& json, bool asciiOnly) {
    // Kept, so that a text is written without growing a new buffer each time.
    thread_local std::string plain;
    plain.clear();
    if (!asciiOnly && writePlain(json, plain))
        return QByteArray(plain.data(), std::ssize(plain));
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

/// Builds the tree as the library's own parser does, a later duplicate key replacing the value in the first
/// one's place, but gathers each object's members first and sizes it once: growing an object member by
/// member copies every member already in it, whole, each time its storage moves.
class TreeBuilder {
public:
    Json take() { return std::move(root_); }

    bool null() { return place(Json()); }
    bool boolean(bool value) { return place(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return place(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return place(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return place(Json(value)); }
    bool string(std::string& value) { return place(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return place(Json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        open_.push_back({.isObject = true});
        return true;
    }
    bool key(std::string& key) {
        Open& object = open_.back();
        const auto found = std::ranges::find(object.members, key, &Member::first);
        object.pending = static_cast<std::size_t>(found - object.members.begin());
        if (found == object.members.end())
            object.members.emplace_back(std::move(key), Json());
        return true;
    }
    bool end_object() {
        Json object(Json::value_t::object);
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(open_.back().members.size());
        for (auto& [key, value] : open_.back().members)
            members.emplace_back(std::move(key), std::move(value));
        open_.pop_back();
        return place(std::move(object));
    }
    bool start_array(std::size_t) {
        open_.push_back({.isObject = false});
        return true;
    }
    bool end_array() {
        Json array(Json::value_t::array);
        array.get_ref<Json::array_t&>() = std::move(open_.back().elements);
        open_.pop_back();
        return place(std::move(array));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    using Member = std::pair<std::string, Json>;
    struct Open {
        bool isObject = false;
        std::vector<Member> members;
        std::vector<Json> elements;
        std::size_t pending = 0; ///< The member whose value comes next.
    };

    bool place(Json value) {
        if (open_.empty())
            root_ = std::move(value);
        else if (Open& open = open_.back(); open.isObject)
            open.members[open.pending].second = std::move(value);
        else
            open.elements.push_back(std::move(value));
        return true;
    }

    Json root_;
    std::vector<Open> open_;
};

} // namespace

std::optional<Json> parseJson(const QByteArray& utf8) {
    bool isAsWritten = false;
    return parseJson(utf8, isAsWritten);
}

std::optional<Json> parseJson(const QByteArray& utf8, bool& isAsWritten) {
    isAsWritten = false;
    thread_local PlainReader::Lists lists;
    PlainReader reader(std::string_view(utf8.data(), utf8.size()), lists);
    if (auto plain = reader.read()) {
        isAsWritten = reader.isAsWritten();
        return plain;
    }
    if (reader.isTooCostly() || isTooCostly(utf8))
        return std::nullopt;
    TreeBuilder builder;
    if (!Json::sax_parse(utf8.begin(), utf8.end(), &builder))
        return std::nullopt;
    return std::optional<Json>(std::in_place, builder.take());
}

std::optional<Json> parseJson(const QString& text) {
    return parseJson(text.toUtf8());
}

QByteArray writeJson(const Json& json) {
    return write(json, false);
}

void writeJsonString(std::string_view utf8, std::string& out) {
    writeString(utf8, out, false);
}

QByteArray writeAsciiJson(const Json& json) {
    return write(json, true);
}

Json objectWithRoom(std::size_t members) {
    Json object(Json::value_t::object);
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

/// The first member of that name, as the library finds it, but without its iterators, and with the bytes that
/// tell most keys apart compared before the rest.
const Json& member(const Json& object, std::string_view key) {
    if (!object.is_object())
        return jsonNull();
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>())
        if (name.size() == key.size() &&
            (key.empty() || (name.front() == key.front() && name.back() == key.back() &&
                             std::memcmp(name.data(), key.data(), key.size()) == 0)))
            return value;
    return jsonNull();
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

/// An integer as JSON holds it, or a string of its digits, without going through QString; whether the value
/// was read.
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
    if (!value.is_string())
        return false;
    // The digits of an integer, as the match sends most of them, read as parseInt64 reads them; any other
    // text goes to it.
    const std::string& text = value.get_ref<const std::string&>();
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    if (text.size() <= sign || text.size() - sign > 18 ||
        !std::all_of(text.begin() + sign, text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    std::int64_t number = 0;
    for (auto digit = text.begin() + sign; digit != text.end(); ++digit)
        number = number * 10 + (*digit - '0');
    number = sign ? -number : number;
    out = std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
    return true;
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
