/*
 * Carries a blow from its arrival to its consequences and keeps the character's vitals between
 * blows. TakeDamage settles the outcome, lowers health, records and shows the blow, then hands
 * over to Die or to OnDamaged, which passes the reaction to the animator and the MeleeFighter.
 * OnBlowAnswered handles the dealer's end of a blow that was parried or blocked. The timers set
 * along the way, for the flash, the hit-stop and the two recovery delays, are all advanced in
 * UpdateVitals, which the character's own update calls.
 */
#include "kit/character/Character.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/HumanoidRig.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Flash.h"
#include "engine/render/Sparks.h"
#include "engine/runtime/Engine.h"
#include "kit/character/AnimatorRelay.h"
#include "kit/character/BlowEffects.h"
#include "kit/combat/DamageRules.h"
#include "kit/combat/FightLog.h"
#include "kit/combat/MeleeFighter.h"
#include "kit/combat/MeleeManager.h"
#include "kit/combat/MeleeWeapon.h"
#include "kit/core/AnimatorNames.h"
#include "kit/core/KitLayers.h"
#include "kit/core/TrailEffect.h"

namespace kit {

namespace {
// Measured to either side of the facing direction, so the guarded arc spans 160 degrees in all.
constexpr float kBlockArcDegrees = 80;
constexpr float kFlashSeconds = 0.15f;
constexpr float kMovingSpeed = 0.2f;  // metres per second across: below it a character stands
constexpr float kParriedFlash = 0.5f;  // half a hit's flash: told apart from a blow that landed

Faction Other(Faction f) { return f == Faction::Fighter ? Faction::Guard : Faction::Fighter; }

// The side a blow came from: its dealer's, or, from nobody's hand (a thrown
// blade), the side its target fights.
Faction SideOf(const Damage& damage, Faction target) {
    // A sender that is gone, or one without a side, falls through to the opposite of the target's:
    // a blade thrown at a Guard counts as the Fighter's.
    if (auto sender = damage.sender.lock())
        if (auto side = FactionOf(*sender)) return *side;
    return Other(target);
}
}  // namespace

const char* FightStateName(FightState state) {
    switch (state) {
        case FightState::Idle: return "idle";
        case FightState::Move: return "move";
        case FightState::Attack: return "attack";
        case FightState::Block: return "block";
        case FightState::Dodge: return "dodge";
        case FightState::Stagger: return "stagger";
        case FightState::Dead: return "dead";
    }
    return "?";
}

Character::~Character() = default;

void Character::onCreate() {
    // The kit's parts live here; the figure's animator tells only its own object.
    if (engine::AnimatorParameters* a = animator())
        if (&a->gameObject() != &gameObject() && !a->gameObject().getComponent<AnimatorRelay>())
            a->gameObject().addComponent<AnimatorRelay>();
    // A Flash or Sparks already on the object is kept as it is. Both are held by reference and
    // locked at each use, so the effect is simply skipped if the component is gone.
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
    // A parry's clash glints on the blade that met it (GlintWeapon), not on the body.
    if (!result.parried) SetHitFlash(result.blocked ? kBlockedFlash : 1);
    if (auto s = sparks_.lock()) {
        const engine::Vec3 feet = position();
        const engine::Vec3 at = ContactPoint(damage, feet, height);
        engine::Vec3 out = at - feet;
        out.y = 0;
        // The 0.5 added to a level direction of length 1 tilts the burst about 27 degrees upward.
        static_cast<engine::Sparks*>(s.get())->burst(SparkKindOf(damage, result), at, out.normalized() + engine::Vec3{0, 0.5f, 0},
                                                     engine::time().time());
    }
}

// Writes the stored amount and the component's together. UpdateVitals fades from the stored one,
// so an amount set on the Flash alone would be overwritten by the next fade step.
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

// Searches the children only when the cached reference no longer locks. The parameter ids are
// looked up in the same step, so code that uses animatorIds() calls this first.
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

MeleeFighter* Character::fighter() const { return gameObject().getComponent<MeleeFighter>(); }

MeleeManager* Character::meleeManager() const { return gameObject().getComponent<MeleeManager>(); }

engine::Vec3 Character::position() const {
    if (auto* mover = gameObject().getComponent<engine::CharacterMover>()) return mover->position();
    return gameObject().transform().worldPosition();
}

float Character::HeadHeight() const {
    auto head = head_.lock();
    // The cached head is looked up again when it is gone or marked destroyed, as after a change of
    // figure.
    if (!head || head->isDestroyed()) {
        engine::GameObject* found = gameObject().findDescendant(engine::rig::Head);
        if (!found) return height;
        head_ = found->ref();
        head = head_.lock();
    }
    return head->transform().worldPosition().y - position().y;
}

engine::Vec3 Character::forward() const {
    engine::Vec3 f = gameObject().transform().forward();
    f.y = 0;
    return f.normalized();
}

// Compares cosines on the ground plane: a larger dot product means a smaller angle, so 80 degrees
// asks for at least about 0.17. Height differences are ignored, and a point within a millimetre
// across counts as faced because it gives no direction.
bool Character::FacesPoint(const engine::Vec3& point, float withinDegrees) const {
    engine::Vec3 to = point - position();
    to.y = 0;
    if (to.lengthSquared() < 1e-6f) return true;
    return engine::dot(forward(), to.normalized()) >= std::cos(withinDegrees * 3.14159265f / 180.0f);
}

// The order of the tests is the priority: a character that blocks while walking reads as Block,
// and one staggered in mid-attack as Stagger. Without a mover the speed stays 0 and the result is
// Idle.
FightState Character::fightState() const {
    if (isDead) return FightState::Dead;
    if (const MeleeFighter* f = fighter()) {
        if (f->IsStaggered()) return FightState::Stagger;
        if (f->IsDodging()) return FightState::Dodge;
        if (f->IsAttacking()) return FightState::Attack;
        if (f->IsBlocking()) return FightState::Block;
    }
    engine::Vec3 v{};
    if (auto* mover = gameObject().getComponent<engine::CharacterMover>()) v = mover->velocity();
    v.y = 0;
    return v.length() > kMovingSpeed ? FightState::Move : FightState::Idle;
}

// All or nothing: a cost of 20 with 15 left takes nothing and returns false. A cost of 0 or less
// succeeds without restarting the recovery delay.
bool Character::SpendStamina(float amount) {
    if (amount <= 0) return true;
    if (currentStamina < amount) return false;
    currentStamina -= amount;
    sinceSpend_ = 0;
    return true;
}

// Restarts the recovery delay even when stamina is already 0, so a continuous drain holds recovery
// off until it ends.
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
    // The dead are held too: the killing blow's pause, then the fall.
    if (seconds <= 0) return;
    // Pauses overlap rather than add up: 0.06 s asked for while 0.15 s is left keeps 0.15 s.
    // UpdateVitals enables the animator again when the time runs out.
    hitStopLeft_ = std::max(hitStopLeft_, seconds);
    if (engine::AnimatorParameters* a = animator()) a->setEnabled(false);
}

void Character::SetInvulnerable(float seconds) {
    // A new call replaces the window, even a longer one still running; 0 or less leaves none.
    invulnerableFrom_ = engine::time().time();
    invulnerableUntil_ = invulnerableFrom_ + std::max(0.0f, seconds);
}

bool Character::invulnerable() const {
    // From the frame after it began (a blow already under way this frame was
    // faster) to `seconds` after; a hair of tolerance for the frames' sums.
    const double now = engine::time().time();
    // A window of 0.3 s begun at time 10 lets a blow at 10 itself through and stops later ones up
    // to 10.3.
    return now > invulnerableFrom_ + 1e-6 && now <= invulnerableUntil_ + 1e-6;
}

bool Character::OpenToRiposte() const {
    const MeleeFighter* f = fighter();
    return !isDead && f && f->OpenToRiposte();
}

void Character::OnBlowAnswered(const DamageResult& result) {
    MeleeFighter* f = fighter();
    if (!f || isDead) return;
    if (result.parried) {
        // Its blade flashes where it met the parry, and the whole of it with the shock.
        GlintWeapon();
        SetHitFlash(kParriedFlash);
        f->OnParried();
        RecordStagger(nullptr);
    } else if (result.blocked) {
        f->OnBlowBlocked();
    }
}

void Character::GlintWeapon() {
    if (MeleeManager* melee = meleeManager())
        if (MeleeWeapon* weapon = melee->CurrentRightWeapon()) weapon->Glint(1);
}

// With a cause, the stagger is credited to the side the blow came from and names its sender.
// Without one, as for an attacker whose blow was parried, it goes to the opposite side and the
// actor stays unset.
void Character::RecordStagger(const Damage* cause) {
    FightEvent e;
    e.kind = FightEvent::Kind::Stagger;
    e.by = cause ? SideOf(*cause, faction) : Other(faction);
    if (cause) e.actor = cause->sender;
    e.target = gameObject().ref();
    e.at = position();
    FightLog::Current().Record(e);
}

// Settles one blow and returns what it did; a dead or non-live character returns an untouched
// result and nothing is recorded. The chain below stops at its first match, so a blow is at most
// one of dodged, parried or blocked.
DamageResult Character::TakeDamage(const Damage& damage, bool hitReaction) {
    DamageResult result;
    if (isDead || !isLive()) return result;
    MeleeFighter* me = fighter();
    MeleeManager* melee = meleeManager();
    const bool facing = FacesPoint(damage.senderPosition, kBlockArcDegrees);
    // A sender that has since gone also counts as no hand, so its blow can be blocked but not
    // parried.
    const bool fromHand = !damage.sender.expired();
    if (invulnerable()) {
        result.dodged = true;
    } else if (!damage.ignoreDefense && fromHand && facing && me && me->ParryOpen()) {
        // ignoreDefense rules out both parry and block, while unblockable rules out only the
        // block; neither gets past a dodge. Stamina is spent only in the block's branch, so a
        // parry costs none.
        result.parried = true;
    } else if (!damage.ignoreDefense && !damage.unblockable && facing && me && me->IsBlocking()) {
        // A block with no stamina left gives way.
        result.blocked = SpendStamina(melee ? melee->blockStaminaCost : 0);
    }
    if (!result.dodged && !result.parried) {
        const int rate = result.blocked && melee ? melee->BlockDefenseRate() : 0;
        result.taken = DamageTaken(damage.damageValue, result.blocked, rate);
        result.riposte = damage.riposte && result.landed();
    }
    // Goes by the damage, not the result: the fighter is told of a riposte even when it was dodged
    // or blocked.
    if (damage.riposte && me) me->OnRiposteTaken();
    currentHealth = std::max(0.0f, currentHealth - static_cast<float>(result.taken));
    result.killed = currentHealth <= 0;
    lastDamage_ = damage;
    lastResult_ = result;

    FightEvent e;
    e.by = SideOf(damage, faction);
    e.actor = damage.sender;
    e.target = gameObject().ref();
    e.at = damage.hitPoint;
    // The outcome is recorded first, then Riposte if it was one, then Kill, the later two reusing
    // this event's sides, actor and point.
    e.kind = result.dodged    ? FightEvent::Kind::Dodged
             : result.parried ? FightEvent::Kind::Parried
             : result.blocked ? FightEvent::Kind::Blocked
                              : FightEvent::Kind::Landed;
    FightLog& log = FightLog::Current();
    auto meRef = gameObject().ref();
    log.Record(e);
    if (result.riposte) {
        e.kind = FightEvent::Kind::Riposte;
        log.Record(e);
    }
    // The reference was taken before recording. If the object went away meanwhile, its members
    // must not be touched, and only the local result is still good to return.
    if (meRef.expired()) return result;
    if (result.dodged) {
        ++dodgedHits_;
        return result;
    }
    if (result.parried) GlintWeapon();  // the clash, on the blade that met it
    ++hitsTaken_;
    if (result.blocked) ++blockedHits_;
    // A blocked blow restarts the health recovery delay; a parried one does not.
    if (result.parried) ++parriedHits_;
    else sinceHit_ = 0;
    // Shown before Die, whose handlers may destroy the object.
    ShowBlow(damage, result);
    if (result.killed) {
        e.kind = FightEvent::Kind::Kill;
        log.Record(e);
        Die();
    } else {
        OnDamaged(damage, result, hitReaction);
    }
    return result;
}

// A block or parry plays its recoil whatever hitReaction says. Only a flinch from a blow that got
// through is logged as a stagger.
void Character::OnDamaged(const Damage& damage, const DamageResult& result, bool hitReaction) {
    engine::AnimatorParameters* a = animator();
    if (result.blocked || result.parried) {
        if (a) a->setTrigger(animatorIds().BlockHit);
        if (MeleeFighter* f = fighter()) f->OnBlockedHit();
    } else if (hitReaction) {
        if (a) a->setTrigger(animatorIds().Hit);
        if (MeleeFighter* f = fighter()) f->OnHitReaction();
        RecordStagger(&damage);
    }
}

void Character::Die() {
    if (isDead) return;
    // Set before anything else runs, so a call to Die from a handler below returns at once and the
    // death event does not repeat.
    isDead = true;
    currentHealth = 0;
    // Ends any earlier pause and wakes the animator so it can take up the death. A HitStop that
    // comes after this starts a fresh pause.
    hitStopLeft_ = 0;
    if (engine::AnimatorParameters* a = animator()) {
        a->setEnabled(true);
        a->setBool(animatorIds().IsDead, true);
        a->setBool(animatorIds().IsBlocking, false);
    }
    // Switched off before the visit below, which clears only trails still active and so passes
    // this one over.
    if (TrailEffect* trail = pTrailEffect.get()) trail->active = false;
    // The blade's trail goes with its swing: a fallen one leaves no wedge of it in the air.
    gameObject().visit([](engine::GameObject& o) {
        if (auto* trail = o.getComponent<TrailEffect>(); trail && trail->active) trail->Clear();
    });
    // It lies out of everybody's way (and the camera's), and what it held
    // falls from its hand; nothing stands where it fell.
    if (auto* mover = gameObject().getComponent<engine::CharacterMover>()) mover->layer = LayerIndex(layer::Corpse);
    if (MeleeManager* melee = meleeManager())
        if (MeleeWeapon* weapon = melee->CurrentRightWeapon()) {
            // The weapon's pointer is taken before the hand is emptied, because afterwards the
            // manager no longer gives it.
            melee->SetRightWeapon(nullptr);
            weapon->Drop();
        }
    OnDeath();
    // Handlers may destroy this object (at the end of the frame) or change the
    // lists; run copies, and hand on the object only while it is there.
    auto bindings = onDead;
    auto handlers = onDeadCode;
    auto meRef = gameObject().ref();
    for (const engine::OpBinding& b : bindings) engine::invoke(b);
    // The object is locked anew for each handler, so once it is gone the remaining ones are
    // skipped.
    for (auto& h : handlers)
        if (auto o = meRef.lock()) h(*o);
}

void Character::visitBindings(const std::function<void(const engine::OpBinding&)>& visit) const {
    for (const engine::OpBinding& b : onDead) visit(b);
}

void Character::UpdateVitals(float dt) {
    // A full flash lasts 0.15 s of game time: a step of 0.03 s takes off 0.2. A blocked blow's 0.3
    // is gone in 0.045 s.
    if (hitFlash_ > 0) SetHitFlash(std::max(0.0f, hitFlash_ - dt / kFlashSeconds));
    if (hitStopLeft_ > 0) {
        // Real frames: a slow-motion finish does not stretch the pause.
        hitStopLeft_ -= engine::time().unscaledDeltaTime();
        if (hitStopLeft_ <= 0) {
            hitStopLeft_ = 0;
            if (engine::AnimatorParameters* a = animator()) a->setEnabled(true);
        }
    }
    // The fade and the hit-stop above also run for the dead, or a killing blow's pause would not
    // end; recovery is for the living.
    if (isDead) return;
    sinceHit_ += dt;
    sinceSpend_ += dt;
    // The time since the last hit starts at 1e9, so recovery need not wait before the first blow.
    if (sinceHit_ >= healthRecoveryDelay && healthRecovery > 0)
        currentHealth = std::min(maxHealth, currentHealth + healthRecovery * dt);
    // A held block lets stamina come back only slowly; a combo does not stop it.
    const MeleeFighter* f = fighter();
    // With the default settings a held block recovers 20 * 0.35 = 7 points per second.
    const float rate = f && f->IsBlocking() ? staminaRecovery * blockingStaminaRecovery : staminaRecovery;
    if (sinceSpend_ >= staminaRecoveryDelay && rate > 0)
        currentStamina = std::min(maxStamina, currentStamina + rate * dt);
}

void Character::onUpdate() { UpdateVitals(engine::time().deltaTime()); }

}  // namespace kit
