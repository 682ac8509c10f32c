#include "engine/json.hpp"

#include "engine/parse.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Copying and writing a tree recurse, so depth is what a hostile text could crash us with.
constexpr std::size_t maxDepth = 64;
// A key is compared with all those before it in its object, so width is what a text could freeze us with.
// This is enough for one object of 6,000 members.
constexpr qint64 maxKeyComparisons = 20'000'000;

/// The bytes that a JSON string holds as they stand: printable ASCII but for the quote and the backslash.
constexpr std::array<bool, 256> plainBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte)
        plain[byte] = byte != '"' && byte != '\\';
    return plain;
}();

bool isPlainByte(char c) {
    return plainBytes[static_cast<unsigned char>(c)];
}

/// What each escape that the reader takes stands for, nothing for the others.
constexpr std::array<char, 256> unescaped = [] {
    std::array<char, 256> meanings{};
    constexpr std::string_view escaped = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
    for (std::size_t at = 0; at < escaped.size(); ++at)
        meanings[static_cast<unsigned char>(escaped[at])] = meant[at];
    return meanings;
}();

/// The first byte from `at` on that is not plain, or `end`. Sixteen at a time where the processor can.
[[gnu::always_inline]] inline const char* plainRunEnd(const char* at, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), space = _mm_set1_epi8(0x20);
    while (end - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // Compared as signed, the bytes from 0x80 on are below a space, as the control bytes are.
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                         _mm_cmplt_epi8(bytes, space));
        if (const int mask = _mm_movemask_epi8(stops))
            return at + std::countr_zero(static_cast<unsigned>(mask));
        at += 16;
    }
#endif
    while (at != end && isPlainByte(*at))
        ++at;
    return at;
}

const Json& jsonNull() {
    static const Json null;
    return null;
}

/// Writes a string as the library does, if it is ASCII. False for any other.
bool writeAsciiString(const std::string& text, std::string& out) {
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
        if (byte >= 0x80)
            return false;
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

/// A staged value whose end is left to whoever takes it: once its tree has been moved on it is null and holds
/// nothing, so the many staged values of a text need not each be destroyed again.
struct Slot {
    union {
        Json json;
    };
    Slot() { std::construct_at(&json); }
    Slot(Slot&& other) noexcept { std::construct_at(&json, std::move(other.json)); }
    Slot& operator=(Slot&&) = delete;
    ~Slot() {}
};

/// Reads the plain texts that the match sends, a good deal faster than the library: ASCII strings whose
/// escapes are single characters, integers of up to 18 digits, and the rest of the grammar. It gives up on
/// anything else, a mistake included, and leaves that text to the library, so whatever it reads, the
/// library would have read the same.
///
/// Each value is read in its place, a null made over into what the text holds without a tree between.
class PlainReader {
public:
    using Member = std::pair<std::string, Slot>;
    /// The members or elements of the open objects and arrays by depth, kept from text to text so that their
    /// storage is reused.
    struct Staged {
        std::vector<Member> members;
        std::vector<Slot> elements;
    };
    using Lists = std::deque<Staged>;

    PlainReader(std::string_view text, Lists& lists)
        : at_(text.data()), end_(text.data() + text.size()), lists_(lists) {}

    std::optional<Json> read() {
        std::optional<Json> value(std::in_place);
        if (!value_(*value))
            return std::nullopt;
        skipSpace();
        return at_ == end_ ? std::move(value) : std::nullopt;
    }

    /// Whether the text is past the bounds of depth and width, which ends its reading: the library is not
    /// to try it either.
    bool isTooCostly() const { return isTooCostly_; }
    /// Whether the text read is the one that writing its tree gives: no space, duplicate, "\/" or "-0".
    bool isAsWritten() const { return isAsWritten_; }

private:
    /// Empties a list of staged values as its container closes. The values are destroyed only where the
    /// reading failed: otherwise they have all been moved on. Only small lists are kept, as a wide one would
    /// hold on to its storage.
    template <class List>
    struct Closing {
        List& list;
        bool isTaken = false;
        ~Closing() {
            if (!isTaken)
                for (auto& staged : list)
                    std::destroy_at(&slotOf(staged).json);
            list.clear();
            if (list.capacity() > 64)
                list = List();
        }
        static Slot& slotOf(Member& member) { return member.second; }
        static Slot& slotOf(Slot& slot) { return slot; }
    };

    void skipSpace() {
        const char* start = at_;
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
            ++at_;
        if (at_ != start)
            isAsWritten_ = false;
    }

    bool literal(std::string_view word) {
        if (std::string_view(at_, end_ - at_).starts_with(word)) {
            at_ += word.size();
            return true;
        }
        return false;
    }

    /// A null that becomes a value of this type, without going through the library's assignment.
    template <class T>
    static T& become(Json& value, Json::value_t type) {
        std::construct_at(&value, type);
        return *value.get_ptr<T*>();
    }

    /// Reads into `value`, a null.
    bool value_(Json& value) {
        skipSpace();
        if (at_ == end_)
            return false;
        switch (*at_) {
        case '{':
        case '[': {
            // The bounds that parseJson sets every text, counted as they are met.
            if (++containers_ > maxDepth) {
                isTooCostly_ = true;
                return false;
            }
            if (lists_.size() < containers_)
                lists_.emplace_back();
            const bool isRead = *at_ == '{' ? object(value) : array(value);
            --containers_;
            return isRead;
        }
        case '"':
            return string(become<Json::string_t>(value, Json::value_t::string));
        case 't':
            become<Json::boolean_t>(value, Json::value_t::boolean) = true;
            return literal("true");
        case 'f':
            become<Json::boolean_t>(value, Json::value_t::boolean) = false;
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number(value);
        }
    }

    bool number(Json& value) {
        const bool isNegative = *at_ == '-';
        if (isNegative)
            ++at_;
        const char* digits = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9')
            ++at_;
        const auto count = at_ - digits;
        if (count == 0 || count > 18 || (count > 1 && *digits == '0'))
            return false;
        if (at_ != end_ && (*at_ == '.' || *at_ == 'e' || *at_ == 'E'))
            return false;
        std::int64_t number = 0;
        for (const char* digit = digits; digit != at_; ++digit)
            number = number * 10 + (*digit - '0');
        if (isNegative && number == 0)
            isAsWritten_ = false;
        if (isNegative)
            become<Json::number_integer_t>(value, Json::value_t::number_integer) = -number;
        else
            become<Json::number_unsigned_t>(value, Json::value_t::number_unsigned) =
                static_cast<Json::number_unsigned_t>(number);
        return true;
    }

    /// Reads a string up to its closing quote.
    bool string(std::string& text) {
        const char* start = ++at_;
        at_ = plainRunEnd(at_, end_);
        if (at_ != end_ && *at_ == '"') {
            text.append(start, static_cast<std::size_t>(at_ - start));
            ++at_;
            return true;
        }
        return escapedString(text, start);
    }

    /// The rest of a string that does not end at its first run of plain bytes, which ends at `at_`. Written
    /// straight into the text, which grows as a string grows and takes its length at the end: escapes come
    /// every few bytes in a text that is itself a string.
    [[gnu::noinline]] bool escapedString(std::string& text, const char* start) {
        std::size_t size = text.size();
        while (true) {
            const auto run = static_cast<std::size_t>(at_ - start);
            // Room for the run, for sixteen bytes more that a short run is copied with, and for an escape.
            if (text.size() < size + run + 16)
                text.resize(std::max(size + run + 16, 2 * text.size()));
            if (run <= 16 && end_ - start >= 16)
                copySixteen(start, text.data() + size);
            else
                std::memcpy(text.data() + size, start, run);
            size += run;
            if (at_ == end_)
                return false;
            if (*at_ == '"') {
                ++at_;
                text.resize(size);
                return true;
            }
            if (*at_ != '\\' || ++at_ == end_)
                return false;
            const char meant = unescaped[static_cast<unsigned char>(*at_)];
            if (meant == 0)
                return false;
            if (*at_ == '/')
                isAsWritten_ = false;
            text[size++] = meant;
            start = ++at_;
            at_ = plainRunEnd(at_, end_);
        }
    }

    static void copySixteen(const char* from, char* to) {
#if defined(__SSE2__)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
#else
        std::memcpy(to, from, 16);
#endif
    }

    bool object(Json& value) {
        ++at_;
        std::vector<Member>& members = lists_[containers_ - 1].members;
        Closing<std::vector<Member>> closing{members};
        if (takeClosing('}')) {
            become<Json::object_t>(value, Json::value_t::object);
            return true;
        }
        qint64 keys = 0;
        while (true) {
            skipSpace();
            if (at_ == end_ || *at_ != '"')
                return false;
            // A plain key is made as it stands, rather than appended to an empty one.
            const char* const start = ++at_;
            at_ = plainRunEnd(at_, end_);
            const bool isPlain = at_ != end_ && *at_ == '"';
            Member& member = isPlain ? members.emplace_back(std::piecewise_construct,
                                                            std::forward_as_tuple(
                                                                start, static_cast<std::size_t>(at_ - start)),
                                                            std::forward_as_tuple())
                                     : members.emplace_back();
            if (isPlain)
                ++at_;
            else if (!escapedString(member.first, start))
                return false;
            skipSpace();
            if (at_ == end_ || *at_++ != ':')
                return false;
            comparisons_ += keys++;
            if (comparisons_ > maxKeyComparisons) {
                isTooCostly_ = true;
                return false;
            }
            if (!value_(member.second.json))
                return false;
            // A later duplicate replaces the value in the first one's place.
            const auto earlier = members.end() - 1;
            if (auto found = std::find_if(members.begin(), earlier,
                                          [&](const Member& other) { return other.first == member.first; });
                found != earlier) {
                found->second.json = std::move(member.second.json);
                members.pop_back();
                isAsWritten_ = false;
            }
            const auto hasEnded = takeSeparator('}');
            if (!hasEnded)
                return false;
            if (*hasEnded)
                break;
        }
        auto& built = become<Json::object_t>(value, Json::value_t::object);
        built.reserve(members.size());
        for (auto& [key, member] : members)
            built.emplace_back(std::move(key), std::move(member.json));
        closing.isTaken = true;
        return true;
    }

    /// What follows a member or an element: true for the closing `close`, false for a comma, and nothing
    /// for anything else. Takes it.
    std::optional<bool> takeSeparator(char close) {
        if (takeClosing(close))
            return true;
        if (at_ == end_ || *at_++ != ',')
            return std::nullopt;
        return false;
    }

    /// Whether `close` comes next, past any space. Takes it.
    bool takeClosing(char close) {
        skipSpace();
        if (at_ == end_ || *at_ != close)
            return false;
        ++at_;
        return true;
    }

    bool array(Json& value) {
        ++at_;
        std::vector<Slot>& elements = lists_[containers_ - 1].elements;
        Closing<std::vector<Slot>> closing{elements};
        if (takeClosing(']')) {
            become<Json::array_t>(value, Json::value_t::array);
            return true;
        }
        while (true) {
            if (!value_(elements.emplace_back().json))
                return false;
            const auto hasEnded = takeSeparator(']');
            if (!hasEnded)
                return false;
            if (*hasEnded)
                break;
        }
        auto& built = become<Json::array_t>(value, Json::value_t::array);
        built.reserve(elements.size());
        for (Slot& element : elements)
            built.emplace_back(std::move(element.json));
        closing.isTaken = true;
        return true;
    }

    const char* at_;
    const char* end_;
    Lists& lists_;
    std::size_t containers_ = 0; ///< The open objects and arrays.
    qint64 comparisons_ = 0;     ///< As `isTooCostly` counts them.
    bool isTooCostly_ = false;
    bool isAsWritten_ = true;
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
