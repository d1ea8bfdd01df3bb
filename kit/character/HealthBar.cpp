/*
 * Each frame copies the health fraction of the Character above it into the fill's scale and
 * position, then turns the bar towards the drawn camera.
 */
#include "kit/character/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "kit/character/Character.h"

namespace kit {

void HealthBar::onUpdate() {
    const Character* character = gameObject().getComponentInParent<Character>();
    if (!character) return;
    shown_ = std::clamp(character->healthFraction(), 0.0f, 1.0f);
    if (engine::GameObject* f = fill.get()) {
        const engine::Vec3 scale = f->transform().localScale();
        f->transform().setLocalScale({shown_, scale.y, scale.z});
        const engine::Vec3 at = f->transform().localPosition();
        // Scaling is about the fill's middle, so it must also move left. At half health and width
        // 0.9 it is 0.45 m wide and centred at -0.225, which leaves its left end at -0.45, as when
        // full.
        f->transform().setLocalPosition({-(1 - shown_) * width / 2, at.y, at.z});
    }
    // Turned about the vertical only, so the bar reads level from any height.
    if (const engine::Camera* camera = engine::DrawnCamera(engine::scenes())) {
        engine::Vec3 to = camera->gameObject().transform().worldPosition() - gameObject().transform().worldPosition();
        // With the camera straight above or below there is no direction to turn to, so the last
        // rotation stays.
        if (to.x * to.x + to.z * to.z > 1e-6f) {
            const float yaw = std::atan2(to.x, to.z) * 57.2957795f;
            gameObject().transform().setWorldRotation(engine::Quat::fromEulerDegrees({0, yaw, 0}));
        }
    }
}

}  // namespace kit
