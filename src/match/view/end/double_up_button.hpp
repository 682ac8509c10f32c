#pragma once

#include "engine/scene/behaviour.hpp"

class GameManager;

/// Sits in a double-up button, and lets it be pressed only when there is a video to watch.
class DoubleUpButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("match/turns/game_manager.hpp")
    /// Whose host knows whether the video is ready.
    SCENE_REF(GameManager, manager)

public:
    static constexpr auto resultPlacement = "Result_Screen_Reward_Double";

private:
    void onEnable() override;
};
