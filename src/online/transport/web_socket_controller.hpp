#pragma once

#include "engine/scene/behaviour.hpp"

class WebSocketController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static WebSocketController* SharedInstance() { return World::current().find<WebSocketController>(); }

    void resetConnection(const QString& /*reason*/) {}

private:
    void onWake() override { SharedInstance() == this ? surviveSceneLoads() : destroy(); }
};
