/*
 * Encrypts, encodes and compresses byte strings with OpenSSL and zlib, each layer a function of
 * its own that callers can combine. Both cipher directions share `runCipher`, which handles whole
 * blocks only, while `paddingFor` supplies the padding that `encrypt` appends and `decrypt`
 * checks. Functions that read foreign data return nothing when it is malformed.
 */
#include "shared/envelope.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>

namespace envelope {

namespace {

constexpr std::size_t blockSize = 16;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* cipherFor(const Key& key) {
    // An IV of the wrong size turns the key size into 0, which falls to the default.
    switch (key.iv.size() == blockSize ? key.key.size() : 0) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

// OpenSSL's own padding is switched off, so the output is as long as the input and no final call
// is needed to flush a block.
std::optional<std::string> runCipher(std::string_view blocks, const Key& key, bool isEncrypting) {
    const EVP_CIPHER* cipher = cipherFor(key);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    std::string result(blocks.size(), '\0');
    int written = 0;
    // The order matters: a null cipher stops here before OpenSSL reads the key and IV, whose sizes
    // `cipherFor` has checked.
    if (!cipher || blocks.size() % blockSize != 0 ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key.key), bytesOf(key.iv), isEncrypting) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), writableBytesOf(result), &written, bytesOf(blocks),
                          static_cast<int>(blocks.size())))
        return std::nullopt;
    return result;
}

std::string paddingFor(std::size_t size, PaddingMode mode) {
    // From 1 to 16: a size of 20 gives 12, and a size of 32 gives a whole block of 16, so that the
    // last byte can always state the count.
    const std::size_t count = blockSize - size % blockSize;
    // Zeros carry no count, so a full last block gets none: 16 % 16 is 0.
    if (mode == PaddingMode::None || mode == PaddingMode::Zeros)
        return std::string(mode == PaddingMode::Zeros ? count % blockSize : 0, '\0');
    std::string padding(count, mode == PaddingMode::PKCS7 ? static_cast<char>(count) : '\0');
    if (mode == PaddingMode::ISO10126)
        RAND_bytes(writableBytesOf(padding), static_cast<int>(count));
    // PKCS7 has this value in every byte already; the other two modes have it only here.
    padding.back() = static_cast<char>(count);
    return padding;
}

} // namespace

std::optional<std::string> encrypt(std::string_view plain, const Key& key, PaddingMode padding) {
    return runCipher(std::string(plain) + paddingFor(plain.size(), padding), key, true);
}

std::optional<std::string> decrypt(std::string_view cipher, const Key& key, PaddingMode padding) {
    auto plain = runCipher(cipher, key, false);
    if (!plain || padding == PaddingMode::None || padding == PaddingMode::Zeros)
        return plain;
    // Read as unsigned, since a byte from 0x80 on could otherwise become a negative number.
    const std::size_t count = plain->empty() ? 0 : static_cast<unsigned char>(plain->back());
    if (count == 0 || count > blockSize)
        return std::nullopt;
    // Cannot wrap: the text is not empty and consists of whole blocks, so it has at least 16
    // bytes.
    const std::size_t size = plain->size() - count;
    // Builds the padding anew for the shortened size and compares: 16 bytes ending in 3 give size
    // 13, whose PKCS7 padding is three bytes of 3. ISO10126 is left out because its filler is
    // random.
    if (padding != PaddingMode::ISO10126 && !plain->ends_with(paddingFor(size, padding)))
        return std::nullopt;
    plain->resize(size);
    return plain;
}

std::string toBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one for the NUL that `EVP_EncodeBlock` adds:
    // 5 bytes need 9. The resize then cuts the text to the 8 returned.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writableBytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // `find` gives npos when there is no '=', hence the minimum.
    const std::size_t dataEnd = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - dataEnd;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', dataEnd) != std::string::npos)
        return std::nullopt;
    std::string bytes(digits.size() / 4 * 3, '\0');
    // `EVP_DecodeBlock` counts '=' as zero bits and returns full groups of three, so the padding
    // is cut off afterwards: "QUI=" gives 3 bytes, of which "AB" remain.
    if (EVP_DecodeBlock(writableBytesOf(bytes), bytesOf(digits), static_cast<int>(digits.size())) !=
        static_cast<int>(bytes.size()))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string deflate(std::string_view bytes) {
    // Goes in as the room available and comes back as the length used.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    compress2(writableBytesOf(stream), &size, bytesOf(bytes), bytes.size(), Z_BEST_COMPRESSION);
    stream.resize(size);
    return stream;
}

std::optional<std::string> inflate(std::string_view stream) {
    z_stream state{};
    state.next_in = const_cast<unsigned char*>(bytesOf(stream));
    state.avail_in = static_cast<uInt>(stream.size());
    std::string bytes;
    std::string chunk(16384, '\0');
    int status = inflateInit(&state);
    // Checked after each chunk, so the result may pass the limit by at most one chunk before the
    // loop stops. A cut stream ends the loop too, as zlib reports an error once it can make no
    // progress.
    while (status == Z_OK && bytes.size() <= maxInflatedSize) {
        state.next_out = writableBytesOf(chunk);
        state.avail_out = static_cast<uInt>(chunk.size());
        // The qualified name picks zlib's function rather than this one.
        status = ::inflate(&state, Z_NO_FLUSH);
        bytes.append(chunk, 0, chunk.size() - state.avail_out);
    }
    inflateEnd(&state);
    // Only Z_STREAM_END shows that the stream was complete and its checksum matched.
    if (status != Z_STREAM_END || bytes.size() > maxInflatedSize)
        return std::nullopt;
    return bytes;
}

std::string md5Hex(std::string_view bytes) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    std::string text;
    for (const unsigned char byte : digest)
        text += {hexDigits[byte >> 4], hexDigits[byte & 15]};
    return text;
}

} // namespace envelope
