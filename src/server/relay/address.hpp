#pragma once

#include <string>
#include <string_view>

namespace server {

/// The addresses that one party can be expected to hold, as a key: an IPv4 address stands for itself, an IPv6
/// address for its /64 (an IPv4 address written as IPv6 for the IPv4 one). Text that is no address is its own
/// group.
std::string addressGroup(std::string_view address);

/// Whether a group from `addressGroup` is this machine's own.
bool isLoopbackGroup(std::string_view group);

} // namespace server
