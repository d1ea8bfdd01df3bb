#pragma once
// What the melee system asks of any fighter, the player's or a guard's: is it
// swinging, is it blocking, and the moments a blow finds it. One component of
// each character implements it (the player's combat input, a guard's AI).
namespace kit {

class MeleeFighter {
public:
    virtual bool IsAttacking() const = 0;
    virtual bool IsBlocking() const = 0;
    // A blow got through and the fighter flinches: what it was doing stops.
    virtual void OnHitReaction() {}
    // A blow met the fighter's block.
    virtual void OnBlockedHit() {}
    // A shuriken throw, for the fighters that have one; guards do nothing.
    virtual void ThrowShuriken() = 0;

protected:
    ~MeleeFighter() = default;
};

}  // namespace kit
