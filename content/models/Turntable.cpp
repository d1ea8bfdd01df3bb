/*
 * Turns the object every frame, either by adding a small step to its current rotation or, when
 * swaying, by rebuilding the rotation from a remembered facing and a sine of the time swayed so
 * far.
 */
#include "content/models/Turntable.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace content {

void Turntable::onUpdate() {
    engine::Transform& t = gameObject().transform();
    const float dt = engine::time().unscaledDeltaTime();
    if (swayDegrees <= 0) {
        t.setLocalRotation(engine::Quat::fromAxisAngle({0, 1, 0}, degreesPerSecond * dt) * t.localRotation());
        return;
    }
    // The facing is taken on the first swaying update, so a rotation set before then becomes the
    // middle of the sway.
    if (!started_) {
        started_ = true;
        facing_ = t.localRotation();
    }
    swayTime_ += dt;
    constexpr double kTwoPi = 6.283185307179586;
    // With 20 degrees and 6 seconds, the angle is 20 at 1.5 s, 0 at 3 s and -20 at 4.5 s.
    const float angle = swayDegrees * static_cast<float>(std::sin(kTwoPi * swayTime_ / swaySeconds));
    t.setLocalRotation(engine::Quat::fromAxisAngle({0, 1, 0}, angle) * facing_);
}

}  // namespace content
