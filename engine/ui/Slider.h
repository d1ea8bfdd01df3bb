#pragma once
// A slider: a value in a range, optionally snapped to whole numbers. Setting a
// different value runs the change handlers; a player's drag is refused while it
// is not interactable. A bound operation that cannot run (see Operations.h)
// makes the change report failure, after the other handlers have run.
#include <functional>
#include <string>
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
    // Clamps (and snaps); runs the handlers when the value changed. False, with
    // the reason, when a bound operation could not run.
    bool setValue(float v, std::string* error = nullptr);
    // Sets without running handlers (the scene's start value).
    void setValueWithoutNotify(float v);
    // A player's drag. False with the reason ("refused: ..." or "binding ...:
    // ...") when it was refused or a binding could not run.
    bool slide(float v, std::string* whyNot = nullptr);
    float normalized() const;

    void visitBindings(const std::function<void(const OpBinding&)>& visit) const override;

private:
    float fit(float v) const;
    float value_ = 0;
};

}  // namespace engine
