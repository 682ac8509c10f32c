#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The layers in which the framework's services wrap their data: AES-CBC, Base64 and zlib.
namespace envelope {

enum class PaddingMode { None = 1, PKCS7, Zeros, ANSIX923, ISO10126 };

/// The IV is fixed and never travels, as the services expect. Every copy of the game has both values, so an
/// envelope hides nothing from a player and proves nothing about its sender.
struct Key {
    std::string key; ///< 16, 24 or 32 bytes.
    std::string iv;  ///< 16 bytes.
};

/// Nothing for a key of the wrong size, or data that does not fit the padding. `Zeros` are not taken off.
std::optional<std::string> encrypt(std::string_view plain, const Key& key,
                                   PaddingMode padding = PaddingMode::PKCS7);
std::optional<std::string> decrypt(std::string_view cipher, const Key& key,
                                   PaddingMode padding = PaddingMode::PKCS7);

std::string toBase64(std::string_view bytes);
/// Strict, but for white space.
std::optional<std::string> fromBase64(std::string_view text);

inline constexpr std::size_t maxInflatedSize = 16 << 20;

/// One RFC 1950 stream, at the highest level.
std::string deflate(std::string_view bytes);
/// Nothing for a damaged or cut stream, or one that holds more than `maxInflatedSize`.
std::optional<std::string> inflate(std::string_view stream);

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

} // namespace envelope
