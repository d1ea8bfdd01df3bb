#pragma once
// A rigid body: makes its object move under physics (dynamic), be moved by
// game code while pushing what it meets (kinematic), or stay put (static).
// Its shape is the colliders on its object and under it (see Collider.h).
//
// Rules:
// - The body's pose is the truth for game logic: position(), rotation(),
//   velocity() are the physics step's results. The object's transform shows
//   the same pose while the physics steps run (onPhysicsStep, contact events)
//   and, when `interpolate` is set, a pose blended between the last two steps
//   in the rest of the frame (PhysicsWorld.h, "Interpolation").
// - Moving the object by its transform (or teleport()) puts the body there:
//   the body's velocity is kept, its interpolation history starts again.
// - A kinematic body follows its transform at every step (or movePosition()),
//   pushing dynamic bodies; physics never moves it.
// - Forces and velocity changes are applied at the next physics step, in the
//   order they were added; forces last for that one step. Call addForce from
//   onPhysicsStep for a steady push.
// - Fields are read when the body is built and at every step; a change of
//   `type` rebuilds the body.
// - A hidden object's body leaves the world and comes back at rest when shown.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class RigidBody : public Component {
    BK_COMPONENT(RigidBody)
public:
    enum class Type { Dynamic, Kinematic, Static };

    Type type = Type::Dynamic;
    float mass = 1.0f;               // kilograms (dynamic bodies)
    float linearDamping = 0.0f;      // fraction of velocity lost per second, 0 to 1
    float angularDamping = 0.05f;
    bool useGravity = true;
    bool interpolate = true;         // show blended poses between steps (dynamic bodies)
    bool lockRotationX = false, lockRotationY = false, lockRotationZ = false;  // world axes
    bool lockPositionX = false, lockPositionY = false, lockPositionZ = false;

    // The physics pose and motion, as of the last step (or as set since).
    Vec3 position() const { return position_; }
    Quat rotation() const { return rotation_; }
    Vec3 velocity() const { return velocity_; }                // metres per second
    Vec3 angularVelocity() const { return angularVelocity_; }  // degrees per second, world axes

    void setVelocity(const Vec3& v);
    void setAngularVelocity(const Vec3& degreesPerSecond);
    // A force in world axes.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // A force in the body's own axes (+z its forward), turned into world axes
    // by the body's rotation when the step applies it. A thrown blade:
    // addRelativeForce({0, 0, 300}, ForceMode::Acceleration) every step.
    void addRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
    // Puts the body at a pose at once (its object's transform too).
    void teleport(const Vec3& position, const Quat& rotation);
    // Kinematic bodies: where to be after the next step.
    void movePosition(const Vec3& position);
    void moveRotation(const Quat& rotation);

    void onShown() override;
    void onHidden() override;

private:
    friend class PhysicsWorld;
    struct PendingForce {
        Vec3 vector;
        ForceMode mode;
        bool local;
    };
    Vec3 position_;
    Quat rotation_;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    std::vector<PendingForce> forces_;
    bool velocitySet_ = false, angularVelocitySet_ = false;
    bool moveTargetSet_ = false;
    // The pose the world last put in the transform, as read back: a transform
    // that differs was moved by game code.
    Vec3 writtenPosition_;
    Quat writtenRotation_;
    Vec3 moveTargetPosition_;
    Quat moveTargetRotation_;
};

}  // namespace engine
