/*
 * Keeps named parameters in maps and turns elapsed time, plus one named bool, into the state of
 * the chosen clip. onUpdate advances t_ and then the closing or sliding progress; scale() and
 * opacity() only read that state, so asking for them changes nothing. Size and position are
 * instead written straight to the object during the update.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRect.h"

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

void Animator::setFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end()) floats_.emplace(std::string(name), value);
    else it->second = value;
}

float Animator::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Animator::setTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) triggers_.emplace(std::string(name), 1);
    else ++it->second;
}

int Animator::triggerCount(std::string_view name) const {
    auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
}

namespace {
// Stops exactly on the target instead of passing it: from 0.9 toward 1 with a step of 0.25 gives
// 1.
float stepToward(float value, float target, float step) {
    return target > value ? std::min(target, value + step) : std::max(target, value - step);
}
float smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

void Animator::onCreate() { home_ = gameObject().transform().localPosition(); }

void Animator::onUpdate() {
    // Menu animations run in real time so that a paused game still animates its menus.
    float dt = time().unscaledDeltaTime();
    t_ += dt;
    // The share of the 0..1 range covered this frame: 0.05 s of 0.2 s gives 0.25, four such frames
    // for the whole way. With openSeconds at 0 one update does it all.
    float step = openSeconds > 0 ? dt / openSeconds : 1.0f;
    if (clip == Clip::ShowClose) {
        closing_ = stepToward(closing_, getBool(closeParameter) ? 1.0f : 0.0f, step);
        if (openSize)
            if (auto* rect = gameObject().getComponent<UiRect>()) {
                float open = openSeconds > 0 ? std::min(1.0f, t_ / openSeconds) : 1.0f;
                rect->setSize(*openSize * smooth(open));
            }
    } else if (clip == Clip::Slide) {
        out_ = stepToward(out_, getBool(slideParameter) ? 1.0f : 0.0f, step);
        float k = smooth(out_);
        // Measured from home_, not from the current position, so the offsets of successive frames
        // do not add up.
        gameObject().transform().setLocalPosition(home_ + Vec3{slideBy.x * k, slideBy.y * k, 0});
    }
}

float Animator::scale() const {
    switch (clip) {
        case Clip::ShowClose: {
            float open = openSeconds > 0 ? std::min(1.0f, t_ / openSeconds) : 1.0f;
            // Opening grows the scale from 0.9 to 1 and closing takes off up to a tenth: half open
            // and half closed gives 0.95 * 0.95 = 0.9025.
            return (0.9f + 0.1f * open) * (1.0f - 0.1f * closing_);
        }
        case Clip::Pulse: return enabled() ? 1.0f + 0.06f * std::sin(t_ * 6.0f) : 1.0f;
        case Clip::None:
        case Clip::Slide: break;
    }
    return 1.0f;
}

float Animator::opacity() const {
    if (clip != Clip::ShowClose) return 1.0f;
    float open = openSeconds > 0 ? std::min(1.0f, t_ / openSeconds) : 1.0f;
    return open * (1.0f - closing_);
}

}  // namespace engine
