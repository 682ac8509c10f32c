#include "platform/system/image_codec.hpp"

#include "engine/world.hpp"

#include <QBuffer>
#include <QImageReader>

namespace {

/// The pictures that a `World` decoded last, with the bytes that they came from: a fetched picture is decoded
/// once to check it and again where it is shown, and decoding costs far more than comparing the bytes.
struct Decoded {
    static constexpr qsizetype kept = 8;
    QList<std::pair<QByteArray, QImage>> recent; ///< Newest first.
};

QImage decodeAfresh(const QByteArray& bytes) {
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

} // namespace

QImage decodeImage(const QByteArray& bytes) {
    if (!World::isAnyCurrent())
        return decodeAfresh(bytes);
    QList<std::pair<QByteArray, QImage>>& recent = World::current().local<Decoded>().recent;
    for (const auto& [from, image] : std::as_const(recent))
        if (from == bytes)
            return image;
    QImage image = decodeAfresh(bytes);
    if (!image.isNull()) {
        recent.prepend({bytes, image});
        if (recent.size() > Decoded::kept)
            recent.removeLast();
    }
    return image;
}

QByteArray encodeImage(const QImage& image, const char* format) {
    QBuffer buffer;
    return image.save(&buffer, format) ? buffer.data() : QByteArray();
}
