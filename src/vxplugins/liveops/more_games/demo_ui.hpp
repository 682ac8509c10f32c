#pragma once

#include "engine/scene/behaviour.hpp"

namespace VXMoreGames {

/// The least that a landscape game needs to show the cross-promotion: one button with a `source`.
class DemoUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(QQuickItem, MoreGamesButton, moreGamesButton)

public:
    Q_INVOKABLE void show();

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace VXMoreGames
