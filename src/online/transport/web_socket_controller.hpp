#pragma once

#include "engine/scene/behaviour.hpp"

class WebSocketController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static WebSocketController* SharedInstance() { return World::current().find<WebSocketController>(); }

    void resetConnection(const QString& /*reason*/) {}
    void togglePause(bool /*isPause*/) {}

    bool isGamePause = false;

private:
    void onWake() override { SharedInstance() == this ? surviveSceneLoads() : destroy(); }
};
