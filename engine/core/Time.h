#pragma once
// Game time. The engine hands each frame's duration in; game code never reads
// the wall clock for timing.
#include <cstdint>

namespace engine {

class Time {
public:
    float timeScale() const { return scale_; }
    void setTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }

    float deltaTime() const { return delta_; }                  // scaled, seconds
    float unscaledDeltaTime() const { return unscaledDelta_; }  // seconds
    double time() const { return time_; }                       // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }
    uint64_t frameCount() const { return frame_; }
    // Physics steps this long in scaled time; a frame runs as many as fit.
    float fixedDeltaTime() const { return fixedDelta_; }
    void setFixedDeltaTime(float seconds) { fixedDelta_ = seconds; }

private:
    friend class Engine;
    // At the start of each frame. A held frame passes no game time (the app is
    // in the background): scaled time, physics and every game-time wait stand
    // still while unscaled time goes on.
    void beginFrame(float unscaledSeconds, bool gameTimeHeld = false);
    // How many physics steps this frame runs (consumes the accumulated time).
    int takePhysicsSteps();
    // How far scaled time has gone past the last physics step, as a fraction
    // of a step (0 to 1): what render interpolation blends by.
    float physicsStepFraction() const;

    float scale_ = 1.0f;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    uint64_t frame_ = 0;
    float fixedDelta_ = 0.02f;
    double physicsDebt_ = 0;
};

}  // namespace engine
