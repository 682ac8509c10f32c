/*
 * Runs an eased progress over a duration as a coroutine, with one `apply` per frame, and moves a
 * numeric property on top of it.
 */
#include "engine/time/tween.hpp"

#include <QVariant>

#include <cmath>

Task tween(Seconds duration, std::function<void(double)> apply, QEasingCurve::Type easing, TimeBase base) {
    const QEasingCurve curve(easing);
    Seconds elapsed{};
    while (duration - elapsed > FrameLoop::frameInterval) {
        apply(curve.valueForProgress(elapsed / duration));
        elapsed += co_await nextFrame(base);
    }
    // The last stretch, of one frame at most, is waited out by time, so that the final 1 comes
    // when the duration ends.
    if (toTicks(duration - elapsed) > 0us) {
        apply(curve.valueForProgress(elapsed / duration));
        co_await wait(duration - elapsed, base);
    }
    apply(1);
}

Task tweenProperty(QPointer<QObject> object, const char* property, double target, Seconds duration,
                   QEasingCurve::Type easing) {
    const double origin = object ? object->property(property).toDouble() : target;
    const auto apply = [=](double progress) {
        if (object)
            object->setProperty(property, std::lerp(origin, target, progress));
    };
    co_await tween(duration, apply, easing);
}
