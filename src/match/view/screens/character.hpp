#pragma once

#include "engine/scene/behaviour.hpp"
#include "match/rules/colour.hpp"

/// The name of a colour's mascot, as it stands in sprite paths.
QString mascotOf(Colour colour);

/// The mascots in the four yards, and the background of the player's own.
class Character : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, board_bg)
    /// Clockwise from the lower left.
    SCENE_LIST(QQuickItem, corners)

public:
    /// Raised by the match set-up once the seats are known.
    static Event<>& OnShowCharacterEvent();

private:
    void onWake() override;
    void onDestroy() override;
    void SetCharacterImages();
};
