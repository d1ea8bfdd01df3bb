/*
 * Turns an angle by game time and derives the whole pose from it, so no error builds up in the
 * position.
 */
#include "content/bench/OrbitCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace content::bench {

void OrbitCamera::onUpdate() {
    degrees += degreesPerSecond * engine::time().deltaTime();
    place();
}

void OrbitCamera::place() {
    const float a = degrees * 3.14159265f / 180.0f;
    // At 0 degrees the eye is on the target's +z side, at 90 on +x.
    engine::Vec3 eye = target + engine::Vec3{std::sin(a) * radius, height, std::cos(a) * radius};
    engine::Vec3 look = target + engine::Vec3{0, 1.1f, 0};
    gameObject().transform().setLocalPose(eye, engine::Quat::lookRotation(look - eye));
}

}  // namespace content::bench
