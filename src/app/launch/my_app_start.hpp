#pragma once

#include "engine/scene/behaviour.hpp"

/// Starts the advertising SDK for a scene that runs without the ad mediation. No shipped scene does.
class MyAppStart : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, applicationKey)

private:
    void onStart() override;
    void onPause(bool paused) override;
};
