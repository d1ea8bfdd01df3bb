#pragma once
// The fighter's combat input with the shuriken throw. Each frame, in order:
//   1. without a character controller, nothing;
//   2. with the kit's melee attack conditions met and the equipment not busy:
//      the weak attack, the strong attack, the block, then the throw, then
//      the dodge and the input the kit kept for later;
//   3. otherwise the block drops and no throw is under way;
//   4. while no swing or dodge plays: the movement input and the melee animations.
//
// The throw (ThrowShuriken): it needs 1.25 s since the last throw (counted
// from the input's start too, so none in the first 1.25 s), the throw input
// pressed this frame, the stamina an attack needs, and the sword sheathed
// (no right-hand weapon, or one not equipped). Then the counter restarts, the
// animator's "Shuriken" fires with "IsShurikenThrow" set, and 0.5 s later a
// blade is made from `shuriken` at `shurikenStartPosition`, facing the way
// the fighter faces. The counter goes back to 0 after 100 s without a throw,
// and a throw is refused for 1.25 s then too.
//
// The throw input shares "Alpha1" with the strong attack on the keyboard.
//
// While the game is not in play (a dialog is up) the fighter takes no input.
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Template.h"
#include "kit/input/MeleeCombatInput.h"

namespace engine {
class Operations;
}

class FighterCombatInput : public kit::MeleeCombatInput {
    BK_COMPONENT(FighterCombatInput)
public:
    static constexpr float kThrowCooldown = 1.25f;     // seconds between throws
    static constexpr float kCounterWrap = 100;         // seconds: the counter starts again
    static constexpr float kThrowingDelay = 0.5f;      // seconds from the throw to the blade

    bool isShurikenThrow = false;
    kit::GenericInput shurikenInput{"Alpha1", "TR", "TR", kit::GenericInput::Axis};
    float shurikenTimeDelay = 0;
    engine::TemplateRef shuriken;
    engine::ObjectRef shurikenStartPosition;

    void ThrowShuriken() override;
    int blades() const { return blades_; }  // made so far

protected:
    bool InputAllowed() const override;
    void InputHandle() override;

private:
    engine::Routine ThrowShurikenToEnemy();
    int blades_ = 0;
};
