/*
 * Reduces the text of an address to a key. `addressGroup` tries IPv4 first and then `ipv6`, which
 * splits the text at "::" and reads each side with `groupList`. The parsers give nothing for
 * malformed text, and the text then becomes the key as it stands. `isLoopbackGroup` expects such a
 * key, not a raw address.
 */
#include "server/relay/address.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace server {
namespace {

using Groups = std::array<std::uint16_t, 8>;

std::optional<std::uint16_t> hexGroup(std::string_view text) {
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // `from_chars` stops at the first character that is no digit, so the end is compared to refuse
    // "12g". The length is checked apart, as "00001" would fit into 16 bits.
    if (text.empty() || text.size() > 4 || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// Four decimal numbers of at most 255, as two groups.
std::optional<std::array<std::uint16_t, 2>> dottedQuad(std::string_view text) {
    std::array<unsigned, 4> parts{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // Every part but the first needs a dot before it. The test for the end comes first, so
        // that nothing is read beyond the text.
        if (index > 0 && (at == end || *at++ != '.'))
            return std::nullopt;
        const auto [next, error] = std::from_chars(at, end, parts[index]);
        if (error != std::errc() || next == at || next - at > 3 || parts[index] > 255)
            return std::nullopt;
        at = next;
    }
    if (at != end)
        return std::nullopt;
    return std::array{static_cast<std::uint16_t>(parts[0] << 8 | parts[1]),
                      static_cast<std::uint16_t>(parts[2] << 8 | parts[3])};
}

/// The groups of one side of a "::", in order.
std::optional<std::vector<std::uint16_t>> groupList(std::string_view text, bool mayEndInQuad) {
    std::vector<std::uint16_t> groups;
    while (!text.empty()) {
        const std::size_t colon = text.find(':');
        const std::string_view part = text.substr(0, colon);
        if (colon == std::string_view::npos && mayEndInQuad && part.find('.') != std::string_view::npos) {
            const auto quad = dottedQuad(part);
            if (!quad)
                return std::nullopt;
            groups.insert(groups.end(), quad->begin(), quad->end());
            return groups;
        }
        const auto group = hexGroup(part);
        if (!group)
            return std::nullopt;
        groups.push_back(*group);
        if (colon == std::string_view::npos)
            break;
        text.remove_prefix(colon + 1);
        // A colon with nothing after it, as in "1:2:", would otherwise pass, since the loop ends
        // on empty text. Text that is empty from the start is a valid empty list, which "::1"
        // needs for its head.
        if (text.empty())
            return std::nullopt;
    }
    return groups;
}

std::optional<Groups> ipv6(std::string_view text) {
    text = text.substr(0, text.find('%')); // The zone of a link-local address.
    const std::size_t gap = text.find("::");
    // Only the end of the whole address may be a quad, so the head may have one only when there is
    // no "::".
    const auto head = groupList(text.substr(0, gap), gap == std::string_view::npos);
    const auto tail =
        gap == std::string_view::npos ? std::vector<std::uint16_t>() : groupList(text.substr(gap + 2), true);
    // Without "::" there must be exactly eight groups. With it there may be seven at most, because
    // it stands for at least one group of zeros.
    if (!head || !tail || head->size() + tail->size() > 8 ||
        (gap == std::string_view::npos && head->size() != 8) ||
        (gap != std::string_view::npos && head->size() + tail->size() == 8))
        return std::nullopt;
    Groups groups{};
    // The head fills the array from the front and the tail from the back; the zeros between are
    // what "::" stands for. "2001:db8::1" gives 2001, db8, five zeros and 1.
    std::ranges::copy(*head, groups.begin());
    std::ranges::copy(*tail, groups.end() - static_cast<std::ptrdiff_t>(tail->size()));
    return groups;
}

std::string hex(std::uint16_t group) {
    std::array<char, 4> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), group, 16).ptr;
    return {digits.data(), end};
}

} // namespace

std::string addressGroup(std::string_view address) {
    if (dottedQuad(address))
        return std::string(address);
    const auto groups = ipv6(address);
    if (!groups)
        return std::string(address);
    const bool isMapped = std::all_of(groups->begin(), groups->begin() + 5, [](auto g) { return g == 0; }) &&
                          (*groups)[5] == 0xffff;
    if (isMapped)
        return std::to_string((*groups)[6] >> 8) + '.' + std::to_string((*groups)[6] & 0xff) + '.' +
               std::to_string((*groups)[7] >> 8) + '.' + std::to_string((*groups)[7] & 0xff);
    // Must come before the cut to a /64, which would drop the final 1 and lose the loopback
    // address among its neighbours.
    if (*groups == Groups{0, 0, 0, 0, 0, 0, 0, 1})
        return "::1";
    std::string group;
    for (std::size_t index = 0; index < 4; ++index)
        group += hex((*groups)[index]) + ':';
    // The loop leaves a colon at the end and this adds the second: "2001:db8:0:1::5" becomes
    // "2001:db8:0:1::/64".
    return group + ":/64";
}

bool isLoopbackGroup(std::string_view group) {
    // Text that is no address is a group too, so the prefix alone would take "127.x" for loopback.
    return group == "::1" || (group.starts_with("127.") && dottedQuad(group));
}

} // namespace server
