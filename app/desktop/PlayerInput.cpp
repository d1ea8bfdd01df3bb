#include "app/desktop/PlayerInput.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchStick.h"

namespace app::desktop {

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

void PlayerInput::handle(const SDL_Event& e, engine::Input& input, const Letterbox& box, float pxX, float pxY,
                         const DrawList& frame, bool blocked) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            for (int i = 0; i < 8; ++i)
                if (e.key.keysym.scancode == kAxisKeys[i]) held_[i] = down && !blocked;
            if (e.key.repeat) return;
            auto name = EngineKeyName(e.key.keysym.scancode);
            if (!name) return;
            if (!down) input.queueUp(*name);
            else if (!blocked) input.queueDown(*name);
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            pointerMove(box.toReference(static_cast<float>(e.motion.x) * pxX, static_cast<float>(e.motion.y) * pxY), input);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            engine::Vec2 p = box.toReference(static_cast<float>(e.button.x) * pxX, static_cast<float>(e.button.y) * pxY);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const char* key = e.button.button == SDL_BUTTON_LEFT ? "Mouse0" : e.button.button == SDL_BUTTON_RIGHT ? "Mouse1" : nullptr;
            if (key && !down) input.queueUp(key);
            if (key && down && !blocked) input.queueDown(key);
            if (e.button.button != SDL_BUTTON_LEFT) return;
            pointerMove(p, input);
            if (down) pointerDown(p, input, frame, blocked);
            else pointerUp(p, input, frame, blocked);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            engine::Vec2 p = box.toReference(e.tfinger.x * static_cast<float>(box.windowW),
                                             e.tfinger.y * static_cast<float>(box.windowH));
            if (e.type == SDL_FINGERDOWN) {
                if (finger_) return;
                finger_ = e.tfinger.fingerId;
                pointerMove(p, input);
                if (!blocked) input.queueDown("Mouse0");
                pointerDown(p, input, frame, blocked);
            } else if (finger_ && *finger_ == e.tfinger.fingerId) {
                pointerMove(p, input);
                if (e.type == SDL_FINGERUP) {
                    finger_.reset();
                    input.queueUp("Mouse0");
                    pointerUp(p, input, frame, blocked);
                }
            }
            return;
        }
        default: return;
    }
}

void PlayerInput::updateAxes(engine::Input& input) {
    // The stick writes the axes itself while it is held.
    if (auto stick = steering_.lock())
        if (auto* s = stick->getComponent<engine::TouchStick>(); s && s->held()) return;
    auto axis = [&](int neg1, int neg2, int pos1, int pos2) {
        return static_cast<float>((held_[pos1] || held_[pos2]) - (held_[neg1] || held_[neg2]));
    };
    input.setAxis("Horizontal", axis(0, 1, 2, 3));
    input.setAxis("Vertical", axis(4, 5, 6, 7));
}

std::optional<engine::Vec2> PlayerInput::takeClick() {
    auto c = click_;
    click_.reset();
    return c;
}

const PointerTarget* PlayerInput::topmost(engine::Vec2 p, const DrawList& frame) const {
    for (auto it = frame.targets.rbegin(); it != frame.targets.rend(); ++it)
        if (!it->object.expired() && it->contains(p)) return &*it;
    return nullptr;
}

void PlayerInput::letGoOfControls() {
    if (auto held = holding_.lock())
        if (auto* control = held->getComponent<engine::InputButton>()) control->release();
    if (auto stick = steering_.lock())
        if (auto* s = stick->getComponent<engine::TouchStick>()) s->release();
    holding_.reset();
    steering_.reset();
}

void PlayerInput::pointerDown(engine::Vec2 p, engine::Input&, const DrawList& frame, bool blocked) {
    pressed_.reset();
    dragging_.reset();
    letGoOfControls();
    if (blocked) return;
    const PointerTarget* t = topmost(p, frame);
    if (!t) return;
    auto object = t->object.lock();
    if (auto* stick = object->getComponent<engine::TouchStick>()) {
        dragXf_ = t->xf;
        if (stick->dragTo(dragXf_.inverse().apply(p))) steering_ = t->object;
    } else if (auto* control = object->getComponent<engine::InputButton>()) {
        if (control->hold()) holding_ = t->object;
    } else if (object->getComponent<engine::Slider>()) {
        dragging_ = t->object;
        dragRect_ = t->rect;
        dragXf_ = t->xf;
        dragTo(p);
    } else {
        pressed_ = t->object;
    }
}

void PlayerInput::pointerMove(engine::Vec2 p, engine::Input& input) {
    pointer_ = p;
    input.setPointer(p);
    dragTo(p);
}

void PlayerInput::dragTo(engine::Vec2 p) {
    if (auto stick = steering_.lock()) {
        if (auto* s = stick->getComponent<engine::TouchStick>()) s->dragTo(dragXf_.inverse().apply(p));
        return;
    }
    auto object = dragging_.lock();
    if (!object) return;
    auto* slider = object->getComponent<engine::Slider>();
    if (!slider || dragRect_.w <= 0) return;
    engine::Vec2 local = dragXf_.inverse().apply(p);
    float t = std::clamp((local.x - dragRect_.x) / dragRect_.w, 0.0f, 1.0f);
    slider->slide(slider->minValue + t * (slider->maxValue - slider->minValue));
}

void PlayerInput::pointerUp(engine::Vec2 p, engine::Input&, const DrawList& frame, bool blocked) {
    click_ = p;
    dragging_.reset();
    // A held control lets go wherever the pointer is released; it never clicks.
    letGoOfControls();
    auto object = pressed_.lock();
    pressed_.reset();
    if (!object || blocked) return;
    const PointerTarget* t = topmost(p, frame);
    if (!t || t->object.lock() != object) return;
    if (auto* button = object->getComponent<engine::Button>()) button->press();
}

}  // namespace app::desktop
