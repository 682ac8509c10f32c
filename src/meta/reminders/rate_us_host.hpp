#pragma once

#include "engine/scene/behaviour.hpp"

/// Opens and closes a board's rate-us popup when `RateUsManager` says so.
class RateUsHost : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(QQuickItem, goRateUsPopup)

private:
    void onEnable() override;
    void onDisable() override;
    Task ShowRateUsPopup();
};
