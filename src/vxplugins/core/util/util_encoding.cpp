#include "engine/files.hpp"
#include "shared/envelope.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

#include <QStringDecoder>

namespace VXPlugins::Utilities {

namespace {

QByteArray decodeOrLog(const QByteArray& input, std::optional<std::string> (*decode)(std::string_view),
                       const char* complaint) {
    if (input.isNull())
        return {};
    if (const auto bytes = decode(std::string_view(input.data(), input.size())))
        return QByteArray::fromStdString(*bytes);
    VXPluginsLogs::LogException(complaint);
    return {};
}

} // namespace

QString Util::DecodeText(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return bytes.isNull() ? QString() : QString("");
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8))(bytes);
}

QByteArray Util::AsciiBytes(const QString& text) {
    QByteArray bytes;
    for (const QChar character : text)
        bytes += character.unicode() < 0x80 ? character.toLatin1() : '?';
    return bytes;
}

QByteArray Util::DecodeBase64(const QByteArray& text) {
    return decodeOrLog(text, envelope::fromBase64, "The input is not a valid Base-64 string");
}

QByteArray Util::DecompressBytes(const QByteArray& compressedBytes) {
    return decodeOrLog(compressedBytes, envelope::inflate, "The input is not a valid zlib stream");
}

QString Util::DecompressToString(const QByteArray& compressedBytes) {
    return DecodeText(DecompressBytes(compressedBytes));
}

QString Util::DecompressToString(const QString& compressedBase64String) {
    return compressedBase64String.isEmpty()
               ? QString()
               : DecompressToString(DecodeBase64(compressedBase64String.toUtf8()));
}

QByteArray Util::CompressToBytes(const QString& data) {
    return data.isEmpty() ? QByteArray() : QByteArray::fromStdString(envelope::deflate(data.toStdString()));
}

QString Util::CompressToString(const QString& data) {
    return data.isEmpty() ? QString() : QString(CompressToBytes(data).toBase64());
}

QString Util::GenerateMD5FromString(const QString& input) {
    return input.isNull() ? QString()
                          : QString::fromStdString(envelope::md5Hex(AsciiBytes(input).toStdString()));
}

QString Util::GenerateMD5(const QString& filePath) {
    const auto bytes = readFile(filePath);
    const QString digest = bytes ? QString::fromStdString(envelope::md5Hex(bytes->toStdString())) : QString();
    VXPluginsLogs::Log(bytes ? "Generated MD5: " + digest : "Cannot read " + filePath);
    return digest;
}

} // namespace VXPlugins::Utilities
