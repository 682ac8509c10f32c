/*
 * Creates an item in the overlay layer at each show and destroys it at hide, so no state passes
 * from one showing to the next.
 */
#include "platform/desktop/overlay_item.hpp"

#include "engine/scene/items.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/world.hpp"

QQuickItem* OverlayItem::show(const QVariantMap& properties) {
    hide();
    Scenes& scenes = World::current().scenes();
    item_ = scenes.instantiate(Scenes::sourceOf("Ludo.Platform", type_), scenes.overlay(), properties);
    return item_;
}

void OverlayItem::hide() {
    if (QQuickItem* item = std::exchange(item_, nullptr)) {
        setActive(item, false);
        destroyItem(item);
    }
}
