/*
 * Ties a collider's presence in the physics world to being shown.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::onShown() { physics().attach(*this); }
void Collider::onHidden() { physics().detach(*this); }

}  // namespace engine
