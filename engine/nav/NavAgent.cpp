/*
 * Holds one character's destination and arrival state for the crowd, which it joins when shown and
 * leaves when hidden.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/CharacterMover.h"

namespace engine {

void NavAgent::onShown() { navigation().attach(*this); }

void NavAgent::onHidden() {
    navigation().detach(*this);
    destination_.reset();
    requested_.reset();
    arrived_ = unreachable_ = false;
    desired_ = {};
}

void NavAgent::setDestination(const Vec3& point) {
    destination_ = point;
    // With the default stopping distance of 0.3, a new point 0.2 away keeps the arrived state and
    // one 0.5 away clears it.
    if (arrived_ && remainingDistance() > stoppingDistance) arrived_ = false;
}

void NavAgent::stop() {
    destination_.reset();
    arrived_ = false;
    unreachable_ = false;
}

Vec3 NavAgent::position() const {
    if (auto* mover = gameObject().getComponent<CharacterMover>()) return mover->position();
    return gameObject().transform().worldPosition();
}

float NavAgent::remainingDistance() const {
    if (!destination_) return 0;
    Vec3 d = *destination_ - position();
    // Height is ignored.
    return Vec3{d.x, 0, d.z}.length();
}

}  // namespace engine
