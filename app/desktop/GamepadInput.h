#pragma once
// Game controllers through SDL's game-controller API, fed to the engine by
// the names the fighter kit reads (kit/input/GenericInput.h):
// - buttons: A "A" (jump), B "B", X "X", Y "Y" (weapon), the bumpers "LB"
//   (block) and "RB" (weak attack), the stick clicks "LeftStickClick"
//   (sprint) and "RightStickClick" (lock-on), the pad "DPadUp" .. "DPadRight"
//   (right: the next lock-on target); Back and Start are the back key
//   "Escape" (a dialog's back, or nothing in play);
// - triggers as axes 0..1: the right one "RT" (strong attack), the left one
//   "TR" (throw);
// - the left stick is the movement ("Horizontal", "Vertical", up positive),
//   the right stick turns the camera ("Mouse X", "Mouse Y", as a mouse drag
//   would), each with a dead zone so a resting stick is still.
// Controllers are opened as they are plugged in and closed as they go; one
// that goes while a button is held lets the button go, so nothing stays down.
#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class FrontEnd;
}

namespace app::desktop {

// The kit's name of a controller button; empty for buttons the game does not use.
std::string GamepadButtonName(SDL_GameControllerButton button);
// A stick's value with the dead zone taken out, rescaled so just past it is
// just past 0 and a full push is 1.
float WithDeadZone(float raw);

class GamepadInput {
public:
    GamepadInput();
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Returns whether the event was a controller's. While `blocked` (a
    // full-screen ad owns the input) presses are dropped and only releases get
    // through, so nothing stays held.
    bool handle(const SDL_Event& e, engine::FrontEnd& front, bool blocked = false);
    // Once per frame: the sticks and triggers. Axes are left alone while no
    // stick is pushed, so the keyboard and the touch stick keep them.
    void updateAxes(engine::FrontEnd& front);
    size_t connected() const { return pads_.size(); }

private:
    void open(int deviceIndex);
    void close(SDL_JoystickID id, engine::FrontEnd& front);

    bool subsystem_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_JoystickID, std::set<std::string>> held_;
    bool moved_ = false;
};

}  // namespace app::desktop
