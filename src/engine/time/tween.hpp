#pragma once

#include "engine/time/task.hpp"

#include <QEasingCurve>
#include <QPointer>

/// Calls `apply` every frame with the eased progress, and last with exactly 1 when `duration` is over.
Task tween(Seconds duration, std::function<void(double)> apply,
           QEasingCurve::Type easing = QEasingCurve::OutQuad, TimeBase base = TimeBase::Game);

/// Moves a numeric property from its present value to `target`.
Task tweenProperty(QPointer<QObject> object, const char* property, double target, Seconds duration,
                   QEasingCurve::Type easing = QEasingCurve::OutQuad);
