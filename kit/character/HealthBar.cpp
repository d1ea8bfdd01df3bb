/*
 * Works out in each update whether a character's bar shows, and how full, large and opaque it is.
 * onUpdate starts from hidden and returns at the first test that fails, leaving it so.
 */
#include "kit/character/HealthBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "kit/character/Character.h"
#include "kit/core/KitLayers.h"

namespace kit {

namespace {

// Whether a wall or the level's other still geometry stands between the
// camera and a point. Only the Environment layer counts.
bool HiddenByWalls(const engine::Camera& camera, const engine::Vec3& point) {
    // A negative index means there is no such layer, so nothing can hide the bar.
    const int environment = engine::physics().layers().index(layer::Environment);
    if (environment < 0) return false;
    const engine::Vec3 from = camera.gameObject().transform().worldPosition(), to = point - from;
    const float reach = to.length() - HealthBar::kWallClearance;
    if (reach <= 0) return false;
    engine::QueryFilter filter;
    filter.mask = engine::layerBit(environment);
    return engine::physics().raycast(from, to, reach, filter).has_value();
}

}  // namespace

// The const_cast serves only to form the reference; character() hands the target back as const.
void HealthBar::Follow(const Character& who) { character_ = engine::refOf<engine::Component>(const_cast<Character&>(who)); }

// If the followed character is gone, this falls back to the one above the bar and caches it.
const Character* HealthBar::character() {
    if (auto c = character_.lock()) return static_cast<const Character*>(c.get());
    Character* found = gameObject().getComponentInParent<Character>();
    if (found) character_ = engine::refOf<engine::Component>(*found);
    return found;
}

void HealthBar::onUpdate() {
    shown = false;
    kind = vital == Vital::Health ? "health" : "stamina";
    const Character* c = character();
    if (!c) return;
    // Set before the visibility tests, so the fill stays current while the bar is hidden.
    fraction = std::clamp(vital == Vital::Health ? c->healthFraction() : c->staminaFraction(), 0.0f, 1.0f);
    const engine::Camera* camera = engine::DrawnCamera(engine::scenes());
    if (!camera || camera->priority >= engine::Camera::kCutScenePriority) return;
    if (place == Place::Screen) {
        shown = true;
        return;
    }
    // Reached only by bars in the world; one on the screen has already returned and stays up after
    // death.
    if (c->isDead) return;
    worldPosition = c->headPosition();
    const engine::ScreenPoint p = camera->worldToScreen(worldPosition);
    if (!p.onScreen || p.depth > kReadableMetres || p.depth < kNearestMetres) return;
    if (HiddenByWalls(*camera, worldPosition)) return;
    // Full size at 7 m; at 3.5 m the ratio 2 is capped to 1.2, and at 14 m 0.5 is raised to 0.55.
    const float scale = std::clamp(7.0f / std::max(p.depth, 0.1f), 0.55f, 1.2f);
    size = {76 * scale, 11 * scale};
    // At 20 m this gives (22 - 20) / 4 = 0.5; from 18 m inward the bar is fully opaque.
    opacity = std::clamp((kReadableMetres - p.depth) / 4.0f, 0.0f, 1.0f);
    shown = true;
}

}  // namespace kit
