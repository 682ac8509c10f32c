#include "platform/system/image_codec.hpp"

#include <QBuffer>
#include <QImageReader>

QImage decodeImage(const QByteArray& bytes) {
    constexpr int maxSide = 4096;
    const bool isPng = bytes.startsWith("\x89PNG");
    if (!isPng && !bytes.startsWith("\xff\xd8"))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    return size.isValid() && std::max(size.width(), size.height()) <= maxSide ? reader.read() : QImage();
}

QByteArray encodeImage(const QImage& image, const char* format) {
    QBuffer buffer;
    return image.save(&buffer, format) ? buffer.data() : QByteArray();
}
