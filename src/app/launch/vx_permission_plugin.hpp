#pragma once

#include "engine/scene/behaviour.hpp"

/// The launcher: starts the framework, then moves on to the splash.
class VXPermissionPlugin : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// For a launcher that asks before the gates do; the shipped one does not.
    static Task CallPermissions();

private:
    void onWake() override;
    void onStart() override { startTask(LogoDelay()); }
    Task LogoDelay();
};
