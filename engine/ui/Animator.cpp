#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void Animator::setBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) bools_.emplace(std::string(name), value);
    else it->second = value;
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) triggers_.emplace(std::string(name), 1);
    else ++it->second;
    if (clip == Clip::Present) t_ = 0;
}

int Animator::triggerCount(std::string_view name) const {
    auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
}

void Animator::onUpdate() {
    // Menu animations run in real time so that a paused game still animates its menus.
    float dt = time().unscaledDeltaTime();
    t_ += dt;
    if (clip == Clip::ShowClose) {
        float target = getBool(closeParameter) ? 1.0f : 0.0f;
        float step = openSeconds > 0 ? dt / openSeconds : 1.0f;
        closing_ = target > closing_ ? std::min(target, closing_ + step) : std::max(target, closing_ - step);
    }
}

float Animator::scale() const {
    switch (clip) {
        case Clip::ShowClose: {
            float open = openSeconds > 0 ? std::min(1.0f, t_ / openSeconds) : 1.0f;
            return (0.9f + 0.1f * open) * (1.0f - 0.1f * closing_);
        }
        case Clip::Pulse: return enabled() ? 1.0f + 0.06f * std::sin(t_ * 6.0f) : 1.0f;
        case Clip::Present: return 1.0f + 0.05f * std::max(0.0f, 1.0f - t_);
        case Clip::None: break;
    }
    return 1.0f;
}

float Animator::opacity() const {
    if (clip != Clip::ShowClose) return 1.0f;
    float open = openSeconds > 0 ? std::min(1.0f, t_ / openSeconds) : 1.0f;
    return open * (1.0f - closing_);
}

}  // namespace engine
