/*
 * Couples the simulation to the view and turns its contacts into events, which go out after the
 * new pose is shown.
 */
#include "dev/physics_die/die_body.hpp"

void DieBody::setPose(const die::Pose& pose) {
    simulation_.setPose(pose);
    setWantsFixedSteps(!isKinematic_);
    showPose();
}

void DieBody::setKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    if (isKinematic)
        simulation_.halt();
    // Setting the pose to itself wakes the die, forgets its old contacts and switches the fixed
    // steps to suit the new mode.
    setPose(pose());
}

void DieBody::onFixedStep() {
    const auto contacts = simulation_.step(FrameLoop::fixedStep);
    // Settled before the events, so a listener that calls `setPose` or `setKinematic` has the last
    // word on further steps.
    setWantsFixedSteps(!simulation_.isAsleep());
    showPose();
    if (contacts.hasCollided)
        collided();
    for (const QString& tag : contacts.markerTags)
        triggered(tag);
}

void DieBody::showPose() {
    view->setPose(pose());
    moved();
}

void RollDice::onStart() {
    rb->moved.subscribe(this, [this] { chooseMaterial(); });
    chooseMaterial();
}

void RollDice::chooseMaterial() {
    constexpr float fastSpin = 5;
    rend->setMaterial(rb->angularSpeed() < fastSpin ? slowWheelMaterial : fastWheelMaterial);
}
