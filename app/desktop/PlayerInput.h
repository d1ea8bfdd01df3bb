#pragma once
// The player's keyboard, mouse and touch, fed to the engine:
// - keys by the engine's names ("W", "Space", "LeftShift", "Alpha1", ...); the
//   Escape key and the system back button are both the back key "Escape";
// - "Horizontal" and "Vertical" axes from WASD and the arrow keys;
// - the pointer in the reference frame (through the letterbox);
// - UI: a press on the topmost pressable button under a pointer clicks it when
//   released over the same button; a press on a slider drags it; the on-screen
//   fight controls (InputButton) hold their key while pressed, and the move
//   stick (TouchStick) follows its pointer until released, feeding the
//   movement axes in place of the keys meanwhile.
// - Several fingers at once, each on its own control: the move stick under
//   one thumb while the other holds block or taps attack. The mouse is one
//   more pointer.
// - The world: a click of the left mouse button over no control taps "Mouse0"
//   (the weak attack) as the button comes up; dragged further than
//   kClickSlop first, it turns the camera instead. The right button is
//   "Mouse1" (block). A finger on no control, or the mouse dragged with its
//   left or middle button, turns the camera: the movement is written to the
//   axes "Mouse X" and "Mouse Y" (reference pixels this frame, up positive).
// The mouse events that the system makes up from touches are ignored, so a
// tap clicks once.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/DrawList.h"
#include "app/desktop/Letterbox.h"

namespace engine {
class FrontEnd;
}

namespace app::desktop {

// The engine's name of a key, or nothing for keys the game does not know.
std::optional<std::string> EngineKeyName(SDL_Scancode code);

class PlayerInput {
public:
    // `lastFrame` holds what the player saw: the targets they could touch.
    // `blocked` is true while a full-screen ad covers the game: only key
    // releases get through (nothing stays stuck down).
    void handle(const SDL_Event& e, engine::FrontEnd& input, const Letterbox& box, float pxPerPointX,
                float pxPerPointY, const DrawList& lastFrame, bool blocked);
    // Once per frame, before the engine's frame: the movement and look axes.
    void updateAxes(engine::FrontEnd& input);
    engine::Vec2 pointer() const { return pointer_; }
    // Where a pointer was last released (once): the desktop's own overlays
    // (the ad's close button) take their clicks from here.
    std::optional<engine::Vec2> takeClick();
    // How many pointers are down now (fingers and the mouse's left button).
    size_t pointersDown() const { return pointers_.size(); }
    // Once per frame, before drawing: tells the buttons of `lastFrame` which one
    // the mouse is over (hovered) and which ones a pointer holds down (held,
    // while it stays over them). Under a full-screen ad, none.
    void markButtons(const DrawList& lastFrame, bool covered);

private:
    // What one pointer (a finger, or the mouse) is doing.
    struct Pointer {
        engine::Vec2 at;
        engine::Ref<engine::GameObject> pressed;   // a button, clicked if released over it
        engine::Ref<engine::GameObject> dragging;  // a slider
        engine::Ref<engine::GameObject> holding;   // an InputButton held down
        engine::Ref<engine::GameObject> steering;  // the TouchStick it drags
        engine::Rect dragRect;
        Affine2 dragXf;
        bool looking = false;                      // turning the camera
    };
    using PointerId = int64_t;
    static constexpr PointerId kMouse = -1;

    // Returns whether the press landed on a control.
    bool pointerDown(PointerId id, engine::Vec2 p, const DrawList& frame, bool blocked);
    void pointerMove(PointerId id, engine::Vec2 p, engine::FrontEnd& input);
    void pointerUp(PointerId id, engine::Vec2 p, const DrawList& frame, bool blocked);
    void letGo(Pointer& pointer);
    void dragSlider(Pointer& pointer, engine::Vec2 p);
    bool anyStickHeld() const;
    const PointerTarget* topmost(engine::Vec2 p, const DrawList& frame) const;

    engine::Vec2 pointer_;
    engine::Vec2 mouseAt_;
    bool mouseInside_ = false;  // the real mouse (not a finger) is over the window
    std::vector<engine::Ref<engine::GameObject>> marked_;  // buttons told they are hovered or held
    std::map<PointerId, Pointer> pointers_;
    std::optional<engine::Vec2> click_;
    engine::Vec2 look_{};          // camera turn gathered since the last frame
    bool middleHeld_ = false;
    static constexpr float kClickSlop = 8;      // reference pixels a click may wander and stay a click
    std::optional<engine::Vec2> worldPress_;   // the left button went down over the world here
    bool worldDragged_ = false;
    bool keysMoved_ = false;       // the movement keys wrote the axes last frame
    bool held_[8] = {};            // the movement keys, in the order of kAxisKeys
};

}  // namespace app::desktop
