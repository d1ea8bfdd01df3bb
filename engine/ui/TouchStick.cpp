/*
 * Turns a pointer position into a direction no longer than 1 and hands it to apply, which stores
 * the value, writes the axes and moves the knob. Both dragTo and release end there, so the three
 * stay in step.
 */
#include "engine/ui/TouchStick.h"

#include <algorithm>

#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/UiRect.h"

namespace engine {

bool TouchStick::dragTo(Vec2 p, std::string* whyRefused) {
    auto refuse = [&](const char* why) {
        if (whyRefused) *whyRefused = why;
        return false;
    };
    if (!isLive()) return refuse("the stick is hidden");
    if (!enabled()) return refuse("the stick is disabled");
    auto* rect = gameObject().getComponent<UiRect>();
    if (!rect) return refuse("the stick has no area (UiRect)");
    Rect r = rect->worldRect();
    float radius = std::min(r.w, r.h) / 2;
    if (radius <= 0) return refuse("the stick's area is empty");
    // In a 200x100 area the radius is 50: a pointer 60 right and 80 up of the centre gives (1.2,
    // 1.6), length 2, which is scaled back to (0.6, 0.8).
    Vec2 v = (p - Vec2{r.x + r.w / 2, r.y + r.h / 2}) * (1.0f / radius);
    float length = v.length();
    if (length > 1) v = v * (1.0f / length);
    held_ = true;
    apply(v);
    return true;
}

void TouchStick::release() {
    // Without this check, hiding a stick nobody holds would zero axes the keyboard also feeds.
    if (!held_) return;
    held_ = false;
    apply({});
}

void TouchStick::apply(Vec2 v) {
    value_ = v;
    if (engineRunning()) {
        input().setAxis(horizontalAxis, v.x);
        input().setAxis(verticalAxis, v.y);
    }
    if (GameObject* knob = gameObject().childOrNull(0)) {
        auto* rect = gameObject().getComponent<UiRect>();
        Rect r = rect ? rect->worldRect() : Rect{};
        float radius = std::min(r.w, r.h) / 2;
        knob->transform().setLocalPosition({v.x * radius * knobTravel, v.y * radius * knobTravel, 0});
    }
}

}  // namespace engine
