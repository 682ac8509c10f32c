#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace msg {

namespace detail {

/// How seldom a byte is met in the match's messages, higher for rarer: they are mostly quotes, colons,
/// digits and the lower-case letters of keys. Any byte not listed, a space among them, is rarest.
inline constexpr std::array<unsigned char, 256> phraseAnchorRanks = [] {
    constexpr std::string_view commonestFirst = "\":,0intorsaPe1dwlfhcI23456789upymgUNAW{}[]RObjS-_";
    std::array<unsigned char, 256> ranks{};
    ranks.fill(static_cast<unsigned char>(commonestFirst.size() + 1));
    for (std::size_t at = 0; at < commonestFirst.size(); ++at)
        ranks[static_cast<unsigned char>(commonestFirst[at])] = static_cast<unsigned char>(at + 1);
    return ranks;
}();

} // namespace detail

/// A phrase to look for, with the byte that it is looked for by: its rarest rather than its first, since a
/// phrase that starts as many keys do, such as "dice" or "firstUser", would stop the scan at each of them.
class Phrase {
public:
    /// The protocol's own phrases are weighed as the program is built.
    consteval Phrase(const char* text) : Phrase(std::string_view(text)) {}
    constexpr explicit Phrase(std::string_view text)
        : text_(text),
          anchor_(text.empty()
                      ? 0
                      : static_cast<std::size_t>(std::ranges::max_element(text, {}, rank) - text.begin())) {}

    std::string_view text() const { return text_; }
    std::size_t anchor() const { return anchor_; }

private:
    static constexpr unsigned char rank(char c) {
        return detail::phraseAnchorRanks[static_cast<unsigned char>(c)];
    }

    std::string_view text_;
    std::size_t anchor_;
};

/// Whether `text` holds the phrase anywhere, as `std::string_view::find` tells.
inline bool hasPhrase(std::string_view text, const Phrase& phrase) {
    const std::string_view wanted = phrase.text();
    if (wanted.empty())
        return true;
    if (wanted.size() > text.size())
        return false;
    const std::size_t anchor = phrase.anchor();
    // The anchor of a phrase that fits lies between these.
    const char* at = text.data() + anchor;
    const char* const end = text.data() + text.size() - wanted.size() + anchor + 1;
    while (at < end) {
        const auto* found =
            static_cast<const char*>(std::memchr(at, wanted[anchor], static_cast<std::size_t>(end - at)));
        if (!found)
            return false;
        if (std::memcmp(found - anchor, wanted.data(), wanted.size()) == 0)
            return true;
        at = found + 1;
    }
    return false;
}

inline bool hasPhrase(std::string_view text, std::string_view phrase) {
    return hasPhrase(text, Phrase(phrase));
}

} // namespace msg
