/*
 * Makes random secrets and digits from the environment's random numbers, and digests secrets for
 * storage and comparison. Secrets and digests alike are lower-case hexadecimal text.
 */
#include "server/store/secrets.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <stdexcept>

namespace server {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

// The high half of a byte comes first: 0xAF gives "af".
std::string toHex(std::span<const unsigned char> bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::string newSecret(Environment& environment) {
    // Two words of 8 bytes make 16 bytes, so 32 digits.
    const std::array<std::uint64_t, 2> words{environment.random(), environment.random()};
    return toHex(std::bit_cast<std::array<unsigned char, sizeof words>>(words));
}

bool canBeSecret(std::string_view text) {
    constexpr std::size_t hexDigitsPerByte = 2;
    return text.size() == hexDigitsPerByte * sizeof(std::array<std::uint64_t, 2>) &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// With a count of 6 the result lies between 100000 and 999999. A count below 1 still gives one
// digit.
std::string randomDigits(Environment& environment, int count) {
    std::string digits(1, static_cast<char>('1' + environment.random() % 9));
    while (std::ssize(digits) < count)
        digits += static_cast<char>('0' + environment.random() % 10);
    return digits;
}

std::string digest(std::string_view secret) {
    Digest result;
    if (!SHA256(bytesOf(secret), secret.size(), result.data()))
        throw std::runtime_error("SHA-256 failed");
    return toHex(result);
}

// The memory needed is about 128 * blockSize * 2^cost bytes: 32 MiB at cost 15. At cost 18 the
// table alone fills `maxMemory`, so scrypt refuses and this throws. Changing any of these numbers
// changes the digests, and stored ones would no longer match.
std::string slowDigest(std::string_view passphrase, std::string_view salt, int cost) {
    constexpr std::uint64_t blockSize = 8;
    constexpr std::uint64_t passes = 3;
    constexpr std::uint64_t maxMemory = 256 << 20;
    Digest result;
    if (!EVP_PBE_scrypt(passphrase.data(), passphrase.size(), bytesOf(salt), salt.size(),
                        std::uint64_t{1} << cost, blockSize, passes, maxMemory, result.data(), result.size()))
        throw std::runtime_error("scrypt failed");
    return toHex(result);
}

bool isSameDigest(std::string_view one, std::string_view other) {
    // The sizes come first because `CRYPTO_memcmp` reads the same number of bytes from both.
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

} // namespace server
