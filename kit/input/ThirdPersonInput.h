#pragma once
// The fighter's movement input: reads the move axes (the keyboard's WASD and
// the on-screen move stick both write "Horizontal" and "Vertical"), sprint,
// jump, the weapon button and lock-on, and hands them to the fighter's
// controller, its equipment and its lock-on every frame.
//
// - The move input is set afresh each frame: what is not read this frame
//   (a swing is playing) leaves the fighter standing.
// - `lockInput` ignores everything (the fighter is being shown, not played);
//   InputAllowed is virtual, for the game's own reasons to ignore input.
// - InputHandle is the per-frame step and virtual: the combat input puts its
//   attacks in front of the movement there, and the game its throw.
#include <string>

#include "engine/core/Component.h"
#include "kit/input/GenericInput.h"

namespace kit {

class ItemManager;
class LockOn;
class ThirdPersonController;

class ThirdPersonInput : public engine::Component {
    BK_COMPONENT(ThirdPersonInput)
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    GenericInput sprintInput{"LeftShift", "LeftStickClick", "Sprint"};
    GenericInput jumpInput{"Space", "A", "Jump"};
    GenericInput weaponInput{"E", "Y", "Weapon"};
    GenericInput lockOnInput{"Q", "RightStickClick", "LockOn"};
    GenericInput switchTargetInput{"R", "DPadRight", ""};
    bool lockInput = false;

    ThirdPersonController* controller() const { return cc_; }

    void onCreate() override;
    void onUpdate() override;

protected:
    virtual bool InputAllowed() const { return !lockInput; }
    virtual void InputHandle() { BaseInputHandle(); }
    // Movement, sprint, jump, the weapon button and lock-on.
    void BaseInputHandle();
    ItemManager* itemManager() const;
    LockOn* lockOn() const;
    // After the frame's input: what the fighter faces while it strafes.
    virtual void UpdateFacing();

    ThirdPersonController* cc_ = nullptr;
};

}  // namespace kit
