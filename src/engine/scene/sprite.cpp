/*
 * Draws a picture of the world's `Sprites` and updates when its source or look changes. An empty
 * source draws nothing and reports nothing.
 */
#include "engine/scene/sprite.hpp"

#include "engine/scene/sprites.hpp"
#include "engine/world.hpp"

Sprite::Sprite(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &Sprite::sourceChanged, this, &Sprite::update);
    connect(this, &Sprite::lookChanged, this, &Sprite::update);
}

QImage Sprite::render(World& world, QSize pixels, qreal density) const {
    if (source_.isEmpty())
        return {};
    // The cast needs both enums in the same order. A radius of 8 at density 2 becomes 16 pixels.
    QImage image = world.sprites().render(
        {source_, pixels, colour_, static_cast<Sprites::Fill>(fill_), qRound(radius_ * density)});
    if (image.isNull())
        world.reportError("There is no sprite " + source_);
    return image;
}
