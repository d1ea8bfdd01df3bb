#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::beginFrame(float unscaledSeconds, bool gameTimeHeld) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    ++frame_;
    unscaledDelta_ = unscaledSeconds;
    delta_ = gameTimeHeld ? 0 : unscaledSeconds * scale_;
    time_ += delta_;
    unscaledTime_ += unscaledSeconds;
    physicsDebt_ += delta_;
}

int Time::takePhysicsSteps() {
    // A long frame (a stall, a breakpoint) must not make physics spiral: at most
    // eight steps a frame, the rest of the debt is dropped.
    constexpr int kMaxSteps = 8;
    int steps = static_cast<int>(std::floor(physicsDebt_ / fixedDelta_ + 1e-6));
    if (steps > kMaxSteps) {
        physicsDebt_ = 0;
        return kMaxSteps;
    }
    physicsDebt_ -= steps * static_cast<double>(fixedDelta_);
    if (physicsDebt_ < 0) physicsDebt_ = 0;
    return steps;
}

float Time::physicsStepFraction() const {
    if (fixedDelta_ <= 0) return 0;
    return static_cast<float>(std::clamp(physicsDebt_ / fixedDelta_, 0.0, 1.0));
}

}  // namespace engine
