#include "content/bench/SparringFigure.h"

#include <cmath>

#include "engine/anim/PoseAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace content::bench {

void SparringFigure::onUpdate() {
    const float dt = engine::time().deltaTime();
    auto* anim = gameObject().getComponent<engine::PoseAnimator>();
    degrees += degreesPerSecond * dt;
    const float a = degrees * 3.14159265f / 180.0f;
    engine::Vec3 offset{std::sin(a) * radius, 0, std::cos(a) * radius};
    // Stands on the circle facing its middle; the one in the middle turns with the ring.
    engine::Vec3 facing = radius > 0 ? -offset : offset;
    if (radius <= 0) facing = {std::sin(a), 0, std::cos(a)};
    gameObject().transform().setLocalPose(centre + offset, engine::Quat::lookRotation(facing));
    if (!anim) return;
    anim->setBool("IsArmed", true);
    anim->setFloat("Speed", std::fabs(degreesPerSecond) * 3.14159265f / 180.0f * radius);

    // A combo of three swings, then the guard up until the next one.
    float before = clock_;
    clock_ += dt;
    float cycle = std::fmod(clock_ + attackOffset, attackEvery), was = std::fmod(before + attackOffset, attackEvery);
    if (cycle < was) {
        swingsLeft_ = 3;
        nextSwing_ = clock_;
    }
    if (swingsLeft_ > 0 && clock_ >= nextSwing_) {
        anim->setTrigger("Attack");
        --swingsLeft_;
        nextSwing_ = clock_ + 0.55f;
    }
    anim->setBool("IsBlocking", swingsLeft_ == 0 && cycle > attackEvery * 0.6f);
}

}  // namespace content::bench
