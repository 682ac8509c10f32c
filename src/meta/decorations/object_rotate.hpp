#pragma once

#include "engine/scene/behaviour.hpp"
#include "engine/scene/scenes.hpp"

/// Turns its item clockwise for as long as somebody can see it.
class ObjectRotate : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

private:
    static constexpr double degreesPerSecond = 50;

    void onEnable() override { setWantsFrames(world().scenes().isDrawn()); }
    void onFrame(Seconds elapsed) override {
        item()->setRotation(std::fmod(item()->rotation() + degreesPerSecond * elapsed.count(), 360));
    }
};
