#include "engine/scene/sprite.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/scene/sprites.hpp"
#include "engine/world.hpp"

#include <QQuickWindow>
#include <QSGImageNode>

Sprite::Sprite(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Sprite::activeChanged, this, [this] { setVisible(isActive_); });
    connect(this, &Sprite::sourceChanged, this, &Sprite::update);
    connect(this, &Sprite::lookChanged, this, &Sprite::update);
    connect(this, &Sprite::visibleChanged, this, &Sprite::update);
}

void Sprite::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* Sprite::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    World& world = World::of(qmlEngine(this));
    const qreal density = world.scenes().stage()->scale() * window()->effectiveDevicePixelRatio();
    QImage image;
    if (isVisible() && !source_.isEmpty() && !size().isEmpty()) {
        const Sprites::Request request{source_, (size() * density).toSize().expandedTo({1, 1}), colour_,
                                       static_cast<Sprites::Fill>(fill_), qRound(radius_ * density)};
        world.guard([&] { image = world.sprites().render(request); });
        if (image.isNull())
            world.reportError("There is no sprite " + source_);
    }
    if (image.isNull()) {
        delete node;
        return nullptr;
    }

    auto* picture = static_cast<QSGImageNode*>(node);
    if (std::exchange(shownImage_, image.cacheKey()) != image.cacheKey() || !picture) {
        // A new node rather than a new texture: the software renderer does not notice the latter.
        delete picture;
        picture = window()->createImageNode();
        picture->setOwnsTexture(true);
        picture->setTexture(window()->createTextureFromImage(image));
        picture->setSourceRect(image.rect());
        picture->setFiltering(QSGTexture::Linear);
    }
    picture->setRect(boundingRect());
    return picture;
}
