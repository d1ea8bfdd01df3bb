#pragma once
// The fighter's combat input: the weak-attack combo, the strong attack and
// the block, in front of the movement input it extends.
//
// Each frame (InputHandle):
//   1. with the melee attack conditions met (on the floor, not climbing, not
//      flinching, not dead) and the equipment not busy drawing or sheathing:
//      the weak attack, the strong attack and the block;
//   2. otherwise the block drops;
//   3. while no swing plays: the movement input and the melee animations.
//
// Swings need a sword in hand and the stamina they cost (the melee manager's
// costs; the stamina condition). A weak attack starts the combo; pressed
// again once the swing's blade has cut ("HitOpen") and until it ends, it
// queues the next swing of the combo, which follows as soon as the swing
// allows; the strong attack queued there finishes the combo with the
// cleave. A swing turns the fighter to the enemy in front (the lock-on
// target first) and closes in on it by up to `lungeStep`.
//
// The block comes up the frame its input is held (with a sword drawn, not in
// a swing); while blocking the fighter faces the camera's heading (or its
// lock-on target) and strafes.
//
// It is the fighter's MeleeFighter: the character asks it whether it blocks;
// a blow that gets through stops the swing (the hit reaction).
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "kit/combat/MeleeFighter.h"
#include "kit/input/ThirdPersonInput.h"

namespace kit {

class Character;
class MeleeManager;

class MeleeCombatInput : public ThirdPersonInput, public MeleeFighter, public engine::AnimationEventListener {
    BK_COMPONENT(MeleeCombatInput)
public:
    GenericInput weakAttackInput{"Mouse0", "RB", "RB"};
    GenericInput strongAttackInput{"Alpha1", "RT", "RT", GenericInput::Axis};
    GenericInput blockInput{"Mouse1", "LB", "LB"};
    float assistRange = 3.2f;   // metres: the enemy a swing turns to
    float assistAngle = 75;     // degrees either side of where the fighter goes or faces
    float lungeReach = 1.35f;   // metres: it stops closing in this near
    float lungeStep = 0.9f;     // metres at most per swing

    // MeleeFighter.
    bool IsAttacking() const override { return isAttacking; }
    bool IsBlocking() const override { return isBlocking; }
    void OnHitReaction() override;
    void ThrowShuriken() override {}

    bool isAttacking = false;
    bool isBlocking = false;
    bool inHitReaction() const { return inHitReaction_; }
    // The swing that plays ("Attack1".."Attack3", "StrongAttack"); empty between swings.
    const std::string& currentSwing() const { return swing_; }
    int swingsStarted() const { return swingsStarted_; }

    void onCreate() override;
    void onUpdate() override;
    void onAnimationEvent(const engine::AnimationEventInfo& event) override;
    void onAnimationStateChanged(int layer, std::string_view from, std::string_view to) override;

protected:
    void InputHandle() override;
    bool MeleeAttackConditions() const;
    bool ItemInputLocked() const;
    bool StaminaCondition(float cost) const;
    void WeakAttackInput();
    void StrongAttackInput();
    void BlockingInput();
    void UpdateMeleeAnimations();
    void UpdateFacing() override;
    bool Armed() const;
    MeleeManager* melee() const { return melee_; }

private:
    void StartSwing(bool strong);
    void EndSwing();
    void AssistSwing();
    Character* EnemyInFront() const;

    MeleeManager* melee_ = nullptr;
    std::string swing_;
    bool swingPending_ = false;  // a swing was asked for and has not begun to play
    float pendingFor_ = 0;
    bool queueOpen_ = false, queued_ = false;
    bool inHitReaction_ = false;
    float reactionFor_ = 0;
    int swingsStarted_ = 0;
};

}  // namespace kit
