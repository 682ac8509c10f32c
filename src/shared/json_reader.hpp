#pragma once

// Reading JSON texts fast, without Qt, so that the server reads with it too.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace json_reading {

using Json = nlohmann::ordered_json;

// Copying and writing a tree recurse, so depth is what a hostile text could crash us with.
inline constexpr std::size_t maxDepth = 64;
// A key is compared with all those before it in its object, so width is what a text could freeze us with.
// This is enough for one object of 6,000 members.
inline constexpr std::int64_t maxKeyComparisons = 20'000'000;

/// The digits of a whole number as JSON writes it, at most `most` of them, with no leading zero and no
/// fraction or exponent after them. Takes them; nothing when they are not that.
inline std::optional<std::int64_t> takeWholeDigits(const char*& at, const char* end, std::ptrdiff_t most) {
    const char* digits = at;
    while (at != end && *at >= '0' && *at <= '9')
        ++at;
    const auto count = at - digits;
    if (count == 0 || count > most || (count > 1 && *digits == '0'))
        return std::nullopt;
    if (at != end && (*at == '.' || *at == 'e' || *at == 'E'))
        return std::nullopt;
    std::int64_t number = 0;
    for (const char* digit = digits; digit != at; ++digit)
        number = number * 10 + (*digit - '0');
    return number;
}

/// The bytes that a JSON string holds as they stand: printable ASCII but for the quote and the backslash.
inline constexpr std::array<bool, 256> plainBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte)
        plain[byte] = byte != '"' && byte != '\\';
    return plain;
}();

inline bool isPlainByte(char c) {
    return plainBytes[static_cast<unsigned char>(c)];
}

/// What each escape that the reader takes stands for, nothing for the others.
inline constexpr std::array<char, 256> unescaped = [] {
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
        const std::optional<std::int64_t> digits = takeWholeDigits(at_, end_, 18);
        if (!digits)
            return false;
        const std::int64_t number = *digits;
        if (isNegative && number == 0)
            isAsWritten_ = false;
        if (isNegative)
            become<Json::number_integer_t>(value, Json::value_t::number_integer) = -number;
        else
            become<Json::number_unsigned_t>(value, Json::value_t::number_unsigned) =
                static_cast<Json::number_unsigned_t>(number);
        return true;
    }

    /// Reads a string up to its closing quote, into an empty `text`. Made at its size, as the library makes
    /// it: a string grown by appending has room to spare, which a tree that is kept, such as a room's
    /// properties, would hold on to.
    bool string(std::string& text) {
        const char* start = ++at_;
        at_ = plainRunEnd(at_, end_);
        if (at_ != end_ && *at_ == '"') {
            text = std::string(start, static_cast<std::size_t>(at_ - start));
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
                text.shrink_to_fit();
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
        std::int64_t keys = 0;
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
            const Separator separator = takeSeparator('}');
            if (separator == Separator::mistake)
                return false;
            if (separator == Separator::closing)
                break;
        }
        auto& built = become<Json::object_t>(value, Json::value_t::object);
        built.reserve(members.size());
        for (auto& [key, member] : members)
            built.emplace_back(std::move(key), std::move(member.json));
        closing.isTaken = true;
        return true;
    }

    enum class Separator { comma, closing, mistake };

    /// What follows a member or an element, `closing` for `close`. Takes it.
    Separator takeSeparator(char close) {
        if (takeClosing(close))
            return Separator::closing;
        if (at_ == end_ || *at_++ != ',')
            return Separator::mistake;
        return Separator::comma;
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
            const Separator separator = takeSeparator(']');
            if (separator == Separator::mistake)
                return false;
            if (separator == Separator::closing)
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
    std::size_t containers_ = 0;   ///< The open objects and arrays.
    std::int64_t comparisons_ = 0; ///< As `isTooCostly` counts them.
    bool isTooCostly_ = false;
    bool isAsWritten_ = true;
};

} // namespace json_reading
