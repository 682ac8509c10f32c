/*
 * Finds the picture behind a path, paints it at the requested size and caches the result. A
 * drawing, from a family or shipped, goes before a bitmap. Cache keys begin with the path, which
 * lets evict() work by prefix.
 */
#include "engine/scene/sprites.hpp"

#include "engine/files.hpp"
#include "engine/parse.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

QString assetOf(const QString& path, const char* extension) {
    return isConfinedPath(path) ? "sprites/" + path + extension : QString();
}

// The modes are in the order of `Fill`. Content of 100x50 in a 200x200 request becomes 200x100 at
// y 50 with Fit, and 400x200 at x -100 with Crop.
QRectF placed(QSizeF content, const Sprites::Request& request) {
    constexpr std::array modes{Qt::KeepAspectRatio, Qt::IgnoreAspectRatio, Qt::KeepAspectRatioByExpanding};
    QRectF box({}, content.scaled(request.size, modes.at(static_cast<int>(request.fill))));
    box.moveCenter(QRectF({}, request.size).center());
    return box;
}

// The rectangle and the rounded one overlap, and the odd-even rule leaves just the corners between
// them, which are then erased. The painter stays in this erasing mode, so this comes last.
void roundCorners(QPainter& painter, const QRectF& box, int radius) {
    QPainterPath corners;
    corners.addRect(box);
    corners.addRoundedRect(box, radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

} // namespace

// The order of a QHash is not fixed, so a value must not count on a placeholder inside it being
// replaced.
std::optional<QByteArray> Sprites::fill(const QString& drawing, const QHash<QByteArray, QByteArray>& values) {
    auto svg = readAsset(assetOf(drawing, ".svg"));
    for (auto value = values.begin(); svg && value != values.end(); ++value)
        svg->replace(QByteArray("{{" + value.key() + "}}"), value.value());
    return svg;
}

QString Sprites::addImage(const QString& name, const QImage& image) {
    const QString path = "runtime:" + name;
    images_.insert(path, image);
    // Without this, render() would go on giving the cached picture of the old image.
    evict(path);
    return path;
}

std::optional<QByteArray> Sprites::drawing(const QString& path) const {
    // A family that has no such member passes the path on to the next, and at last to the shipped
    // drawings.
    for (const auto& [prefix, family] : families_)
        if (path.startsWith(prefix))
            if (auto svg = family(path.mid(prefix.size())))
                return svg;
    return readAsset(assetOf(path, ".svg"));
}

bool Sprites::exists(const QString& path) const {
    return images_.contains(path) || hasAsset(assetOf(path, ".png")) || drawing(path);
}

QImage Sprites::paint(const Request& request) const {
    auto svg = drawing(request.path);
    QImage bitmap = images_.value(request.path);
    if (const auto png = readAsset(assetOf(request.path, ".png")))
        bitmap.loadFromData(*png);
    if (request.size.isEmpty() || (!svg && bitmap.isNull()))
        return {};

    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (svg) {
        QSvgRenderer renderer(svg->replace("currentColor", request.colour.name().toLatin1()));
        renderer.render(&painter, placed(renderer.viewBoxF().size(), request));
    } else {
        const QRect box = placed(bitmap.size(), request).toRect();
        painter.drawImage(box.topLeft(),
                          bitmap.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (request.radius > 0)
        roundCorners(painter, image.rect(), request.radius);
    return image;
}

QImage Sprites::render(const Request& request) {
    const QString key = request.path + QString::asprintf("|%dx%d|%x|%d|%d", request.size.width(),
                                                         request.size.height(), request.colour.rgb(),
                                                         static_cast<int>(request.fill), request.radius);
    if (const QImage* cached = rendered_.object(key))
        return *cached;
    QImage image = paint(request);
    // The cost is in bytes, out of 8 MiB: a 1000x1000 picture takes 4,000,000. The cache deletes
    // at once what exceeds the whole limit, so the local image is returned. A null image is cached
    // as well, until it is evicted.
    rendered_.insert(key, new QImage(image), image.sizeInBytes() + key.size());
    return image;
}

void Sprites::evict(const QString& prefix) {
    // keys() gives a copy, so removing entries does not disturb the loop.
    for (const QString& key : rendered_.keys())
        if (key.startsWith(prefix))
            rendered_.remove(key);
}
