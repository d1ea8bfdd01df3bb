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

void MeleeCombatInput::onUpdate() {
    ThirdPersonInput::onUpdate();
    if (!cc_) return;
    const float dt = engine::time().deltaTime();
    if (swingPending_ && (pendingFor_ += dt) > kSwingStartTimeout) EndSwing();
    if (inHitReaction_ && (reactionFor_ += dt) > kReactionTimeout) inHitReaction_ = false;
    if (cc_->isDead) {
        isBlocking = false;
        if (isAttacking) EndSwing();
    }
    cc_->SetMovementLocked(isAttacking || inHitReaction_);
}

void MeleeCombatInput::InputHandle() {
    if (!cc_) return;
    if (MeleeAttackConditions() && !ItemInputLocked()) {
        WeakAttackInput();
        StrongAttackInput();
        BlockingInput();
    } else {
        isBlocking = false;
    }
    if (!isAttacking) {
        BaseInputHandle();
        UpdateMeleeAnimations();
    }
}

void MeleeCombatInput::WeakAttackInput() {
    if (!weakAttackInput.GetButtonDown() || !Armed()) return;
    if (!isAttacking) {
        StartSwing(false);
        return;
    }
    // The combo: the third swing ends it, and a strong attack is its own end.
    if (!queueOpen_ || queued_ || swing_ == anim::StateAttack3 || swing_ == anim::StateStrongAttack) return;
    if (!cc_->SpendStamina(melee_->weakAttackStaminaCost)) return;
    if (auto* a = cc_->animator()) a->setTrigger(cc_->animatorIds().Attack);
    queued_ = true;
}

void MeleeCombatInput::StrongAttackInput() {
    if (!strongAttackInput.GetButtonDown() || !Armed()) return;
    if (!isAttacking) {
        StartSwing(true);
        return;
    }
    if (!queueOpen_ || queued_ || swing_ == anim::StateStrongAttack) return;
    if (!cc_->SpendStamina(melee_->strongAttackStaminaCost)) return;
    if (auto* a = cc_->animator()) a->setTrigger(cc_->animatorIds().StrongAttack);
    queued_ = true;
}

void MeleeCombatInput::BlockingInput() {
    isBlocking = blockInput.GetButton() && Armed() && !isAttacking && cc_->currentStamina > 0;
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
    if (!cc_->isStrafing() && isBlocking) cc_->SetStrafeFacing(cc_->CameraForward());
}

void MeleeCombatInput::StartSwing(bool strong) {
    const float cost = strong ? melee_->strongAttackStaminaCost : melee_->weakAttackStaminaCost;
    if (!StaminaCondition(cost) || !cc_->SpendStamina(cost)) return;
    if (auto* a = cc_->animator()) {
        a->setBool(cc_->animatorIds().IsBlocking, false);
        a->setTrigger(strong ? cc_->animatorIds().StrongAttack : cc_->animatorIds().Attack);
    }
    isBlocking = false;
    isAttacking = true;
    swingPending_ = true;
    pendingFor_ = 0;
    queueOpen_ = queued_ = false;
    melee_->strongSwing = strong;
    ++swingsStarted_;
    AssistSwing();
}

void MeleeCombatInput::EndSwing() {
    swing_.clear();
    isAttacking = false;
    swingPending_ = false;
    queueOpen_ = queued_ = false;
    if (melee_) {
        melee_->CloseAttackWindow();
        melee_->strongSwing = false;
    }
    if (cc_)
        if (auto* a = cc_->animator()) {
            a->resetTrigger(cc_->animatorIds().Attack);
            a->resetTrigger(cc_->animatorIds().StrongAttack);
        }
}

void MeleeCombatInput::OnHitReaction() {
    if (isAttacking) EndSwing();
    isBlocking = false;
    inHitReaction_ = true;
    reactionFor_ = 0;
}

void MeleeCombatInput::onAnimationStateChanged(int layer, std::string_view from, std::string_view to) {
    if (layer != 0) return;
    const bool toSwing = anim::IsAttackState(to);
    if (toSwing) {
        const bool chained = anim::IsAttackState(from);
        swing_ = std::string(to);
        isAttacking = true;
        swingPending_ = false;
        queueOpen_ = queued_ = false;
        if (melee_) {
            melee_->CloseAttackWindow();
            melee_->strongSwing = to == anim::StateStrongAttack;
        }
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
    if (!melee_) return;
    if (e.name == anim::EventHitOpen) {
        if (isAttacking && e.layer == 0 && e.state == swing_) {
            melee_->OpenAttackWindow();
            queueOpen_ = true;
        }
    } else if (e.name == anim::EventHitClose) {
        if (e.state == swing_ || swing_.empty()) melee_->CloseAttackWindow();
    }
}

Character* MeleeCombatInput::EnemyInFront() const {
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
