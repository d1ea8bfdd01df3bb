/*
 * Turns SDL events into key names, axes and UI presses for the engine. handle takes one event at a
 * time: keys go straight on, while a finger or the mouse's left button gets an entry in pointers_
 * from press to release that remembers the control it landed on. Camera movement only adds up in
 * look_ until updateAxes writes it out. markButtons reads the same entries to set how buttons
 * look. Controls are held by weak references, locked at each use, because an object may vanish
 * between press and release.
 */
#include "app/desktop/PlayerInput.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/FrontEnd.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchStick.h"

namespace app::desktop {

// SDL numbers the digit keys 1 to 9 and then 0, on the main row and the keypad alike, so each 0 is
// handled apart from its range. SDL_SCANCODE_3 gives "Alpha" and 1 + 2, so "Alpha3".
std::optional<std::string> EngineKeyName(SDL_Scancode c) {
    if (c >= SDL_SCANCODE_A && c <= SDL_SCANCODE_Z) return std::string(1, static_cast<char>('A' + (c - SDL_SCANCODE_A)));
    if (c >= SDL_SCANCODE_1 && c <= SDL_SCANCODE_9) return "Alpha" + std::to_string(1 + (c - SDL_SCANCODE_1));
    if (c == SDL_SCANCODE_0) return std::string("Alpha0");
    if (c >= SDL_SCANCODE_F1 && c <= SDL_SCANCODE_F12) return "F" + std::to_string(1 + (c - SDL_SCANCODE_F1));
    if (c >= SDL_SCANCODE_KP_1 && c <= SDL_SCANCODE_KP_9) return "Keypad" + std::to_string(1 + (c - SDL_SCANCODE_KP_1));
    switch (c) {
        case SDL_SCANCODE_KP_0: return "Keypad0";
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return "Escape";  // the back key
        case SDL_SCANCODE_SPACE: return "Space";
        case SDL_SCANCODE_RETURN: return "Return";
        case SDL_SCANCODE_TAB: return "Tab";
        case SDL_SCANCODE_BACKSPACE: return "Backspace";
        case SDL_SCANCODE_LSHIFT: return "LeftShift";
        case SDL_SCANCODE_RSHIFT: return "RightShift";
        case SDL_SCANCODE_LCTRL: return "LeftControl";
        case SDL_SCANCODE_RCTRL: return "RightControl";
        case SDL_SCANCODE_LALT: return "LeftAlt";
        case SDL_SCANCODE_RALT: return "RightAlt";
        case SDL_SCANCODE_UP: return "UpArrow";
        case SDL_SCANCODE_DOWN: return "DownArrow";
        case SDL_SCANCODE_LEFT: return "LeftArrow";
        case SDL_SCANCODE_RIGHT: return "RightArrow";
        default: return std::nullopt;
    }
}

namespace {
// Pairs for the axes: negative key, positive key.
const SDL_Scancode kAxisKeys[8] = {SDL_SCANCODE_A,  SDL_SCANCODE_LEFT, SDL_SCANCODE_D,  SDL_SCANCODE_RIGHT,
                                   SDL_SCANCODE_S,  SDL_SCANCODE_DOWN, SDL_SCANCODE_W,  SDL_SCANCODE_UP};
}  // namespace

void PlayerInput::handle(const SDL_Event& e, engine::FrontEnd& input, const Letterbox& box, float pxX, float pxY,
                         const DrawList& frame, bool blocked) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            // Runs before the repeat check below, so a repeat arriving while blocked clears a
            // movement key, and one arriving afterwards sets it again.
            for (int i = 0; i < 8; ++i)
                if (e.key.keysym.scancode == kAxisKeys[i]) held_[i] = down && !blocked;
            if (e.key.repeat) return;
            auto name = EngineKeyName(e.key.keysym.scancode);
            if (!name) return;
            // A release is passed on even while blocked; only presses are held back.
            if (!down) input.keyUp(*name);
            else if (!blocked) input.keyDown(*name);
            return;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouseInside_ = false;
            return;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            engine::Vec2 p = box.toReference(static_cast<float>(e.motion.x) * pxX, static_cast<float>(e.motion.y) * pxY);
            mouseAt_ = p;
            mouseInside_ = true;
            // Once set, the drag flag lasts until the next press, so coming back to the starting
            // point does not make it a click again.
            if (worldPress_ && !worldDragged_ &&
                std::hypot(p.x - worldPress_->x, p.y - worldPress_->y) > kClickSlop)
                worldDragged_ = true;
            // Must run before pointerMove, which overwrites pointer_. Movement inside the slop is
            // not made up later: two moves of 5 to the right turn the camera by 5, as only the
            // second passes 8. The middle button has no slop.
            if ((middleHeld_ || (worldPress_ && worldDragged_)) && !blocked)
                look_ = look_ + engine::Vec2{p.x - pointer_.x, p.y - pointer_.y};
            pointerMove(kMouse, p, input);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            engine::Vec2 p = box.toReference(static_cast<float>(e.button.x) * pxX, static_cast<float>(e.button.y) * pxY);
            mouseAt_ = p;
            mouseInside_ = true;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            pointerMove(kMouse, p, input);
            switch (e.button.button) {
                case SDL_BUTTON_LEFT:
                    if (down) {
                        // A click on a control is the control's, not a swing. Over the
                        // world, a drag turns the camera and a click swings.
                        worldPress_.reset();
                        if (!pointerDown(kMouse, p, frame, blocked) && !blocked) {
                            worldPress_ = p;
                            worldDragged_ = false;
                        }
                    } else {
                        // Tested before the reset below, which forgets where the press began.
                        if (worldPress_ && !worldDragged_ && !blocked) input.keyTap("Mouse0");
                        worldPress_.reset();
                        pointerUp(kMouse, p, frame, blocked);
                    }
                    return;
                case SDL_BUTTON_RIGHT:
                    if (!down) input.keyUp("Mouse1");
                    else if (!blocked) input.keyDown("Mouse1");
                    return;
                case SDL_BUTTON_MIDDLE: middleHeld_ = down && !blocked; return;
                default: return;
            }
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            engine::Vec2 p = box.toReference(e.tfinger.x * static_cast<float>(box.windowW),
                                             e.tfinger.y * static_cast<float>(box.windowH));
            const PointerId id = static_cast<PointerId>(e.tfinger.fingerId);
            // A finger with the mouse's own id would share its entry in pointers_, so it is
            // ignored.
            if (id == kMouse) return;
            if (e.type == SDL_FINGERDOWN) {
                pointerMove(id, p, input);
                // pointerDown has already made the entry, so this only marks it as turning the
                // camera.
                if (!pointerDown(id, p, frame, blocked) && !blocked) pointers_[id].looking = true;
                return;
            }
            auto it = pointers_.find(id);
            // A finger without an entry has no known press, so its moves and release are dropped.
            if (it == pointers_.end()) return;
            // Measured from this finger's own last position, not the shared pointer_, so two
            // fingers do not mix their movements. It must come before pointerMove, which
            // overwrites that position.
            if (it->second.looking && !blocked) look_ = look_ + engine::Vec2{p.x - it->second.at.x, p.y - it->second.at.y};
            pointerMove(id, p, input);
            if (e.type == SDL_FINGERUP) pointerUp(id, p, frame, blocked);
            return;
        }
        default: return;
    }
}

bool PlayerInput::anyStickHeld() const {
    for (auto& [id, p] : pointers_)
        if (auto stick = p.steering.lock())
            if (auto* s = stick->getComponent<engine::TouchStick>(); s && s->held()) return true;
    return false;
}

// look_ is emptied after writing, so the look axes fall back to 0 in a frame without movement.
// While a stick is held, keysMoved_ keeps its old value.
void PlayerInput::updateAxes(engine::FrontEnd& input) {
    // The camera turns by what the drags moved since the last frame.
    input.setAxis("Mouse X", look_.x);
    input.setAxis("Mouse Y", look_.y);
    look_ = {};
    // The stick writes the movement axes itself while it is held.
    if (anyStickHeld()) return;
    // Takes indices into held_. Two keys for the same direction still give 1, and opposite keys
    // cancel: A with D gives 0.
    auto axis = [&](int neg1, int neg2, int pos1, int pos2) {
        return static_cast<float>((held_[pos1] || held_[pos2]) - (held_[neg1] || held_[neg2]));
    };
    const float h = axis(0, 1, 2, 3), v = axis(4, 5, 6, 7);
    // Keys that are not touched leave the axes to whoever else sets them.
    const bool moved = h != 0 || v != 0;
    // keysMoved_ allows one more write after the last key comes up. Releasing W writes 0 to
    // "Vertical" once, and then the axes are left alone.
    if (moved || keysMoved_) {
        input.setAxis("Horizontal", h);
        input.setAxis("Vertical", v);
    }
    keysMoved_ = moved;
}

// Clears the flags set last time before setting new ones, so a button that the pointer has left
// does not stay lit. When covered, the clearing is all that happens.
void PlayerInput::markButtons(const DrawList& frame, bool covered) {
    for (auto& ref : marked_)
        if (auto object = ref.lock())
            if (auto* b = object->getComponent<engine::Button>()) b->hovered = b->held = false;
    marked_.clear();
    if (covered) return;
    auto buttonAt = [&](engine::Vec2 p) -> engine::Button* {
        const PointerTarget* t = topmost(p, frame);
        auto object = t ? t->object.lock() : nullptr;
        return object ? object->getComponent<engine::Button>() : nullptr;
    };
    if (mouseInside_)
        if (engine::Button* b = buttonAt(mouseAt_)) {
            b->hovered = true;
            marked_.push_back(b->gameObject().ref());
        }
    for (auto& [id, pointer] : pointers_) {
        auto object = pointer.pressed.lock();
        if (!object) continue;
        // Held looks pressed only while the pointer stays on it: sliding off and letting go does not click.
        if (engine::Button* b = buttonAt(pointer.at); b && &b->gameObject() == object.get()) {
            b->held = true;
            marked_.push_back(pointer.pressed);
        }
    }
}

// Only the latest release is kept: two releases between calls give one click, at the second place.
std::optional<engine::Vec2> PlayerInput::takeClick() {
    auto c = click_;
    click_.reset();
    return c;
}

// Searches from the back of the list, so a later target wins over an earlier one where they
// overlap. The result points into the frame's own list and lasts no longer than that does.
const PointerTarget* PlayerInput::topmost(engine::Vec2 p, const DrawList& frame) const {
    for (auto it = frame.targets.rbegin(); it != frame.targets.rend(); ++it)
        if (!it->object.expired() && it->contains(p)) return &*it;
    return nullptr;
}

// Only InputButton and TouchStick need telling that the pointer has gone, so pressed and dragging
// stay as they are. pointerUp still needs pressed afterwards.
void PlayerInput::letGo(Pointer& pointer) {
    if (auto held = pointer.holding.lock())
        if (auto* control = held->getComponent<engine::InputButton>()) control->release();
    if (auto stick = pointer.steering.lock())
        if (auto* s = stick->getComponent<engine::TouchStick>()) s->release();
    pointer.holding.reset();
    pointer.steering.reset();
}

bool PlayerInput::pointerDown(PointerId id, engine::Vec2 p, const DrawList& frame, bool blocked) {
    Pointer& pointer = pointers_[id];
    // A second press with the same id and no release between would otherwise overwrite the
    // references and leave the old control held.
    letGo(pointer);
    pointer = {};
    pointer.at = p;
    // Counts as landing on a control, so the callers start neither a swing nor a camera turn. The
    // entry stays without a control, and its release presses nothing.
    if (blocked) return true;
    const PointerTarget* t = topmost(p, frame);
    if (!t) return false;
    // The lock is not checked because topmost skips expired targets.
    auto object = t->object.lock();
    if (auto* stick = object->getComponent<engine::TouchStick>()) {
        // One thumb on the stick at a time.
        if (stick->held()) return true;
        // The transform is kept from the press, so later moves are read in the same local space
        // even if the layout changes.
        pointer.dragXf = t->xf;
        if (stick->dragTo(pointer.dragXf.inverse().apply(p))) pointer.steering = t->object;
    } else if (auto* control = object->getComponent<engine::InputButton>()) {
        // If the control refuses the hold, nothing is remembered for release, but the press still
        // counts as the control's.
        if (control->hold()) pointer.holding = t->object;
    } else if (object->getComponent<engine::Slider>()) {
        pointer.dragging = t->object;
        pointer.dragRect = t->rect;
        pointer.dragXf = t->xf;
        // The slider jumps to the pressed point at once, without waiting for a move.
        dragSlider(pointer, p);
    } else {
        // This may be a target without a Button; pointerUp checks before pressing.
        pointer.pressed = t->object;
    }
    return true;
}

void PlayerInput::pointerMove(PointerId id, engine::Vec2 p, engine::FrontEnd& input) {
    pointer_ = p;
    input.setPointer(p);
    auto it = pointers_.find(id);
    // The mouse has no entry while its left button is up, so plain hovering ends here.
    if (it == pointers_.end()) return;
    Pointer& pointer = it->second;
    pointer.at = p;
    if (auto stick = pointer.steering.lock()) {
        if (auto* s = stick->getComponent<engine::TouchStick>()) s->dragTo(pointer.dragXf.inverse().apply(p));
        return;
    }
    dragSlider(pointer, p);
}

// Maps the pointer into the slider's local space and its position along the width to a value. With
// the rect at x 100, 200 wide, local x 150 gives t = 0.25, so a range of 0 to 8 gives 2. Beyond
// either end the value stays at that end, and an empty width returns early to avoid dividing by
// zero.
void PlayerInput::dragSlider(Pointer& pointer, engine::Vec2 p) {
    auto object = pointer.dragging.lock();
    if (!object) return;
    auto* slider = object->getComponent<engine::Slider>();
    if (!slider || pointer.dragRect.w <= 0) return;
    engine::Vec2 local = pointer.dragXf.inverse().apply(p);
    float t = std::clamp((local.x - pointer.dragRect.x) / pointer.dragRect.w, 0.0f, 1.0f);
    slider->slide(slider->minValue + t * (slider->maxValue - slider->minValue));
}

void PlayerInput::pointerUp(PointerId id, engine::Vec2 p, const DrawList& frame, bool blocked) {
    // Recorded even while blocked, so the desktop's overlays still get their clicks.
    click_ = p;
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied because erasing the entry would leave a reference dangling.
    Pointer pointer = it->second;
    pointers_.erase(it);
    // A held control lets go wherever the pointer is released; it never clicks.
    letGo(pointer);
    auto object = pointer.pressed.lock();
    if (!object || blocked) return;
    const PointerTarget* t = topmost(p, frame);
    // Both the press and the release must have this object on top, so sliding off, or another
    // target covering it, cancels the click.
    if (!t || t->object.lock() != object) return;
    if (auto* button = object->getComponent<engine::Button>()) button->press();
}

}  // namespace app::desktop
