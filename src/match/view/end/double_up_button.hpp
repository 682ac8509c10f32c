#pragma once

#include "engine/scene/behaviour.hpp"

/// Sits in a double-up button, and lets it be pressed only when there is a video to watch.
class DoubleUpButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto resultPlacement = "Result_Screen_Reward_Double";

private:
    void onEnable() override;
};
