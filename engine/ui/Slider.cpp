/*
 * Keeps a number inside its range and reports changes: each way of setting the value goes through
 * fit, and slide adds the player's checks before handing over to setValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::fit(float v) const {
    // std::clamp needs minValue to be no greater than maxValue.
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::setValueWithoutNotify(float v) { value_ = fit(v); }

bool Slider::setValue(float v, std::string* error) {
    float f = fit(v);
    // Compares the fitted value, so dragging a 0..1 slider from 1 to 1.7 runs no handlers and
    // still succeeds.
    if (f == value_) return true;
    value_ = f;
    // Copy: a handler may rebind or destroy this slider.
    auto bindings = onValueChanged;
    auto code = onValueChangedCode;
    bool allRan = invokeAll(bindings, error);
    for (auto& fn : code) fn(value_);
    return allRan;
}

bool Slider::slide(float v, std::string* whyNot) {
    auto refuse = [&](const char* why) {
        if (whyNot) *whyNot = std::string("refused: ") + why;
        return false;
    };
    if (!isLive()) return refuse("the slider is hidden");
    if (!enabled() || !interactable) return refuse("the slider is not interactable");
    return setValue(v, whyNot);
}

void Slider::visitBindings(const std::function<void(const OpBinding&)>& visit) const {
    for (const OpBinding& b : onValueChanged) visit(b);
}

float Slider::normalized() const {
    // An empty range gives 0 instead of dividing by zero; 15 in 10..30 gives 0.25.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

}  // namespace engine
