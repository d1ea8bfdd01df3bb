#pragma once
// A slider: a value in a range, optionally snapped to whole numbers. Setting a
// different value runs the change handlers; a player's drag is refused while it
// is not interactable.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Operations.h"

namespace engine {

class Slider : public Component {
    BK_COMPONENT(Slider)
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    std::vector<OpBinding> onValueChanged;  // operations called with no argument
    std::vector<std::function<void(float)>> onValueChangedCode;

    float value() const { return value_; }
    // Clamps (and snaps); runs the handlers when the value changed.
    void setValue(float v);
    // Sets without running handlers (the scene's start value).
    void setValueWithoutNotify(float v);
    // A player's drag: refused when hidden or not interactable.
    bool slide(float v, std::string* whyRefused = nullptr);
    float normalized() const;

private:
    float fit(float v) const;
    float value_ = 0;
};

}  // namespace engine
