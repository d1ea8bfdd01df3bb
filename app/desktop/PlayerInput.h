#pragma once
// The player's keyboard, mouse and touch, fed to the engine:
// - keys by the engine's names ("W", "Space", "LeftShift", "Alpha1", ...); the
//   Escape key and the system back button are both the back key "Escape";
// - "Horizontal" and "Vertical" axes from WASD and the arrow keys;
// - the pointer in the reference frame (through the letterbox), "Mouse0"/"Mouse1";
// - UI: a press on the topmost pressable button under the pointer clicks it when
//   released over the same button; a press on a slider drags it; the on-screen
//   fight controls (InputButton) hold their key while pressed, and the move
//   stick (TouchStick) follows the pointer until released, feeding the movement
//   axes in place of the keys meanwhile.
// Touch uses the first finger down as the pointer; the mouse events that the
// system makes up from touches are ignored, so a tap clicks once.
#include <SDL.h>

#include <optional>
#include <string>

#include "app/desktop/DrawList.h"
#include "app/desktop/Letterbox.h"

namespace engine {
class Input;
}

namespace app::desktop {

// The engine's name of a key, or nothing for keys the game does not know.
std::optional<std::string> EngineKeyName(SDL_Scancode code);

class PlayerInput {
public:
    // `lastFrame` holds what the player saw: the targets they could touch.
    // `blocked` is true while a full-screen ad covers the game: only key
    // releases get through (nothing stays stuck down).
    void handle(const SDL_Event& e, engine::Input& input, const Letterbox& box, float pxPerPointX,
                float pxPerPointY, const DrawList& lastFrame, bool blocked);
    // Once per frame, before the engine's frame: the movement axes.
    void updateAxes(engine::Input& input);
    engine::Vec2 pointer() const { return pointer_; }
    // Where the pointer was last released (once): the desktop's own overlays
    // (the ad's close button) take their clicks from here.
    std::optional<engine::Vec2> takeClick();

private:
    void pointerDown(engine::Vec2 p, engine::Input& input, const DrawList& frame, bool blocked);
    void pointerMove(engine::Vec2 p, engine::Input& input);
    void pointerUp(engine::Vec2 p, engine::Input& input, const DrawList& frame, bool blocked);
    void dragTo(engine::Vec2 p);
    void letGoOfControls();
    const PointerTarget* topmost(engine::Vec2 p, const DrawList& frame) const;

    engine::Vec2 pointer_;
    engine::Ref<engine::GameObject> pressed_;
    engine::Ref<engine::GameObject> dragging_;
    engine::Ref<engine::GameObject> holding_;   // an InputButton held down
    engine::Ref<engine::GameObject> steering_;  // the TouchStick being dragged
    engine::Rect dragRect_;
    Affine2 dragXf_;
    std::optional<SDL_FingerID> finger_;
    std::optional<engine::Vec2> click_;
    bool held_[8] = {};  // the movement keys, in the order of kAxisKeys
};

}  // namespace app::desktop
