#pragma once
// The base of every fighting character, the fighter and each guard: health
// and stamina with their recovery, the dead flag and the death event, taking
// damage (with the block, the parry, the dodge and the hit reaction), the
// hit-stop, what a blow shows (its flash and sparks, BlowEffects.h: an
// engine::Flash and an engine::Sparks on its object, added at its creation
// when the content gave none), and the sprint trail's reference.
//
// Units: health and stamina are points; rates are points per second of game
// time; delays are seconds of game time since the last hit or the last spend.
//
// Rules:
// - Health and stamina start full at the character's first update, after
//   every component's creation (the fighter's loadout scales the maxima in
//   its creation), and never leave 0..maximum.
// - TakeDamage is the one way to lose health. A blow from within 80 degrees
//   of where the character faces, in this order:
//     1. meets a dodge's invulnerable part (SetInvulnerable): nothing dealt;
//     2. meets a block raised within its parry window (its MeleeFighter's
//        ParryOpen), a blow from a hand (not a thrown blade): parried,
//        nothing dealt, both blades flash and its dealer staggers;
//     3. meets a held block with the stamina the block costs, and is not
//        unblockable: reduced by the block defence rate (combat/DamageRules.h);
//   otherwise it gets through whole. A dodge takes a blow from any side.
//   The blow that brings health to 0 kills: the dead flag is set, the
//   animator plays death, its mover goes to the Corpse layer (in nobody's
//   way, nor the camera's), the weapon in its right hand drops
//   (MeleeWeapon::Drop) and the death event runs, once. A dead character
//   takes no damage.
// - The death event: operations bound in the scene (ShowLevelFailed with its
//   delay, EnemyDied, showLevelCompleteWithDelay) run first, in order, then
//   the code handlers, which get the character's object (DropItem).
// - Every blow's outcome, each flinch and each fall is told to the running
//   scene's FightLog (combat/FightLog.h).
// - A character fights for one side (combat/Faction.h); blows and aim go by it.
// - A blow that meets it holds both the character's and its attacker's
//   animation for a moment (hit-stop, `hitStopSeconds`, in real frames; the
//   killing blow `killHitStopSeconds`), so blows read.
// - Stamina recovers after `staminaRecoveryDelay`; while the block is held,
//   at `blockingStaminaRecovery` of the rate, so a held block is no free wall.
// - Every character shown now is listed in its engine's
//   scenes().live<Character>(), in the order shown: lock-on and the guards
//   look there.
// - It is the Damageable (combat/Damageable.h) through which attack objects
//   reach it; its side (`faction`) is the Damageable's.
#include <functional>
#include <vector>

#include "engine/core/AnimatorParameters.h"
#include "engine/core/Component.h"
#include "engine/core/Operations.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneRef.h"
#include "kit/combat/Damage.h"
#include "kit/combat/Damageable.h"
#include "kit/core/AnimatorNames.h"

namespace engine {
class Sparks;
}

namespace kit {

class MeleeFighter;
class MeleeManager;
class TrailEffect;

// What a character is doing, as a player would name it.
enum class FightState { Idle, Move, Attack, Block, Dodge, Stagger, Dead };
const char* FightStateName(FightState state);  // "idle", "move", "attack", ...

class Character : public Damageable {
    BK_COMPONENT(Character)
public:
    // Settings (scene data; the fighter's loadout scales them).
    float maxHealth = 100;
    float healthRecovery = 0;         // points per second
    float healthRecoveryDelay = 5;    // seconds after a hit before it recovers
    float maxStamina = 100;
    float staminaRecovery = 20;       // points per second
    float staminaRecoveryDelay = 0.6f;  // seconds after a spend before it recovers
    float blockingStaminaRecovery = 0.35f;  // share of staminaRecovery while the block is held
    float hitStopSeconds = 0.06f;     // real seconds a blow that meets it holds both sides
    float killHitStopSeconds = 0.15f; // ... the killing blow
    float height = 1.8f;              // metres: where a marker or health bar goes
    engine::SceneRef<TrailEffect> pTrailEffect;  // may be empty

    // The death event.
    std::vector<engine::OpBinding> onDead;
    std::vector<std::function<void(engine::GameObject& dead)>> onDeadCode;

    // State.
    float currentHealth = 100;
    float currentStamina = 100;
    bool isDead = false;

    // Taking damage: what it did. `hitReaction` lets a blow that gets through
    // make the character flinch (a thrown blade does not).
    DamageResult TakeDamage(const Damage& damage, bool hitReaction = true) override;
    bool IsDead() const override { return isDead; }
    // Spends stamina if there is that much; false (nothing spent) otherwise.
    bool SpendStamina(float amount);
    // Spends what there is, down to 0 (sprinting).
    void DrainStamina(float amount);
    void RestoreHealth(float amount);
    // Holds the animation for `seconds` of real time (a blow that met it).
    void HitStop(float seconds) override;
    float HitStopSeconds() const override { return hitStopSeconds; }
    float KillHitStopSeconds() const override { return killHitStopSeconds; }
    void OnBlowAnswered(const DamageResult& result) override;
    bool OpenToRiposte() const override;
    // Blows reach nothing for the next `seconds` of game time (a dodge's first part).
    void SetInvulnerable(float seconds);
    bool invulnerable() const;

    float healthFraction() const { return maxHealth > 0 ? currentHealth / maxHealth : 0; }
    float staminaFraction() const { return maxStamina > 0 ? currentStamina / maxStamina : 0; }
    // The feet, as physics has them (the mover's position when there is one).
    engine::Vec3 position() const override;
    engine::Vec3 headPosition() const { return position() + engine::Vec3{0, height + 0.25f, 0}; }
    // Metres from the feet up to the figure's head joint as it is posed now
    // (about 1.5 standing, near the ground when it lies); `height` without a figure.
    float HeadHeight() const;
    engine::Vec3 forward() const;  // facing, across
    bool FacesPoint(const engine::Vec3& point, float withinDegrees) const;
    FightState fightState() const;

    // 1 right after a hit, falling to 0 over 0.15 s; its engine::Flash shows it.
    float hitFlash() const { return hitFlash_; }
    // The sparks of the blows that reached it (BlowEffects.h).
    const engine::Sparks* sparks() const;
    bool inHitStop() const { return hitStopLeft_ > 0; }
    // What the last blow that reached it was and did.
    const Damage& lastDamage() const { return lastDamage_; }
    const DamageResult& lastResult() const { return lastResult_; }
    // Blows that met it (blocked and parried ones too; not those dodged).
    int hitsTaken() const { return hitsTaken_; }
    int blockedHits() const { return blockedHits_; }
    int parriedHits() const { return parriedHits_; }
    int dodgedHits() const { return dodgedHits_; }

    engine::AnimatorParameters* animator() const;
    // The kit's parameters on that animator, found as animator() found it (by
    // name until then).
    const anim::AnimatorIds& animatorIds() const;
    MeleeFighter* fighter() const;
    MeleeManager* meleeManager() const;

    void onCreate() override;
    void onShown() override;
    void onHidden() override;
    void onFirstUpdate() override;
    void onUpdate() override;
    // The death event's operations, so checks resolve them as the death would.
    void visitBindings(const std::function<void(const engine::OpBinding&)>& visit) const override;
    ~Character() override;

protected:
    // Fills health and stamina (the first update does).
    void ResetVitals();
    // After a blow changed health: the reaction. The base plays the block's
    // recoil (a parry's too), or the hit reaction when `hitReaction` is set.
    virtual void OnDamaged(const Damage& damage, const DamageResult& result, bool hitReaction);
    // Once, when health reaches 0, before the death event runs.
    virtual void OnDeath() {}
    // Flashes the whole figure (1 most, fading over 0.15 s).
    void SetHitFlash(float amount);
    // Tells the fight's log that this one reels, `by` the other side's doing.
    void RecordStagger(const Damage* cause);
    // Flashes the blade in its right hand (a parry's clash).
    void GlintWeapon();

private:
    void Die();
    void UpdateVitals(float seconds);

    Damage lastDamage_;
    DamageResult lastResult_;
    int hitsTaken_ = 0, blockedHits_ = 0, parriedHits_ = 0, dodgedHits_ = 0;
    float sinceHit_ = 1e9f, sinceSpend_ = 1e9f;
    float hitFlash_ = 0, hitStopLeft_ = 0;
    double invulnerableFrom_ = 0, invulnerableUntil_ = -1;
    mutable engine::Ref<engine::Component> animator_;
    mutable anim::AnimatorIds animatorIds_;
    mutable engine::Ref<engine::GameObject> head_;
    engine::Listing<Character> listing_;
    engine::Ref<engine::Component> flash_;   // the engine::Flash over its shapes
    engine::Ref<engine::Component> sparks_;  // the engine::Sparks of its blows
    void ShowBlow(const Damage& damage, const DamageResult& result);
};

}  // namespace kit
