#include "platform/system/image_codec.hpp"

#include <QBuffer>
#include <QImageReader>

#include <mutex>

namespace {

/// The pictures decoded last, with the bytes that they came from: a fetched picture is decoded once to check
/// it and again where it is shown, every player of a simulation fetches the same ones, and decoding costs far
/// more than comparing the bytes. A decoded picture is shared and never changed, so any `World` may have it.
struct Decoded {
    static constexpr qsizetype kept = 8;
    std::mutex lock;
    QList<std::pair<QByteArray, QImage>> recent; ///< Newest first.
};

Decoded& decoded() {
    static Decoded instance;
    return instance;
}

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
    Decoded& cache = decoded();
    {
        const std::scoped_lock held(cache.lock);
        for (const auto& [from, image] : std::as_const(cache.recent))
            if (from == bytes)
                return image;
    }
    QImage image = decodeAfresh(bytes);
    if (!image.isNull()) {
        const std::scoped_lock held(cache.lock);
        cache.recent.prepend({bytes, image});
        if (cache.recent.size() > Decoded::kept)
            cache.recent.removeLast();
    }
    return image;
}

QByteArray encodeImage(const QImage& image, const char* format) {
    QBuffer buffer;
    return image.save(&buffer, format) ? buffer.data() : QByteArray();
}
