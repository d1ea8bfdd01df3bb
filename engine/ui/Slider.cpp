#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::fit(float v) const {
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::setValueWithoutNotify(float v) { value_ = fit(v); }

void Slider::setValue(float v) {
    float f = fit(v);
    if (f == value_) return;
    value_ = f;
    auto bindings = onValueChanged;
    auto code = onValueChangedCode;
    for (auto& b : bindings) invoke(b);
    for (auto& fn : code) fn(value_);
}

bool Slider::slide(float v, std::string* whyRefused) {
    auto refuse = [&](const char* why) {
        if (whyRefused) *whyRefused = why;
        return false;
    };
    if (!isLive()) return refuse("the slider is hidden");
    if (!enabled() || !interactable) return refuse("the slider is not interactable");
    setValue(v);
    return true;
}

float Slider::normalized() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

}  // namespace engine
