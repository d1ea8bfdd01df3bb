#pragma once
// What the melee system asks of any fighter, the player's or a guard's: is it
// swinging, blocking, dodging or reeling, and the moments a blow finds it or
// its own blow is answered. One component of each character implements it
// (the player's combat input, a guard's AI).
namespace kit {

class MeleeFighter {
public:
    virtual bool IsAttacking() const = 0;
    virtual bool IsBlocking() const = 0;
    // Its block came up just now (within its parry window): a blow that
    // meets it now is parried.
    virtual bool ParryOpen() const { return false; }
    virtual bool IsDodging() const { return false; }
    // Reeling: flinching from a blow, staggered by a parry, or rebounding
    // off a block; it can neither swing nor block.
    virtual bool IsStaggered() const { return false; }
    // Swings begun so far (a guard watches for each new one to block it).
    virtual int SwingsStarted() const { return 0; }
    // A blow got through and the fighter flinches: what it was doing stops.
    virtual void OnHitReaction() {}
    // A blow met the fighter's block.
    virtual void OnBlockedHit() {}
    // Its own blow was parried: it staggers, open to a riposte.
    virtual void OnParried() {}
    // Its own blow met a block: it rebounds.
    virtual void OnBlowBlocked() {}
    // A parry left it open; a riposte closes that.
    virtual bool OpenToRiposte() const { return false; }
    virtual void OnRiposteTaken() {}
    // A shuriken throw, for the fighters that have one; guards do nothing.
    virtual void ThrowShuriken() = 0;

protected:
    ~MeleeFighter() = default;
};

}  // namespace kit
