/*
 * Runs a button's handlers when it may be pressed and works out its look from the same conditions.
 * press() checks, notes the time, then runs the bound operations followed by the code handlers;
 * look() uses that time to keep showing the press briefly.
 */
#include "engine/ui/Button.h"

#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Button::bind(GameObject& target, std::string className, std::string opName, OpArg arg) {
    onClick.push_back({target.ref(), std::move(className), std::move(opName), std::move(arg)});
}

bool Button::canPress() const { return isLive() && enabled() && interactable; }

bool Button::press(std::string* whyNot) {
    auto refuse = [&](const char* why) {
        if (whyNot) *whyNot = std::string("refused: ") + why;
        return false;
    };
    if (!isLive()) return refuse("the button is hidden");
    if (!enabled()) return refuse("the button is disabled");
    if (!interactable) return refuse("the button is not interactable");
    if (engineRunning()) pressedAt_ = time().unscaledTime();
    // Copy: a handler may rebind or destroy this button.
    auto bindings = onClick;
    auto code = onClickCode;
    // A binding that could not run affects only the result: the code handlers below still run.
    bool allRan = invokeAll(bindings, whyNot);
    for (auto& f : code) f();
    return allRan;
}

void Button::visitBindings(const std::function<void(const OpBinding&)>& visit) const {
    for (const OpBinding& b : onClick) visit(b);
}

Button::Look Button::look() const {
    // Tested first, so a greyed button looks disabled even while held, although press() accepts
    // it.
    if (!canPress() || greyed) return Look::Disabled;
    if (held) return Look::Pressed;
    // Negative means never pressed, so a new button does not look pressed just after the clock
    // starts at 0.
    if (pressedAt_ >= 0)
        if (engineRunning() && time().unscaledTime() - pressedAt_ < kPressedSeconds)
            return Look::Pressed;
    return hovered ? Look::Hovered : Look::Normal;
}

const char* Button::NameOf(Look look) {
    switch (look) {
        case Look::Hovered: return "hovered";
        case Look::Pressed: return "pressed";
        case Look::Disabled: return "disabled";
        default: return "normal";
    }
}

}  // namespace engine
