/*
 * Reduces the text of a client's address to the keys under which limits count it. Parsing with
 * inet_pton and writing back with inet_ntop gives two spellings of one address the same key.
 * `forwardedClient` first settles whose address counts, `countedGroup` then gives its group or
 * nothing for loopback, and `groupsAtEachWidth` widens that group. Failed parses are ordinary
 * results here: text that is no address is kept as a key or reported as empty, never thrown.
 */
#include "server/address.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace server {
namespace {

// The twelve bytes that open an IPv4 address written as IPv6; the IPv4 address is the four bytes
// after them.
constexpr std::array<unsigned char, 12> ipv4Mapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

} // namespace

std::string addressGroup(std::string_view address) {
    const std::string text(address);
    std::array<unsigned char, 16> bytes{};
    // A dotted IPv4 address fails this parse too, so it leaves here unchanged, like text that is
    // no address.
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1)
        return text;
    std::array<char, INET6_ADDRSTRLEN> written{};
    if (std::memcmp(bytes.data(), ipv4Mapped.data(), ipv4Mapped.size()) == 0)
        return inet_ntop(AF_INET, bytes.data() + ipv4Mapped.size(), written.data(), written.size());
    // Clears the lower 64 bits: 1:2:3:4:5:6:7:8 becomes 1:2:3:4::/64.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return std::string(inet_ntop(AF_INET6, bytes.data(), written.data(), written.size())) + "/64";
}

namespace {

/// This machine's own: the game's built-in server, a proxy in front, or a test.
bool isLoopback(std::string_view address) {
    // The group turns a mapped IPv4 address into the dotted form, so the one test below covers
    // both spellings.
    const std::string group = addressGroup(address);
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET, group.c_str(), bytes.data()) == 1)
        return bytes[0] == 127;
    // Compared with the address itself, not its group, since the group would take in the whole /64
    // around ::1.
    std::array<unsigned char, 16> loopback{};
    loopback.back() = 1;
    return inet_pton(AF_INET6, std::string(address).c_str(), bytes.data()) == 1 && bytes == loopback;
}

} // namespace

std::string plainAddress(std::string_view text) {
    const std::string address(text);
    std::array<unsigned char, 16> bytes{};
    std::array<char, INET6_ADDRSTRLEN> written{};
    if (inet_pton(AF_INET, address.c_str(), bytes.data()) == 1)
        return inet_ntop(AF_INET, bytes.data(), written.data(), written.size());
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1)
        return {};
    if (std::memcmp(bytes.data(), ipv4Mapped.data(), ipv4Mapped.size()) == 0)
        return inet_ntop(AF_INET, bytes.data() + ipv4Mapped.size(), written.data(), written.size());
    return inet_ntop(AF_INET6, bytes.data(), written.data(), written.size());
}

std::string forwardedClient(std::string_view peer, std::optional<std::string_view> forwardedFor) {
    std::string client = plainAddress(peer);
    // A peer that does not parse, such as one with a zone, keeps its own text rather than becoming
    // empty.
    if (client.empty())
        client = peer;
    if (!forwardedFor || !isLoopback(client))
        return client;
    // Without a comma `find_last_of` gives npos, and npos + 1 wraps to 0, so the whole header is
    // taken.
    std::string_view named = forwardedFor->substr(forwardedFor->find_last_of(',') + 1);
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!named.empty() && isSpace(named.front()))
        named.remove_prefix(1);
    while (!named.empty() && isSpace(named.back()))
        named.remove_suffix(1);
    if (std::string address = plainAddress(named); !address.empty())
        return address;
    // Not an address, so counted as text; every such client of the proxy counts as one.
    return "unnamed client of " + client;
}

std::string countedGroup(std::string_view address) {
    return address.empty() || isLoopback(address) ? std::string() : addressGroup(address);
}

namespace {

/// The first `bits` of the IPv6 address, as its prefix.
std::string prefixOf(const std::array<unsigned char, 16>& address, int bits) {
    // Copies whole bytes, so `bits` must be a multiple of 8: 56 keeps seven bytes, 48 keeps six.
    std::array<unsigned char, 16> bytes{};
    std::copy_n(address.begin(), bits / 8, bytes.begin());
    std::array<char, INET6_ADDRSTRLEN> written{};
    return std::string(inet_ntop(AF_INET6, bytes.data(), written.data(), written.size())) + "/" +
           std::to_string(bits);
}

} // namespace

AddressGroups groupsAtEachWidth(std::string_view group) {
    AddressGroups groups;
    if (group.empty())
        return groups;
    groups[slash64] = group;
    std::array<unsigned char, 16> bytes{};
    if (group.ends_with("/64") &&
        inet_pton(AF_INET6, std::string(group.substr(0, group.size() - 3)).c_str(), bytes.data()) == 1) {
        // 1:2:3:4::/64 gives 1:2:3::/56 and 1:2:3::/48; only the suffix keeps these two keys
        // apart.
        groups[slash56] = prefixOf(bytes, 56);
        groups[slash48] = prefixOf(bytes, 48);
    } else if (inet_pton(AF_INET, groups[slash64].c_str(), bytes.data()) == 1) {
        bytes[3] = 0;
        std::array<char, INET_ADDRSTRLEN> written{};
        groups[slash48] =
            std::string(inet_ntop(AF_INET, bytes.data(), written.data(), written.size())) + "/24";
    }
    return groups;
}

} // namespace server
