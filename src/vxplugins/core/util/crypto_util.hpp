#pragma once

#include "shared/envelope.hpp"

#include <QString>

namespace VXPlugins::Utilities {

using envelope::PaddingMode;

/// The AES envelope: Base64 for texts, raw for bytes. Without a key an operation takes the framework's, from
/// the settings. A failure is logged and gives null, or false.
class CryptoUtil {
public:
    /// These two trim their input. An empty text seals to an empty one, and opens to null.
    static QString EncryptData(const QString& text);
    static QString DecryptData(const QString& encryptedData);
    static QByteArray EncryptBytes(const QByteArray& bytes);
    static QByteArray DecryptBytes(const QByteArray& bytes);

    static QString EncryptData(const QString& normalText, const QString& key, const QString& iv,
                               PaddingMode paddingMode);
    static QString DecryptData(const QString& encryptedData, const QString& key, const QString& iv,
                               PaddingMode paddingMode);
    static QByteArray EncryptBytes(const QByteArray& plainText, const QString& key, const QString& iv,
                                   PaddingMode paddingMode);
    static QByteArray DecryptBytes(const QByteArray& encryptedBytes, const QString& key, const QString& iv,
                                   PaddingMode paddingMode);

    /// A file that cannot be read or converted stays as it was.
    static bool EncryptFile(const QString& filePath);
    static bool DecryptFile(const QString& filePath);
};

} // namespace VXPlugins::Utilities
