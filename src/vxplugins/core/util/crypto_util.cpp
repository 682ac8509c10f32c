/*
 * Encrypts and decrypts texts, bytes and whole files on top of the envelope functions. The
 * overloads without a key fill in the one from the settings with PKCS7 padding and call the full
 * ones, where text is turned into bytes and Base64. Failure travels as a null result, apart from
 * an empty one, so callers have to test for null and not for emptiness.
 */
#include "vxplugins/core/util/crypto_util.hpp"

#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

namespace {

envelope::Key keyOf(const QString& key, const QString& iv) {
    return {Util::AsciiBytes(key).toStdString(), Util::AsciiBytes(iv).toStdString()};
}

// An empty but successful result is not null; only a missing one is logged and becomes null.
QByteArray resultOf(const std::optional<std::string>& bytes, const QString& operation) {
    if (bytes)
        return QByteArray::fromStdString(*bytes);
    VXPluginsLogs::Log("Error in " + operation + " The key, the IV or the data is not valid.");
    return {};
}

// Converts the whole text in memory before it writes, so a failed conversion does not touch the
// file. An empty file gives an empty result and therefore false.
bool convertFile(const QString& path, QString (*convert)(const QString&)) {
    const QString text = Util::ReadFile(path);
    const QString converted = text.isNull() ? QString() : convert(text);
    return !converted.isEmpty() && Util::WriteFile(path, converted, false);
}

} // namespace

QByteArray CryptoUtil::EncryptBytes(const QByteArray& plainText, const QString& key, const QString& iv,
                                    PaddingMode paddingMode) {
    return resultOf(envelope::encrypt(plainText.toStdString(), keyOf(key, iv), paddingMode), "Encryption");
}

QByteArray CryptoUtil::DecryptBytes(const QByteArray& encryptedBytes, const QString& key, const QString& iv,
                                    PaddingMode paddingMode) {
    if (encryptedBytes.isNull())
        return {};
    return resultOf(envelope::decrypt(encryptedBytes.toStdString(), keyOf(key, iv), paddingMode),
                    "Decryption");
}

QString CryptoUtil::EncryptData(const QString& normalText, const QString& key, const QString& iv,
                                PaddingMode paddingMode) {
    const QByteArray cipher = EncryptBytes(normalText.toUtf8(), key, iv, paddingMode);
    // Checked here because the Base64 of a null array would be an empty text, and the failure
    // would be lost.
    return cipher.isNull() ? QString() : QString::fromLatin1(cipher.toBase64());
}

QString CryptoUtil::DecryptData(const QString& encryptedData, const QString& key, const QString& iv,
                                PaddingMode paddingMode) {
    if (encryptedData.isNull())
        return {};
    // Invalid Base64 gives a null array, which DecryptBytes passes on without a second log.
    const QByteArray cipher = resultOf(envelope::fromBase64(encryptedData.toStdString()), "Decryption");
    QString text = Util::DecodeText(DecryptBytes(cipher, key, iv, paddingMode));
    // Zero padding does not record its own length, so null characters are removed wherever they
    // stand, including any that were part of the text.
    return paddingMode == PaddingMode::Zeros ? text.remove(QChar::Null) : text;
}

// Spaces and line ends around the text are not sealed: " abc " opens as "abc".
QString CryptoUtil::EncryptData(const QString& text) {
    return text.isEmpty() ? ""
                          : EncryptData(text.trimmed(), settings().key, settings().iv, PaddingMode::PKCS7);
}

QString CryptoUtil::DecryptData(const QString& encryptedData) {
    return encryptedData.isEmpty()
               ? QString()
               : DecryptData(encryptedData.trimmed(), settings().key, settings().iv, PaddingMode::PKCS7);
}

QByteArray CryptoUtil::EncryptBytes(const QByteArray& bytes) {
    // The full overload does not test for null and would go on to encrypt a null array as empty
    // data. DecryptBytes has that test itself.
    return bytes.isNull() ? QByteArray()
                          : EncryptBytes(bytes, settings().key, settings().iv, PaddingMode::PKCS7);
}

QByteArray CryptoUtil::DecryptBytes(const QByteArray& bytes) {
    return DecryptBytes(bytes, settings().key, settings().iv, PaddingMode::PKCS7);
}

bool CryptoUtil::EncryptFile(const QString& filePath) {
    // The parameter type of convertFile selects the overload that takes just a text, and with it
    // the key from the settings.
    return convertFile(filePath, EncryptData);
}

bool CryptoUtil::DecryptFile(const QString& filePath) {
    return convertFile(filePath, DecryptData);
}

} // namespace VXPlugins::Utilities
