#pragma once

#include "app/menu/scroll_position.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/time/tween.hpp"

/// The first time the rules open, they scroll from their end to their top, which shows that there is more.
class rulesScreenScript : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(RulesScreenScript)
    SCENE_REF(QQuickItem, sc)
    /// Whole lists a second.
    SCENE_VALUE(double, speed)

private:
    void onStart() override {
        const auto scroll = [this](double position) { setScrollPosition(sc, position); };
        if (speed > 0)
            startTask("DelayedScrollVal", tween(Seconds(1 / speed), scroll, QEasingCurve::Linear));
    }
};
