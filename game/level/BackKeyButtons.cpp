/*
 * Turns one Escape key press into at most one button press, passing over entries without an object
 * or a pressable button.
 */
#include "game/level/BackKeyButtons.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"

void BackKeyButtons::onUpdate() {
    if (!engine::input().getKeyDown("Escape")) return;
    for (auto& ref : buttons)
        if (engine::GameObject* o = ref.get())
            if (auto* button = o->getComponent<engine::Button>(); button && button->canPress()) {
                button->press();
                return;
            }
}
