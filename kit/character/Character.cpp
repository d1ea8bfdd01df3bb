#include "kit/character/Character.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CharacterMover.h"
#include "engine/render/Flash.h"
#include "engine/render/Sparks.h"
#include "engine/runtime/Engine.h"
#include "kit/character/AnimatorRelay.h"
#include "kit/character/BlowEffects.h"
#include "kit/combat/DamageRules.h"
#include "kit/combat/MeleeFighter.h"
#include "kit/combat/MeleeManager.h"
#include "kit/core/AnimatorNames.h"
#include "kit/core/TrailEffect.h"

namespace kit {

namespace {
constexpr float kBlockArcDegrees = 80;
constexpr float kFlashSeconds = 0.15f;
}  // namespace

Character::~Character() = default;

void Character::onCreate() {
    // The kit's parts live here; the figure's animator tells only its own object.
    if (engine::AnimatorParameters* a = animator())
        if (&a->gameObject() != &gameObject() && !a->gameObject().getComponent<AnimatorRelay>())
            a->gameObject().addComponent<AnimatorRelay>();
    engine::Flash* flash = gameObject().getComponent<engine::Flash>();
    if (!flash) flash = &gameObject().addComponent<engine::Flash>();
    flash_ = engine::refOf<engine::Component>(*flash);
    engine::Sparks* sparks = gameObject().getComponent<engine::Sparks>();
    if (!sparks) sparks = &gameObject().addComponent<engine::Sparks>();
    sparks_ = engine::refOf<engine::Component>(*sparks);
}

const engine::Sparks* Character::sparks() const {
    auto s = sparks_.lock();
    return static_cast<const engine::Sparks*>(s.get());
}

void Character::ShowBlow(const Damage& damage, const DamageResult& result) {
    SetHitFlash(result.blocked ? kBlockedFlash : 1);
    if (auto s = sparks_.lock()) {
        const engine::Vec3 feet = position();
        const engine::Vec3 at = ContactPoint(damage, feet, height);
        engine::Vec3 out = at - feet;
        out.y = 0;
        static_cast<engine::Sparks*>(s.get())->burst(SparkKindOf(damage, result), at, out.normalized() + engine::Vec3{0, 0.5f, 0},
                                                     engine::time().time());
    }
}

void Character::SetHitFlash(float amount) {
    hitFlash_ = amount;
    if (auto f = flash_.lock()) static_cast<engine::Flash*>(f.get())->amount = amount;
}

void Character::onShown() { listing_.join(engine::scenes().registry<Character>(), *this); }

void Character::onHidden() { listing_.leave(); }

void Character::onFirstUpdate() { ResetVitals(); }

void Character::ResetVitals() {
    currentHealth = std::max(0.0f, maxHealth);
    currentStamina = std::max(0.0f, maxStamina);
}

engine::AnimatorParameters* Character::animator() const {
    if (auto a = animator_.lock()) return static_cast<engine::AnimatorParameters*>(a.get());
    auto* found = gameObject().getComponentInChildren<engine::AnimatorParameters>();
    if (found) {
        animator_ = engine::refOf<engine::Component>(*found);
        animatorIds_ = anim::AnimatorIds::FoundOn(*found);
    }
    return found;
}

const anim::AnimatorIds& Character::animatorIds() const { return animatorIds_; }

MeleeFighter* Character::fighter() const {
    for (auto& c : gameObject().components())
        if (auto* f = dynamic_cast<MeleeFighter*>(c.get())) return f;
    return nullptr;
}

MeleeManager* Character::meleeManager() const { return gameObject().getComponent<MeleeManager>(); }

engine::Vec3 Character::position() const {
    if (auto* mover = gameObject().getComponent<engine::CharacterMover>()) return mover->position();
    return gameObject().transform().worldPosition();
}

engine::Vec3 Character::forward() const {
    engine::Vec3 f = gameObject().transform().forward();
    f.y = 0;
    return f.normalized();
}

bool Character::FacesPoint(const engine::Vec3& point, float withinDegrees) const {
    engine::Vec3 to = point - position();
    to.y = 0;
    if (to.lengthSquared() < 1e-6f) return true;
    return engine::dot(forward(), to.normalized()) >= std::cos(withinDegrees * 3.14159265f / 180.0f);
}

bool Character::SpendStamina(float amount) {
    if (amount <= 0) return true;
    if (currentStamina < amount) return false;
    currentStamina -= amount;
    sinceSpend_ = 0;
    return true;
}

void Character::DrainStamina(float amount) {
    if (amount <= 0) return;
    currentStamina = std::max(0.0f, currentStamina - amount);
    sinceSpend_ = 0;
}

void Character::RestoreHealth(float amount) {
    if (isDead || amount <= 0) return;
    currentHealth = std::min(maxHealth, currentHealth + amount);
}

void Character::HitStop(float seconds) {
    if (seconds <= 0 || isDead) return;
    hitStopLeft_ = std::max(hitStopLeft_, seconds);
    if (engine::AnimatorParameters* a = animator()) a->setEnabled(false);
}

DamageResult Character::TakeDamage(const Damage& damage, bool hitReaction) {
    DamageResult result;
    if (isDead || !isLive()) return result;
    MeleeFighter* me = fighter();
    MeleeManager* melee = meleeManager();
    if (!damage.ignoreDefense && me && me->IsBlocking() && FacesPoint(damage.senderPosition, kBlockArcDegrees)) {
        // A block with no stamina left gives way.
        result.blocked = SpendStamina(melee ? melee->blockStaminaCost : 0);
    }
    const int rate = result.blocked && melee ? melee->BlockDefenseRate() : 0;
    result.taken = DamageTaken(damage.damageValue, result.blocked, rate);
    currentHealth = std::max(0.0f, currentHealth - static_cast<float>(result.taken));
    result.killed = currentHealth <= 0;
    lastDamage_ = damage;
    lastResult_ = result;
    ++hitsTaken_;
    if (result.blocked) ++blockedHits_;
    sinceHit_ = 0;
    ShowBlow(damage, result);
    if (result.killed) {
        Die();
    } else {
        OnDamaged(damage, result, hitReaction);
    }
    return result;
}

void Character::OnDamaged(const Damage&, const DamageResult& result, bool hitReaction) {
    engine::AnimatorParameters* a = animator();
    if (result.blocked) {
        if (a) a->setTrigger(animatorIds().BlockHit);
        if (MeleeFighter* f = fighter()) f->OnBlockedHit();
    } else if (hitReaction) {
        if (a) a->setTrigger(animatorIds().Hit);
        if (MeleeFighter* f = fighter()) f->OnHitReaction();
    }
}

void Character::Die() {
    if (isDead) return;
    isDead = true;
    currentHealth = 0;
    hitStopLeft_ = 0;
    if (engine::AnimatorParameters* a = animator()) {
        a->setEnabled(true);
        a->setBool(animatorIds().IsDead, true);
        a->setBool(animatorIds().IsBlocking, false);
    }
    if (TrailEffect* trail = pTrailEffect.get()) trail->active = false;
    // The blade's trail goes with its swing: a fallen one leaves no wedge of it in the air.
    gameObject().visit([](engine::GameObject& o) {
        if (auto* trail = o.getComponent<TrailEffect>(); trail && trail->active) trail->Clear();
    });
    OnDeath();
    // Handlers may destroy this object (at the end of the frame) or change the
    // lists; run copies, and hand on the object only while it is there.
    auto bindings = onDead;
    auto handlers = onDeadCode;
    auto meRef = gameObject().ref();
    for (const engine::OpBinding& b : bindings) engine::invoke(b);
    for (auto& h : handlers)
        if (auto o = meRef.lock()) h(*o);
}

void Character::visitBindings(const std::function<void(const engine::OpBinding&)>& visit) const {
    for (const engine::OpBinding& b : onDead) visit(b);
}

void Character::UpdateVitals(float dt) {
    if (hitFlash_ > 0) SetHitFlash(std::max(0.0f, hitFlash_ - dt / kFlashSeconds));
    if (hitStopLeft_ > 0) {
        hitStopLeft_ -= dt;
        if (hitStopLeft_ <= 0) {
            hitStopLeft_ = 0;
            if (engine::AnimatorParameters* a = animator()) a->setEnabled(true);
        }
    }
    if (isDead) return;
    sinceHit_ += dt;
    sinceSpend_ += dt;
    if (sinceHit_ >= healthRecoveryDelay && healthRecovery > 0)
        currentHealth = std::min(maxHealth, currentHealth + healthRecovery * dt);
    // A held block keeps its stamina from coming back; a combo does not.
    const MeleeFighter* f = fighter();
    const bool holding = f && f->IsBlocking();
    if (sinceSpend_ >= staminaRecoveryDelay && !holding && staminaRecovery > 0)
        currentStamina = std::min(maxStamina, currentStamina + staminaRecovery * dt);
}

void Character::onUpdate() { UpdateVitals(engine::time().deltaTime()); }

}  // namespace kit
