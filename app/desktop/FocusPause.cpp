/*
 * Reacts to a change of window focus: the audio hold follows it both ways, while a pause is
 * pressed only on loss.
 */
#include "app/desktop/FocusPause.h"

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/ui/Button.h"

namespace app::desktop {

bool PressPauseForLostFocus(engine::Engine& engine) {
    for (engine::GameObject* hud : engine.scenes().findWithTag("PlayerUI")) {
        if (hud->isDestroyed()) continue;
        engine::GameObject* pause = hud->findDescendant("PauseBtn");
        if (!pause || !pause->activeInHierarchy()) continue;
        auto* button = pause->getComponent<engine::Button>();
        // The first HUD whose button can be pressed decides the result; hidden or refusing buttons
        // are passed over, so a later HUD still gets its chance.
        if (button && button->canPress()) return button->press();
    }
    return false;
}

void WindowFocusChanged(engine::FrontEnd& front, bool focused) {
    front.holdAudio(!focused);
    if (!focused && PressPauseForLostFocus(front.engine()))
        front.engine().log().line("desktop: the window lost focus; the level is paused");
}

}  // namespace app::desktop
