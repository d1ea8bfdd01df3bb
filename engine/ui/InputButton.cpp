/*
 * Turns presses and holds of the Button on the same object into queued events for a named key.
 */
#include "engine/ui/InputButton.h"

#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"

namespace engine {

void InputButton::onCreate() {
    auto* button = gameObject().getComponent<Button>();
    if (!button) {
        log("InputButton " + gameObject().path() + ": no Button beside it; add one so the control can be pressed");
        return;
    }
    // The handler stays in the button's list, so it holds a reference it must lock, not a bare
    // pointer. The key is read at press time and may be set after onCreate.
    button->onClickCode.push_back([self = refOf(*this)] {
        if (auto control = self.lock(); control && !control->key.empty()) input().queueTap(control->key);
    });
}

bool InputButton::pressable() const {
    auto* button = gameObject().getComponent<Button>();
    return button && button->canPress();
}

bool InputButton::hold() {
    // A repeated hold queues no second key-down.
    if (held_) return true;
    if (key.empty() || !pressable()) return false;
    held_ = true;
    input().queueDown(key);
    return true;
}

void InputButton::release() {
    if (!held_) return;
    held_ = false;
    if (engineRunning()) input().queueUp(key);
}

}  // namespace engine
