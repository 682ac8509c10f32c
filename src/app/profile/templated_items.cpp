/*
 * Creates scene items from templates: an advertisement that can be taken away again, and a run of
 * rows numbered from 0.
 */
#include "app/profile/templated_items.hpp"

#include "engine/scene/scenes.hpp"

void InstantiateAd::createAd() {
    adObj = world().scenes().instantiate(adTemplate, container, {{"x", 0}, {"y", 0}, {"rotation", 0}});
}

void InstantiateAd::DestroyAd() {
    // `adObj` is a QPointer, which turns null once the copy is deleted, so a repeated call does
    // nothing.
    if (adObj)
        destroyItem(adObj);
}

void PopulateGrid::onStart() {
    for (int index = 0; index < numberToCreate; ++index)
        world().scenes().instantiate(prefab, item(),
                                     {{"active", true}, {"diceName", "DICE " + QString::number(index)}});
}
