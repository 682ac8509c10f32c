/*
 * Fills a scene graph image node with what the subclass renders, again at each update, and
 * replaces the node only when the image differs.
 */
#include "engine/scene/raster_item.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/world.hpp"

#include <QQuickWindow>
#include <QSGImageNode>

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &RasterItem::activeChanged, this, [this] { setVisible(isActive_); });
    // A hidden item gives its image back.
    connect(this, &RasterItem::visibleChanged, this, &RasterItem::update);
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    World& world = World::of(qmlEngine(this));
    const qreal density = world.scenes().stage()->scale() * window()->effectiveDevicePixelRatio();
    QImage image;
    // The size is rounded to whole pixels and is at least 1 by 1: 10 by 0.1 units at density 2
    // gives 20 by 1.
    if (isVisible() && !size().isEmpty())
        world.guard([&] { image = render(world, (size() * density).toSize().expandedTo({1, 1}), density); });
    if (image.isNull()) {
        delete node;
        return nullptr;
    }

    auto* picture = static_cast<QSGImageNode*>(node);
    // An equal cacheKey means render handed back the image already shown, whose node can stay;
    // where there is no node, one is made even then.
    if (std::exchange(shownImage_, image.cacheKey()) != image.cacheKey() || !picture) {
        // A new node rather than a new texture: the software renderer does not notice the latter.
        delete picture;
        picture = window()->createImageNode();
        picture->setOwnsTexture(true);
        picture->setTexture(window()->createTextureFromImage(image));
        picture->setSourceRect(image.rect());
        picture->setFiltering(QSGTexture::Linear);
    }
    // Set for a kept node too, whose item may have a new size.
    picture->setRect(boundingRect());
    return picture;
}
