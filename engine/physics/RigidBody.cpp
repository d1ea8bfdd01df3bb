/*
 * Stores what game code asks of a body until the physics world takes it up: forces queue in order,
 * while velocities and move targets are kept with a flag saying they were set. Only teleport
 * writes the object's transform at once. Showing the object attaches the body to the world, and
 * hiding it detaches it.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void RigidBody::onShown() { physics().attach(*this); }
void RigidBody::onHidden() { physics().detach(*this); }

void RigidBody::setVelocity(const Vec3& v) {
    velocity_ = v;
    velocitySet_ = true;
}

void RigidBody::setAngularVelocity(const Vec3& degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    angularVelocitySet_ = true;
}

void RigidBody::addForce(const Vec3& force, ForceMode mode) { forces_.push_back({force, mode, false}); }

void RigidBody::addRelativeForce(const Vec3& localForce, ForceMode mode) {
    forces_.push_back({localForce, mode, true});
}

void RigidBody::teleport(const Vec3& position, const Quat& rotation) {
    // The world sees a transform it did not put there: a teleport, at the next filing.
    gameObject().transform().setWorldPose(position, rotation);
    position_ = position;
    rotation_ = rotation;
}

void RigidBody::movePosition(const Vec3& position) {
    // The flag covers a whole pose, so the first of the two move calls fills the half it wasn't
    // given from the current pose. The second then leaves the first one's half alone, in either
    // order.
    if (!moveTargetSet_) moveTargetRotation_ = rotation_;
    moveTargetPosition_ = position;
    moveTargetSet_ = true;
}

void RigidBody::moveRotation(const Quat& rotation) {
    if (!moveTargetSet_) moveTargetPosition_ = position_;
    moveTargetRotation_ = rotation.normalized();
    moveTargetSet_ = true;
}

}  // namespace engine
