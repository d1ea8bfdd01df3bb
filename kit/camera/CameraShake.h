#pragma once
// The camera's shake when a blow lands: a few centimetres of quick, fading
// jolt around where the camera stands, in real (unscaled) seconds so a
// slow-motion finish does not stretch it. A new shake that is stronger than
// what is left of the current one takes over; a weaker one adds nothing.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace kit {

class CameraShake {
public:
    // Kinds of jolt, in seconds and metres.
    struct Jolt {
        float seconds, metres;
    };
    static constexpr Jolt kHit{0.22f, 0.07f};       // the fighter is struck
    static constexpr Jolt kBlocked{0.12f, 0.03f};   // a blow met the fighter's block
    static constexpr Jolt kHeavy{0.45f, 0.13f};     // a strong blow on the fighter, or the last one
    static constexpr Jolt kKill{0.4f, 0.1f};        // the fighter's blow fells its foe

    void Start(Jolt jolt) {
        if (jolt.metres * jolt.seconds < strength() * left_) return;
        seconds_ = left_ = jolt.seconds;
        metres_ = jolt.metres;
    }
    // Advances by `dt` real seconds; the offset to add to the camera now,
    // across its view (`right` and `up`).
    engine::Vec3 Step(float dt, const engine::Vec3& right, const engine::Vec3& up) {
        if (left_ <= 0) return {};
        left_ = std::max(0.0f, left_ - dt);
        phase_ += dt;
        const float k = strength();
        return right * (k * std::sin(phase_ * 83.0f)) + up * (k * 0.7f * std::sin(phase_ * 61.0f + 1.3f));
    }
    // Metres of jolt now: fading to 0 as it runs out.
    float strength() const { return seconds_ > 0 ? metres_ * (left_ / seconds_) * (left_ / seconds_) : 0; }
    float left() const { return left_; }

private:
    float seconds_ = 0, left_ = 0, metres_ = 0, phase_ = 0;
};

}  // namespace kit
