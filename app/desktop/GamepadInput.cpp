/*
 * Feeds controllers to the engine as named keys and axes. Buttons arrive as events through handle,
 * which keeps the names held down per controller so that each press is matched by one release,
 * even when the controller is unplugged. Sticks and triggers are polled once a frame by
 * updateAxes, which merges all open controllers into one set of axes.
 */
#include "app/desktop/GamepadInput.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/FrontEnd.h"

namespace app::desktop {

namespace {

constexpr float kDeadZone = 0.22f;
// Reference pixels the camera turns per frame at a full push, about what a
// brisk mouse drag gives.
constexpr float kLookPixelsPerFrame = 14;

// SDL's sticks run from -32768 to 32767, so a full negative push comes out a hair past -1;
// WithDeadZone caps it.
float AxisValue(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
}

}  // namespace

std::string GamepadButtonName(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "A";
        case SDL_CONTROLLER_BUTTON_B: return "B";
        case SDL_CONTROLLER_BUTTON_X: return "X";
        case SDL_CONTROLLER_BUTTON_Y: return "Y";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LB";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RB";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "LeftStickClick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "RightStickClick";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "DPadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "DPadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "DPadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "DPadRight";
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_START: return "Escape";
        default: return {};
    }
}

float WithDeadZone(float raw) {
    float magnitude = std::fabs(raw);
    if (magnitude <= kDeadZone) return 0;
    // Rescaling from the zone's edge avoids a jump there: 0.61 gives (0.61 - 0.22) / 0.78 = 0.5,
    // and -0.61 gives -0.5.
    return std::copysign(std::min(1.0f, (magnitude - kDeadZone) / (1 - kDeadZone)), raw);
}

GamepadInput::GamepadInput() { subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

GamepadInput::~GamepadInput() {
    // Controllers are closed before the subsystem they belong to is shut down, and that only if
    // its start succeeded.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadInput::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    // The added event carries a device index, but button and removal events carry the instance id,
    // so the maps are keyed by the latter.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);  // already open: SDL counts opens
        return;
    }
    pads_[id] = pad;
}

void GamepadInput::close(SDL_JoystickID id, engine::FrontEnd& front) {
    // The releases a vanished controller can no longer send are sent here for it.
    for (const std::string& name : held_[id]) front.keyUp(name);
    held_.erase(id);
    if (auto it = pads_.find(id); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
    }
}

bool GamepadInput::handle(const SDL_Event& e, engine::FrontEnd& front, bool blocked) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which, front); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            std::string name = GamepadButtonName(static_cast<SDL_GameControllerButton>(e.cbutton.button));
            if (name.empty()) return true;
            auto& held = held_[e.cbutton.which];
            // A name goes down only when newly inserted. While blocked, the insert is skipped too,
            // so a dropped press leaves no record and its later release sends nothing.
            if (e.type == SDL_CONTROLLERBUTTONDOWN && !blocked && held.insert(name).second) front.keyDown(name);
            if (e.type == SDL_CONTROLLERBUTTONUP && held.erase(name)) front.keyUp(name);
            return true;
        }
        default: return false;
    }
}

void GamepadInput::updateAxes(engine::FrontEnd& front) {
    if (pads_.empty()) return;
    float moveX = 0, moveY = 0, lookX = 0, lookY = 0, strong = 0, thrown = 0;
    for (auto& [id, pad] : pads_) {
        // Sticks of several controllers add up, and movement is clamped afterwards: 0.7 and 0.6
        // make 1.
        moveX += WithDeadZone(AxisValue(pad, SDL_CONTROLLER_AXIS_LEFTX));
        moveY -= WithDeadZone(AxisValue(pad, SDL_CONTROLLER_AXIS_LEFTY));  // SDL's y grows downward
        lookX += WithDeadZone(AxisValue(pad, SDL_CONTROLLER_AXIS_RIGHTX));
        lookY -= WithDeadZone(AxisValue(pad, SDL_CONTROLLER_AXIS_RIGHTY));
        // Triggers take the strongest pull instead of a sum and have no dead zone.
        strong = std::max(strong, AxisValue(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        thrown = std::max(thrown, AxisValue(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    }
    front.setAxis("RT", strong);
    front.setAxis("TR", thrown);
    bool moved = moveX != 0 || moveY != 0;
    // The frame after the stick comes to rest still sends its zeros, or the last push would stay
    // in the axes; after that they are left alone.
    if (moved || moved_) {
        front.setAxis("Horizontal", std::clamp(moveX, -1.0f, 1.0f));
        front.setAxis("Vertical", std::clamp(moveY, -1.0f, 1.0f));
    }
    moved_ = moved;
    if (lookX != 0 || lookY != 0) {
        front.setAxis("Mouse X", lookX * kLookPixelsPerFrame);
        front.setAxis("Mouse Y", lookY * kLookPixelsPerFrame);
    }
}

}  // namespace app::desktop
