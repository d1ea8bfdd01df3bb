#pragma once
// The fighter's combat input: the weak-attack combo, the strong attack, the
// block (and its parry) and the dodge, in front of the movement input it
// extends.
//
// Each frame (InputHandle):
//   1. with the melee attack conditions met (on the floor, not climbing, not
//      flinching, not dead) and the equipment not busy drawing or sheathing:
//      the weak attack, the strong attack, the block and the dodge, then
//      whatever was kept for later if it may run now;
//   2. otherwise the block drops;
//   3. while no swing or dodge plays: the movement input and the melee
//      animations.
//
// One input is kept: a tap (attack, strong attack, block, dodge) while a
// swing, a dodge or a rebound plays is kept, the last one replacing any
// before it, and runs the moment it may: the next swing of the combo at the
// swing's "Chain" (the third swing and the strong attack end the combo: a
// swing kept there starts as they end), a block or a dodge from the swing's
// "HitClose" on (its recovery is cut short), anything once a dodge or a
// rebound is over.
//
// Swings need a sword in hand and the stamina they cost (the melee manager's
// costs; the stamina condition). A weak attack starts the combo, a strong
// attack after the first or second swing finishes it with the cleave. A
// swing turns the fighter to the enemy in front (the lock-on target first)
// and closes in on it by up to `lungeStep`.
//
// The block comes up with a sword in hand when nothing else plays; it stands
// while its input is held, and a tap raises it for its parry window. A blow
// that meets it within `defence.parryWindowSeconds` of its coming up is
// parried (ParryOpen; kit/character/Character.h). While blocking the fighter
// faces the camera's heading (or its lock-on target) and strafes.
//
// The dodge (`dodgeInput`: keyboard "C", the controller's "B", the on-screen
// "Dodge") steps `defence.dodgeDistance` along the stick (backwards with the
// stick at rest) over `defence.dodgeSeconds`, untouchable for its first
// `defence.dodgeInvulnerableSeconds`, for `defence.dodgeStaminaCost`; with a
// sword or without.
//
// It is the fighter's MeleeFighter: the character asks it whether it blocks,
// parries or dodges; a blow that gets through stops the swing (the hit
// reaction) and forgets the kept input; a blow of its own that meets a block
// rebounds (`defence.recoilSeconds`, the animator's "Recoil").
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
    // The fighter's defence, per kind of fighter (the content sets it).
    // Seconds of game time, metres, stamina points.
    struct Defence {
        float parryWindowSeconds = 0.15f;        // 9 frames: the block came up this soon before the blow
        float dodgeSeconds = 0.4f;               // the dodge's step
        float dodgeInvulnerableSeconds = 0.25f;  // its first part: no blow reaches the fighter
        float dodgeDistance = 2.4f;
        float dodgeStaminaCost = 15;
        float recoilSeconds = 0.3f;              // its blow rebounding off a block
    };
    enum class Action { None, Attack, StrongAttack, Block, Dodge };

    GenericInput weakAttackInput{"Mouse0", "RB", "RB"};
    GenericInput strongAttackInput{"Alpha1", "RT", "RT", GenericInput::Axis};
    GenericInput blockInput{"Mouse1", "LB", "LB"};
    GenericInput dodgeInput{"C", "B", "Dodge"};
    Defence defence;
    float assistRange = 3.2f;   // metres: the enemy a swing turns to
    float assistAngle = 75;     // degrees either side of where the fighter goes or faces
    float lungeReach = 1.35f;   // metres: it stops closing in this near
    float lungeStep = 0.9f;     // metres at most per swing

    // MeleeFighter.
    bool IsAttacking() const override { return isAttacking; }
    bool IsBlocking() const override { return isBlocking; }
    bool ParryOpen() const override;
    bool IsDodging() const override { return dodgeLeft_ > 0; }
    float dodgeSecondsLeft() const { return dodgeLeft_; }  // of the dodge under way, 0 when none
    bool IsStaggered() const override { return inHitReaction_ || recoilLeft_ > 0; }
    int SwingsStarted() const override { return swingsStarted_; }
    void OnHitReaction() override;
    void OnBlowBlocked() override;
    void ThrowShuriken() override {}

    bool isAttacking = false;
    bool isBlocking = false;
    bool inHitReaction() const { return inHitReaction_; }
    // The swing that plays ("Attack1".."Attack3", "StrongAttack"); empty between swings.
    const std::string& currentSwing() const { return swing_; }
    int swingsStarted() const { return swingsStarted_; }
    int dodges() const { return dodges_; }
    // The input kept for later (None when nothing is).
    Action kept() const { return kept_; }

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
    void DodgeInput();
    // Runs the kept input if it may run now.
    void RunKept();
    // The block drops and nothing is kept (the conditions do not hold).
    void DropCombatInput();
    void UpdateMeleeAnimations();
    void UpdateFacing() override;
    bool Armed() const;
    // A swing, a dodge, a rebound or a flinch plays: a tap now is kept.
    bool Busy() const;
    MeleeManager* melee() const { return melee_; }

private:
    void Want(Action action);
    bool MayRun(Action action) const;
    void Run(Action action);
    void StartSwing(bool strong);
    void ChainSwing(bool strong);
    void EndSwing();
    void RaiseBlock();
    void StartDodge();
    void AssistSwing();
    Character* EnemyInFront() const;

    MeleeManager* melee_ = nullptr;
    std::string swing_;
    bool swingPending_ = false;  // a swing was asked for and has not begun to play
    float pendingFor_ = 0;
    bool recovering_ = false;    // the swing's blade is done ("HitClose"): a block or dodge may cut it short
    bool chainOpen_ = false;     // the combo's next swing may start ("Chain")
    bool chaining_ = false;      // the next swing was asked for
    Action kept_ = Action::None;
    double raisedAt_ = -1e9;     // game time the block last came up
    float dodgeLeft_ = 0, recoilLeft_ = 0;
    bool inHitReaction_ = false;
    float reactionFor_ = 0;
    int swingsStarted_ = 0, dodges_ = 0;
};

}  // namespace kit
