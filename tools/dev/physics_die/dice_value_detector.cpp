/*
 * Flies the die towards the target with random turns until it first collides, then leaves it to
 * the physics and reports the value. `RollDice` starts `fly`; the collision event clears `isRoll`,
 * which ends the flight and starts `submit`. Marker events update `ActualDiceValue` meanwhile.
 */
#include "dev/physics_die/dice_value_detector.hpp"

#include "match/turns/game_manager.hpp"

#include <complex>
#include <numbers>

namespace {

QVector3D movedTowards(const QVector3D& from, const QVector3D& to, float maxDistance) {
    return from.distanceToPoint(to) <= maxDistance ? to : from + (to - from).normalized() * maxDistance;
}

/// Uniform over all orientations, which three random angles would not be.
QQuaternion randomOrientation(Random& random) {
    // The two circles have squared radii of `share` and 1 - `share`, so the quaternion has length
    // 1: a share of 0.36 gives radii of 0.6 and 0.8.
    const double share = random.real();
    const auto onCircle = [&](double area) {
        return std::polar<float>(std::sqrt(area), random.real(0, 2 * std::numbers::pi));
    };
    const auto first = onCircle(share);
    const auto second = onCircle(1 - share);
    return {first.real(), first.imag(), second.real(), second.imag()};
}

} // namespace

void DiceValueDetector::onStart() {
    Dice->setPose({originalPos});
    Dice->collided.subscribe(this, [this] { isRoll = false; });
    Dice->triggered.subscribe(this, [this](const QString& tag) { readMarker(tag); });
}

void DiceValueDetector::readMarker(const QString& tag) {
    // The marker that touches the floor is on the underside, so "two" there means 7 - 2 = 5 on
    // top.
    constexpr int sumOfOppositeFaces = 7;
    for (const die::Face& face : die::faces)
        if (tag == face.tag)
            ActualDiceValue = sumOfOppositeFaces - face.pips;
}

void DiceValueDetector::RollDice() {
    Dice->setKinematic(false);
    startTask(fly());
    isRoll = true;
}

Task DiceValueDetector::fly() {
    constexpr float stride = 2;
    constexpr Seconds period = 50ms;
    // `RollDice` sets `isRoll` only after starting this task, so a wait must come before the
    // loop's first test.
    co_await wait(period);
    while (isRoll) {
        Dice->setPose(
            {movedTowards(Dice->pose().position, target, stride), randomOrientation(world().random())});
        co_await wait(period);
    }
    startTask(submit());
}

Task DiceValueDetector::submit() {
    co_await wait(5s);
    emit submitted(ActualDiceValue);
    if (GameManager* match = GameManager::SharedInstance())
        match->diceResult(ActualDiceValue, 0);
}

void DiceValueDetector::ResetDice() {
    invoke("ResetDice", 200ms, [this] {
        // Moving the die keeps its velocity; it is `setKinematic` that halts it.
        Dice->setPose({originalPos, Dice->pose().orientation});
        Dice->setKinematic(true);
    });
}
