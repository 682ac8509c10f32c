/*
 * Flips an item's visibility every 400 ms.
 */
#pragma once

#include "engine/scene/behaviour.hpp"

/// Blinks `Child` between `startLight` and `stopLight`.
class BulbOnOff : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(QQuickItem, Child, child)

public:
    void startLight() {
        // A restart drops the earlier timer first, so that two never flip the item.
        stopLight();
        invokeRepeating("OnOffSpriteChang", 0s, 400ms, [this] { setActive(Child, !isActive(Child)); });
    }
    void stopLight() { cancelAllInvokes(); }
};
