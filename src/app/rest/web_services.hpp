/*
 * Offers the service that the current `World` finds, with calls that do nothing, and keeps one
 * instance across scene loads by destroying any other.
 */
#pragma once

#include "engine/scene/behaviour.hpp"

class WebServices : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static WebServices* SharedInstance() { return World::current().find<WebServices>(); }
    static bool IfInternetIsConnected() { return World::current().network().isReachable(); }

    void getGameConstant() {}
    void updateGamePoints(bool /*SpinWheel*/) {}

private:
    void onWake() override { SharedInstance() == this ? surviveSceneLoads() : destroy(); }
};
