#pragma once
// The UTC wall clock. Game logic uses it only for real dates (how old a loaded ad
// is); frame timing never comes from here. Tests set it.
#include <chrono>
#include <optional>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    TimePoint utcNow() const { return fixed_ ? *fixed_ : std::chrono::system_clock::now(); }
    void setFixed(TimePoint t) { fixed_ = t; }
    void advance(std::chrono::seconds by) { if (fixed_) *fixed_ += by; }
    void useRealTime() { fixed_.reset(); }

private:
    std::optional<TimePoint> fixed_;
};

}  // namespace engine
