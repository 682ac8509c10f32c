#pragma once

#include <string>
#include <string_view>

namespace server {

/// The key under which limits count a client's address: an IPv4 address as it is, an IPv6 address by its /64,
/// which one subscriber usually holds whole, and an IPv4 address written as IPv6 as the IPv4 address. Text
/// that is no address stays as it is.
std::string addressGroup(std::string_view address);

/// Whether the address is this machine's own: the game's built-in server, a proxy in front, or a test.
bool isLoopback(std::string_view address);

} // namespace server
