#pragma once
// One input of the fighter, made of three names that all count: a keyboard
// or mouse key ("Mouse0", "Alpha1", "Space"), a game controller's button or
// axis ("RB", or the trigger "RT" read as an axis), and an on-screen button
// (engine::InputButton keys: "RB", "RT", "LB", "TR", "Jump", ...).
//
//   GenericInput weakAttack{"Mouse0", "RB", "RB"};
//   GenericInput strongAttack{"Alpha1", "RT", "RT", GenericInput::Axis};
//   if (weakAttack.GetButtonDown()) ...
//
// - Down, held and up are for the current frame, as the engine's input has
//   them. An axis counts as held while it is past `axisThreshold`; its down
//   and up are the frames it crosses, worked out once per frame however
//   often it is asked (an axis that was not asked about for a while starts
//   from what it was when last asked).
// - An empty name is left out.
#include <cstdint>
#include <string>

namespace kit {

class GenericInput {
public:
    enum JoystickKind { Button, Axis };

    GenericInput() = default;
    GenericInput(std::string keyboard, std::string joystick, std::string mobile, JoystickKind kind = Button)
        : keyboard(std::move(keyboard)), joystick(std::move(joystick)), mobile(std::move(mobile)), kind(kind) {}

    std::string keyboard;
    std::string joystick;
    std::string mobile;
    JoystickKind kind = Button;
    float axisThreshold = 0.5f;

    bool GetButtonDown() const;
    bool GetButton() const;
    bool GetButtonUp() const;

private:
    void sampleAxis() const;
    mutable uint64_t sampledFrame_ = UINT64_MAX;
    mutable bool axisHeld_ = false, axisDown_ = false, axisUp_ = false;
};

}  // namespace kit
