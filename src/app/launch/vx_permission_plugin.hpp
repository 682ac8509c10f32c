#pragma once

#include "engine/scene/behaviour.hpp"

/// The launcher: starts the framework, then moves on to the splash.
class VXPermissionPlugin : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

private:
    void onWake() override;
    void onStart() override { startTask(LogoDelay()); }
    Task LogoDelay();
};
