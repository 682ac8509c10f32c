#pragma once

#include "dev/physics_die/die_simulation.hpp"
#include "dev/physics_die/die_view.hpp"
#include "engine/scene/behaviour.hpp"

/// The die's rigid body in a scene. It asks for steps only while physics is moving it.
class DieBody : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(DieView, view)

public:
    die::Pose pose() const { return simulation_.pose(); }
    void setPose(const die::Pose& pose);
    /// A kinematic die, as it is at first, moves by `setPose` alone.
    void setKinematic(bool isKinematic);
    float angularSpeed() const { return simulation_.angularSpeed(); }

    Event<> moved;
    Event<> collided;
    /// With the tag of the face marker that has touched the floor.
    Event<const QString&> triggered;

private:
    void onFixedStep() override;
    void showPose();

    DieSimulation simulation_;
    bool isKinematic_ = true;
};

/// Gives the die another colour while it spins fast.
class RollDice : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(DieBody, rb)
    SCENE_REF(DieView, rend)
    SCENE_VALUE(QColor, fastWheelMaterial)
    SCENE_VALUE(QColor, slowWheelMaterial)

private:
    void onStart() override;
    void chooseMaterial();
};
