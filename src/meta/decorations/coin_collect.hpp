#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"

/// The coins that fly into the menu's wallet. It pays nothing: that has happened by then.
class CoinCollect : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AudioSource, sound)

public:
    /// Shows the coins while the menu's counter counts up by `amount`. Nothing happens outside the menu.
    static void countUp(int amount);

signals:
    void started();
};
