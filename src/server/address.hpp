#pragma once

#include <string>
#include <string_view>

namespace server {

/// The key under which limits count a client's address: an IPv4 address as it is, an IPv6 address by its /64,
/// which one subscriber usually holds whole, and an IPv4 address written as IPv6 as the IPv4 address. Text
/// that is no address stays as it is.
std::string addressGroup(std::string_view address);

/// The rule of every limit that counts client addresses: the key under which it counts the client, its
/// `addressGroup`, or empty for a client that it passes over. Those are this machine's own, which are one
/// address for all the clients of the built-in server or of a proxy that names none, and a client without an
/// address.
std::string countedGroup(std::string_view address);

} // namespace server
