#pragma once

#include "server/environment.hpp"

#include <string>

namespace server {

/// 32 hexadecimal digits.
std::string newSecret(Environment& environment);
/// Whether the text has the form of what `newSecret` makes, so that it could be one.
bool canBeSecret(std::string_view text);
/// Decimal digits, the first of which is not 0.
std::string randomDigits(Environment& environment, int count);

/// SHA-256 in hexadecimal: for secrets that a machine made.
std::string digest(std::string_view secret);
/// scrypt with N = 2^cost, in hexadecimal: for secrets that a person chose.
std::string slowDigest(std::string_view passphrase, std::string_view salt, int cost);
/// Takes the same time wherever the two differ.
bool isSameDigest(std::string_view one, std::string_view other);

} // namespace server
