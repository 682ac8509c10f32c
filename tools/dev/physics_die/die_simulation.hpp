#pragma once

#include "dev/physics_die/die_geometry.hpp"
#include "engine/time/duration.hpp"

#include <QStringList>

#include <memory>

/// A cube that falls and tumbles in a tray, on Bullet.
class DieSimulation {
public:
    /// The contacts with the tray that began in one step.
    struct Contacts {
        bool hasCollided = false;
        QStringList markerTags; ///< In the order in which they touched the floor.
    };

    DieSimulation();
    ~DieSimulation();

    die::Pose pose() const;
    /// Keeps the velocity. Whatever the die touches there is a new contact.
    void setPose(const die::Pose& pose);
    void halt();
    /// In radians a second.
    float angularSpeed() const;
    bool isAsleep() const;

    Contacts step(Seconds time);

private:
    struct Bodies;

    bool touchesTray() const;
    const die::Face* faceOnFloor() const;

    std::unique_ptr<Bodies> bodies_;
    bool wasTouching_ = false;
    const die::Face* lastFaceOnFloor_ = nullptr;
};
