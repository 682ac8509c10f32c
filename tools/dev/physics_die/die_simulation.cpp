/*
 * Simulates the die with Bullet as a box among five static planes, one floor and four walls.
 * `step` advances the world in short slices and after each compares the contacts with those of the
 * slice before, so it reports beginnings rather than lasting touches. `setPose` moves the box,
 * wakes it and forgets the remembered contacts.
 */
#include "dev/physics_die/die_simulation.hpp"

#include <btBulletDynamicsCommon.h>

#include <deque>

namespace {

constexpr float gravity = 70;
constexpr float dieMass = 1;
constexpr float markerRadius = 0.3F;
constexpr float touchingDistance = 0.02F;
/// Short enough for a marker not to pass through the floor unseen.
constexpr Seconds subStep = 4ms;

btVector3 toBullet(const QVector3D& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// An endless plane of the tray.
struct Boundary {
    Boundary(const QVector3D& normal, const QVector3D& point, float friction)
        : shape(toBullet(normal), QVector3D::dotProduct(normal, point)) {
        // Bullet multiplies the friction and the restitution of two touching bodies. A restitution
        // of 1 thus leaves the bounce to the die's 0.5, and a friction of 0 makes a wall slippery
        // whatever the die has.
        body.setFriction(friction);
        body.setRestitution(1);
    }

    btStaticPlaneShape shape;
    btRigidBody body{0, nullptr, &shape};
};

} // namespace

struct DieSimulation::Bodies {
    btBoxShape shape{btVector3(1, 1, 1) * die::halfSize};
    btRigidBody cube{dieMass, nullptr, &shape};
    // A deque does not move its elements as it grows at the end. Each body points to the shape
    // beside it and the world to the body, so both rely on that.
    std::deque<Boundary> tray;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    /// Last, because it still refers to its bodies as it goes.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

DieSimulation::DieSimulation() : bodies_(std::make_unique<Bodies>()) {
    bodies_->world.setGravity({0, -gravity, 0});
    bodies_->tray.emplace_back(QVector3D(0, 1, 0), die::trayCentre, 0.6F);
    // The walls are slippery, so that the die cannot come to rest leaning on one.
    for (const die::Face& side : die::faces)
        if (side.normal.y() == 0)
            bodies_->tray.emplace_back(side.normal, die::trayCentre - side.normal * die::trayReach, 0.F);
    for (Boundary& boundary : bodies_->tray)
        bodies_->world.addRigidBody(&boundary.body);

    btRigidBody& cube = bodies_->cube;
    btVector3 inertia;
    // The body was built without an inertia, which Bullet takes as one that cannot turn; the die
    // tumbles only with this.
    bodies_->shape.calculateLocalInertia(dieMass, inertia);
    cube.setMassProps(dieMass, inertia);
    cube.setFriction(0.7F);
    cube.setRestitution(0.5F);
    cube.setDamping(0.05F, 0.2F);
    cube.setSleepingThresholds(0.1F, 0.05F);
    bodies_->world.addRigidBody(&cube);
}

DieSimulation::~DieSimulation() = default;

die::Pose DieSimulation::pose() const {
    const btVector3& place = bodies_->cube.getCenterOfMassPosition();
    const btQuaternion turn = bodies_->cube.getOrientation();
    // Qt takes the scalar first, Bullet last.
    return {{place.x(), place.y(), place.z()}, {turn.w(), turn.x(), turn.y(), turn.z()}};
}

void DieSimulation::setPose(const die::Pose& pose) {
    const QQuaternion& turn = pose.orientation;
    bodies_->cube.setCenterOfMassTransform(
        btTransform({turn.x(), turn.y(), turn.z(), turn.scalar()}, toBullet(pose.position)));
    // Bullet does not move a sleeping body, so a die placed in the air would hang there.
    bodies_->cube.activate();
    wasTouching_ = false;
    lastFaceOnFloor_ = nullptr;
}

void DieSimulation::halt() {
    bodies_->cube.setLinearVelocity({0, 0, 0});
    bodies_->cube.setAngularVelocity({0, 0, 0});
}

float DieSimulation::angularSpeed() const {
    return bodies_->cube.getAngularVelocity().length();
}

bool DieSimulation::isAsleep() const {
    return !bodies_->cube.isActive();
}

DieSimulation::Contacts DieSimulation::step(Seconds time) {
    Contacts contacts;
    for (auto count = std::lround(time / subStep); count > 0; --count) {
        // With 0 as the limit of substeps, Bullet advances by exactly the time given instead of
        // dividing it into steps of its own. A `time` of 20 ms makes 5 such slices.
        bodies_->world.stepSimulation(static_cast<float>(subStep.count()), 0);
        const bool isTouching = touchesTray();
        contacts.hasCollided |= !std::exchange(wasTouching_, isTouching) && isTouching;
        if (const die::Face* face = faceOnFloor(); std::exchange(lastFaceOnFloor_, face) != face && face)
            contacts.markerTags.append(face->tag);
    }
    return contacts;
}

bool DieSimulation::touchesTray() const {
    for (int pair = 0; pair < bodies_->dispatcher.getNumManifolds(); ++pair) {
        const btPersistentManifold& manifold = *bodies_->dispatcher.getManifoldByIndexInternal(pair);
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btManifoldPoint& contact = manifold.getContactPoint(point);
            // Bullet also keeps contact points for bodies that are merely close, hence the
            // distance; the impulse catches a bounce that has already parted them.
            if (contact.getDistance() < touchingDistance || contact.getAppliedImpulse() > 0)
                return true;
        }
    }
    return false;
}

// A die lying flat has its centre at y = 3 and the lowest marker at 0. Tipped over an edge by an
// angle a, that marker rises to 3 sin a, so it counts up to nearly 6 degrees.
const die::Face* DieSimulation::faceOnFloor() const {
    const auto [centre, turn] = pose();
    for (const die::Face& face : die::faces)
        if ((centre + turn * face.normal * die::halfSize).y() < markerRadius)
            return &face;
    return nullptr;
}
