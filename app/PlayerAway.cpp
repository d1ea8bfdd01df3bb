/*
 * Answers lost attention by holding the sound or the whole app, letting go of the inputs and
 * pressing the HUD's pause button; coming back lifts only that hold, so a level paused here stays
 * paused.
 */
#include "app/PlayerAway.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace app {

bool PressPauseForLostAttention(engine::Engine& engine) {
    for (engine::GameObject* hud : engine.scenes().findWithTag("PlayerUI")) {
        if (hud->isDestroyed()) continue;
        engine::GameObject* pause = hud->findDescendant("PauseBtn");
        if (!pause || !pause->activeInHierarchy()) continue;
        auto* button = pause->getComponent<engine::Button>();
        // The first button that can be pressed settles the answer, even if its press then fails. A
        // HUD without such a button only passes the search on to the next one.
        if (button && button->canPress()) return button->press();
    }
    return false;
}

void WindowFocusChanged(engine::FrontEnd& front, bool focused) {
    front.holdAudio(!focused);
    if (focused) return;
    front.releaseInputs();
    if (PressPauseForLostAttention(front.engine()))
        front.engine().log().line("the window lost focus; the level is paused");
}

void AppBackgroundChanged(engine::FrontEnd& front, bool inBackground) {
    // First the engine's background, so the pause below finds the game held.
    front.setAppPaused(inBackground);
    if (!inBackground) return;
    front.releaseInputs();
    if (PressPauseForLostAttention(front.engine()))
        front.engine().log().line("the app went into the background; the level is paused");
}

}  // namespace app
