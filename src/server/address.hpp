#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The key under which limits count a client's address: an IPv4 address as it is, an IPv6 address by its /64,
/// which one subscriber usually holds whole, and an IPv4 address written as IPv6 as the IPv4 address. Text
/// that is no address stays as it is.
std::string addressGroup(std::string_view address);

/// The address as text of one form: an IPv4 address written as IPv6 as the IPv4 address, an IPv6 address in
/// its shortest lower-case form. Empty for text that is not one plain address, such as one with a port,
/// brackets or a zone.
std::string plainAddress(std::string_view text);

/// What the server takes for the address of a client that connected from `peer`, given the last
/// "X-Forwarded-For" header, if it has one. Only a proxy on this machine is believed, and it names the client
/// last. A value that is not a plain address counts as the proxy's: under one group that is not exempt, so
/// that a proxy that cannot name its clients neither opens the limits nor gives each client a group of its
/// own.
std::string forwardedClient(std::string_view peer, std::optional<std::string_view> forwardedFor);

/// The rule of every limit that counts client addresses: the key under which it counts the client, its
/// `addressGroup`, or empty for a client that it passes over. Those are this machine's own, which are one
/// address for all the clients of the built-in server or of a proxy that names none, and a client without an
/// address.
std::string countedGroup(std::string_view address);

/// The widths at which limits count an address, narrowest first. A subscriber may hold a /64, a /56 or a /48,
/// so each has limits of its own; an IPv4 address counts at the /64's width as itself, and at the /48's by
/// its /24, the block that a provider hands out together. It has no /56.
enum Width : std::size_t { slash64, slash56, slash48, widthCount };

/// A group of each width, as keys that differ between widths. Empty where there is none.
using AddressGroups = std::array<std::string, widthCount>;

/// The groups that hold `group`, a group as `addressGroup` or `countedGroup` gives it. Empty groups for an
/// empty one, and text that is no address is a group of the narrowest width only.
AddressGroups groupsAtEachWidth(std::string_view group);

/// The network that fair shares count a client of these groups in: its /48 or IPv4 /24, or the group itself
/// for text that is no address, as a proxy's client that it does not name.
inline const std::string& networkOf(const AddressGroups& groups) {
    return groups[slash48].empty() ? groups[slash64] : groups[slash48];
}

} // namespace server
