/*
 * Turns taps into swings, blocks and dodges and tracks each until it ends. A tap goes through
 * Want, which runs it, keeps it or drops it as MayRun and Busy decide; RunKept tries the kept one
 * again while the melee conditions hold. Timers in onUpdate end dodges and rebounds, while the
 * animator's callbacks report when a swing begins, may chain, recovers and ends. EndSwing is the
 * common way out of a swing, so that its flags, the attack window and the animator's triggers are
 * reset together.
 */
#include "kit/input/MeleeCombatInput.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/combat/MeleeManager.h"
#include "kit/combat/MeleeWeapon.h"
#include "kit/core/AnimatorNames.h"
#include "kit/items/ItemManager.h"
#include "kit/lockon/LockOn.h"

namespace kit {

namespace {
// A swing asked for that has not begun to play by then never will (the
// animator would not take it): the fighter is free again.
constexpr float kSwingStartTimeout = 0.3f;
// A hit reaction that never reports its end lets go after this long.
constexpr float kReactionTimeout = 1.0f;
// The frames' sums of game time are not exact.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void MeleeCombatInput::onCreate() {
    ThirdPersonInput::onCreate();
    melee_ = gameObject().getComponent<MeleeManager>();
    if (!melee_) engine::logWarning("MeleeCombatInput: " + gameObject().path() + " has no MeleeManager");
}

bool MeleeCombatInput::Armed() const {
    MeleeWeapon* w = melee_ ? melee_->CurrentRightWeapon() : nullptr;
    return w && w->meleeType != MeleeWeapon::MeleeType::OnlyDefense;
}

bool MeleeCombatInput::MeleeAttackConditions() const {
    return cc_ && melee_ && !cc_->isDead && cc_->isGrounded() && !cc_->isClimbing() && !inHitReaction_;
}

bool MeleeCombatInput::ItemInputLocked() const {
    ItemManager* items = itemManager();
    return items && items->inputLocked();
}

bool MeleeCombatInput::StaminaCondition(float cost) const { return cc_ && cc_->currentStamina >= cost; }

bool MeleeCombatInput::Busy() const {
    return isAttacking || swingPending_ || dodgeLeft_ > 0 || recoilLeft_ > 0 || inHitReaction_;
}

bool MeleeCombatInput::ParryOpen() const {
    if (!isBlocking) return false;
    const double since = engine::time().time() - raisedAt_;
    // The lower bound is strict, so a blow at the very game time the block came up is not parried.
    // With a window of 0.15, blows 0.1 and 0.15 seconds after the rise are parried, one after 0.2
    // seconds is not.
    return since > kTimeTolerance && since <= defence.parryWindowSeconds + kTimeTolerance;
}

void MeleeCombatInput::onUpdate() {
    if (cc_) {
        const float dt = engine::time().deltaTime();
        // The timers run before the base update, so an action that ends this frame can give way to
        // the kept input in the same frame's InputHandle.
        if (swingPending_ && (pendingFor_ += dt) > kSwingStartTimeout) EndSwing();
        if (inHitReaction_ && (reactionFor_ += dt) > kReactionTimeout) inHitReaction_ = false;
        if (dodgeLeft_ > 0) dodgeLeft_ = std::max(0.0f, dodgeLeft_ - dt);
        if (recoilLeft_ > 0) recoilLeft_ = std::max(0.0f, recoilLeft_ - dt);
        // For a dead fighter the base update returns before InputHandle, so nothing there would
        // drop the block, the kept input or the swing.
        if (cc_->isDead) {
            isBlocking = false;
            kept_ = Action::None;
            if (isAttacking || swingPending_) EndSwing();
        }
    }
    ThirdPersonInput::onUpdate();
    if (!cc_) return;
    // Set last, so a swing or dodge begun by this frame's input locks movement at once.
    cc_->SetMovementLocked(isAttacking || inHitReaction_ || recoilLeft_ > 0 || dodgeLeft_ > 0);
}

void MeleeCombatInput::InputHandle() {
    if (!cc_) return;
    if (MeleeAttackConditions() && !ItemInputLocked()) {
        WeakAttackInput();
        StrongAttackInput();
        BlockingInput();
        DodgeInput();
        RunKept();
    } else {
        DropCombatInput();
    }
    // Tested after the combat input: a swing or dodge begun just above already keeps this frame's
    // movement, jump and weapon button from being read.
    if (!isAttacking && dodgeLeft_ <= 0) {
        BaseInputHandle();
        UpdateMeleeAnimations();
    }
}

void MeleeCombatInput::DropCombatInput() {
    isBlocking = false;
    kept_ = Action::None;
}

void MeleeCombatInput::WeakAttackInput() {
    if (weakAttackInput.GetButtonDown() && Armed()) Want(Action::Attack);
}

void MeleeCombatInput::StrongAttackInput() {
    if (strongAttackInput.GetButtonDown() && Armed()) Want(Action::StrongAttack);
}

void MeleeCombatInput::BlockingInput() {
    if (blockInput.GetButtonDown() && Armed()) Want(Action::Block);
    // Up while held, or for its parry window after a tap; it rises again as
    // a swing or a dodge it was held through ends.
    const bool tapped = engine::time().time() - raisedAt_ <= defence.parryWindowSeconds + kTimeTolerance;
    const bool up = (blockInput.GetButton() || (isBlocking && tapped)) && Armed() && !Busy() && cc_->currentStamina > 0;
    // Stamped on the rise only; a fresh stamp on each held frame would keep the parry window from
    // running out.
    if (up && !isBlocking) raisedAt_ = engine::time().time();
    isBlocking = up;
}

void MeleeCombatInput::DodgeInput() {
    if (dodgeInput.GetButtonDown()) Want(Action::Dodge);
}

// With enough stamina, a weak attack and a dodge pressed in the same frame start the swing first,
// which makes the fighter busy, and the dodge is kept.
void MeleeCombatInput::Want(Action action) {
    if (MayRun(action)) {
        kept_ = Action::None;
        Run(action);
    } else if (Busy()) {
        kept_ = action;
    }
}

bool MeleeCombatInput::MayRun(Action action) const {
    // swingPending_ and chaining_ cover the gap between asking the animator for a swing and its
    // state change, so a second request cannot overlap the first.
    if (!cc_ || cc_->isDead || swingPending_ || chaining_ || inHitReaction_ || recoilLeft_ > 0 || dodgeLeft_ > 0)
        return false;
    if (!isAttacking) return true;
    switch (action) {
        case Action::Block:
        case Action::Dodge: return recovering_;
        case Action::Attack:
            return chainOpen_ && (swing_ == anim::StateAttack1 || swing_ == anim::StateAttack2);
        case Action::StrongAttack:
            return chainOpen_ && (swing_ == anim::StateAttack1 || swing_ == anim::StateAttack2);
        case Action::None: return false;
    }
    return false;
}

void MeleeCombatInput::RunKept() {
    if (kept_ == Action::None || !MayRun(kept_)) return;
    const Action action = kept_;
    // Cleared before it runs, so an action that Run refuses, for want of stamina or because the
    // sword was put away meanwhile, is lost rather than tried again every frame.
    kept_ = Action::None;
    Run(action);
}

void MeleeCombatInput::Run(Action action) {
    switch (action) {
        case Action::Attack:
        case Action::StrongAttack: {
            const bool strong = action == Action::StrongAttack;
            if (!Armed()) return;
            if (isAttacking) ChainSwing(strong);
            else StartSwing(strong);
            return;
        }
        case Action::Block:
            if (isAttacking) EndSwing();
            RaiseBlock();
            return;
        case Action::Dodge:
            StartDodge();
            return;
        case Action::None: return;
    }
}

void MeleeCombatInput::RaiseBlock() {
    if (!Armed() || cc_->currentStamina <= 0) return;
    isBlocking = true;
    raisedAt_ = engine::time().time();
}

void MeleeCombatInput::StartDodge() {
    if (!StaminaCondition(defence.dodgeStaminaCost)) return;
    engine::Vec3 way = cc_->MoveDirection();
    if (way.length() < 0.2f) way = -cc_->forward();
    if (way.lengthSquared() < 1e-6f) return;
    cc_->SpendStamina(defence.dodgeStaminaCost);
    // Comes after the stamina and direction checks, so a refused dodge leaves the swing playing.
    if (isAttacking) EndSwing();
    isBlocking = false;
    dodgeLeft_ = defence.dodgeSeconds;
    ++dodges_;
    cc_->SetInvulnerable(defence.dodgeInvulnerableSeconds);
    cc_->Dodge(way, defence.dodgeDistance, defence.dodgeSeconds);
    if (auto* a = cc_->animator()) {
        // UpdateMeleeAnimations is skipped while a dodge plays, so the animator's block flag has
        // to be lowered here.
        a->setBool(cc_->animatorIds().IsBlocking, false);
        a->setTrigger(cc_->animatorIds().Dodge);
    }
}

void MeleeCombatInput::UpdateMeleeAnimations() {
    engine::AnimatorParameters* a = cc_->animator();
    if (!a) return;
    a->setBool(cc_->animatorIds().IsBlocking, isBlocking);
    a->setBool(cc_->animatorIds().IsArmed, Armed());
    MeleeWeapon* w = melee_ ? melee_->CurrentRightWeapon() : nullptr;
    a->setFloat(cc_->animatorIds().AttackSpeed, w ? w->attackSpeed : 1);
}

void MeleeCombatInput::UpdateFacing() {
    ThirdPersonInput::UpdateFacing();
    // The base call has just set or cleared the lock-on facing, so the camera's heading is only
    // the fallback for a block without a target.
    if (!cc_->isStrafing() && isBlocking) cc_->SetStrafeFacing(cc_->CameraForward());
}

void MeleeCombatInput::StartSwing(bool strong) {
    const float cost = strong ? melee_->strongAttackStaminaCost : melee_->weakAttackStaminaCost;
    if (!StaminaCondition(cost) || !cc_->SpendStamina(cost)) return;
    if (auto* a = cc_->animator()) {
        a->setBool(cc_->animatorIds().IsBlocking, false);
        a->setBool(cc_->animatorIds().IsSwinging, true);
        a->setTrigger(strong ? cc_->animatorIds().StrongAttack : cc_->animatorIds().Attack);
    }
    isBlocking = false;
    isAttacking = true;
    // isAttacking is already up although the animator has not taken the trigger yet. This flag
    // marks that gap, which ends with the state change or, failing that, with kSwingStartTimeout.
    swingPending_ = true;
    pendingFor_ = 0;
    recovering_ = chainOpen_ = chaining_ = false;
    melee_->strongSwing = strong;
    ++swingsStarted_;
    AssistSwing();
}

void MeleeCombatInput::ChainSwing(bool strong) {
    const float cost = strong ? melee_->strongAttackStaminaCost : melee_->weakAttackStaminaCost;
    if (!cc_->SpendStamina(cost)) return;
    if (auto* a = cc_->animator()) a->setTrigger(strong ? cc_->animatorIds().StrongAttack : cc_->animatorIds().Attack);
    // The earlier swing is still playing, so the count, strongSwing and the turn to the enemy wait
    // for onAnimationStateChanged.
    chaining_ = true;
}

void MeleeCombatInput::EndSwing() {
    // With the name empty, late events of the ended swing no longer match in onAnimationEvent.
    swing_.clear();
    isAttacking = false;
    swingPending_ = false;
    recovering_ = chainOpen_ = chaining_ = false;
    if (melee_) {
        melee_->CloseAttackWindow();
        melee_->strongSwing = false;
    }
    if (cc_)
        if (auto* a = cc_->animator()) {
            // A trigger the animator has not used yet could otherwise start a swing after this one
            // was called off.
            a->resetTrigger(cc_->animatorIds().Attack);
            a->resetTrigger(cc_->animatorIds().StrongAttack);
            a->setBool(cc_->animatorIds().IsSwinging, false);
        }
}

void MeleeCombatInput::OnHitReaction() {
    if (isAttacking || swingPending_) EndSwing();
    isBlocking = false;
    kept_ = Action::None;
    // Raised without waiting for the animator, so input is refused at once; entering the
    // reaction's state restarts the timer.
    inHitReaction_ = true;
    reactionFor_ = 0;
}

void MeleeCombatInput::OnBlowBlocked() {
    if (isAttacking || swingPending_) EndSwing();
    isBlocking = false;
    // Unlike OnHitReaction, this leaves kept_ alone, so a tap made during the swing can still run
    // after the rebound.
    recoilLeft_ = defence.recoilSeconds;
    if (cc_)
        if (auto* a = cc_->animator()) a->setTrigger(cc_->animatorIds().Recoil);
}

void MeleeCombatInput::onAnimationStateChanged(int layer, std::string_view from, std::string_view to) {
    if (layer != 0) return;
    const bool toSwing = anim::IsAttackState(to);
    if (toSwing) {
        const bool chained = anim::IsAttackState(from);
        swing_ = std::string(to);
        isAttacking = true;
        swingPending_ = false;
        recovering_ = chainOpen_ = chaining_ = false;
        if (melee_) {
            // The swing before may be cut off ahead of its own "HitClose", so its window is closed
            // here before the new one opens.
            melee_->CloseAttackWindow();
            melee_->strongSwing = to == anim::StateStrongAttack;
        }
        // StartSwing has already counted and aimed a combo's first swing. Attack1, Attack2,
        // StrongAttack thus counts one there and two here.
        if (chained) {
            ++swingsStarted_;
            AssistSwing();
        }
    } else if (anim::IsAttackState(from) && !swingPending_) {
        EndSwing();
    }
    if (to == anim::StateHitReaction) {
        inHitReaction_ = true;
        reactionFor_ = 0;
    } else if (from == anim::StateHitReaction) {
        inHitReaction_ = false;
    }
}

void MeleeCombatInput::onAnimationEvent(const engine::AnimationEventInfo& e) {
    if (!melee_ || e.layer != 0 || !isAttacking || e.state != swing_) {
        // Events of a state other than the current swing are ignored, but a close that arrives
        // between swings is still honoured.
        if (melee_ && e.name == anim::EventHitClose && swing_.empty()) melee_->CloseAttackWindow();
        return;
    }
    if (e.name == anim::EventHitOpen) {
        melee_->OpenAttackWindow();
    } else if (e.name == anim::EventHitClose) {
        melee_->CloseAttackWindow();
        recovering_ = true;
    } else if (e.name == anim::EventChain) {
        chainOpen_ = true;
    }
}

Character* MeleeCombatInput::EnemyInFront() const {
    // A living lock-on target is taken whatever its distance or angle; the range and cone below
    // apply only without one.
    if (LockOn* lock = lockOn())
        if (Character* t = lock->currentTarget(); t && !t->isDead) return t;
    engine::Vec3 look = cc_->MoveDirection();
    if (look.length() < 0.3f) look = cc_->forward();
    look.y = 0;
    look = look.normalized();
    Character* best = nullptr;
    float bestDistance = assistRange;
    const float cosLimit = std::cos(assistAngle * 3.14159265f / 180.0f);
    for (Character* c : engine::scenes().live<Character>()) {
        if (c == cc_ || c->isDead || c->faction == cc_->faction) continue;
        engine::Vec3 to = c->position() - cc_->position();
        to.y = 0;
        const float d = to.length();
        // bestDistance starts as the range limit and shrinks to the nearest enemy found. With 75
        // degrees the cosine limit is about 0.26: an enemy 2 m ahead and 1 m aside scores 0.89 and
        // passes, one 0.5 m ahead and 2.5 m aside scores 0.2 and fails. An enemy almost on the
        // same spot skips the angle test, which would divide by nearly zero.
        if (d > bestDistance || (d > 1e-3f && engine::dot(to / d, look) < cosLimit)) continue;
        best = c;
        bestDistance = d;
    }
    return best;
}

void MeleeCombatInput::AssistSwing() {
    if (Character* target = EnemyInFront()) cc_->AssistAttack(target->position(), lungeReach, lungeStep);
}

}  // namespace kit
