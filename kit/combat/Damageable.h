#pragma once
// What a blow can hurt: a component that takes damage, can fall and is held
// for a moment when a blow lands. Every character is one (kit/character); an
// attack object finds its target, and the one who holds it, as the nearest
// Damageable above what it touched, and knows nothing more of them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "kit/combat/Damage.h"
#include "kit/combat/Faction.h"

namespace kit {

class Damageable : public engine::Component {
public:
    // Its side: a blow hurts only the other one.
    Faction faction = Faction::Guard;  // the fighter's character says Fighter

    // Takes a blow: what it did. `hitReaction` lets a blow that gets through
    // make it flinch (a thrown blade does not).
    virtual DamageResult TakeDamage(const Damage& damage, bool hitReaction = true) = 0;
    // A fallen one takes no more blows.
    virtual bool IsDead() const = 0;
    // Where its blows come from (a block faces it): its feet.
    virtual engine::Vec3 position() const = 0;
    // Holds its animation for `seconds` of real time (frames, not the game's
    // time scale, so a slow-motion finish is not held with it): a landed blow
    // holds both sides, for the target's HitStopSeconds(), or its
    // KillHitStopSeconds() when the blow felled it.
    virtual void HitStop(float seconds) = 0;
    virtual float HitStopSeconds() const = 0;
    virtual float KillHitStopSeconds() const { return HitStopSeconds(); }
    // What became of a blow this one dealt: parried (it staggers, open to a
    // riposte) or blocked (it rebounds).
    virtual void OnBlowAnswered(const DamageResult& /*result*/) {}
    // A parry left it reeling: the next blow it takes is a riposte.
    virtual bool OpenToRiposte() const { return false; }
};

}  // namespace kit
