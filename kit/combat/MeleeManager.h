#pragma once
// A character's melee: its default damage and defence rate (the fighter's
// base, scaled by its attack and defence stats), the weapons in its hands,
// what each kind of action costs in stamina, and the attack window of the
// swing that is playing.
//
// - The right hand holds the weapon that swings (a sword, drawn or a guard's
//   own), the left what blocks with it (the fighter's shield); either may be
//   empty.
// - The window opens at the swing's "HitOpen" and closes at its "HitClose"
//   (the combat input or the guard's AI says so), on the right-hand weapon.
//   A weapon that changes or leaves the hand takes its window with it.
// - Damage: BlowDamage and BlockDefenseRate apply combat/DamageRules.h.
// - Unblockable: which of its blows go through a held block (a heavy guard's);
//   a parry or a dodge still answers them.
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "kit/combat/Damage.h"

namespace kit {

class Damageable;
class MeleeAttackObject;
class MeleeWeapon;

class MeleeManager : public engine::Component {
    BK_COMPONENT(MeleeManager)
public:
    Damage defaultDamage;            // damageValue: the base of every blow
    int defaultDefenseRate = 0;      // percent
    float weakAttackStaminaCost = 8;
    float strongAttackStaminaCost = 20;
    float blockStaminaCost = 8;      // per blow taken on the block
    enum class Unblockable { None, Strong, All };
    Unblockable unblockable = Unblockable::None;
    engine::SceneRef<MeleeWeapon> leftWeapon, rightWeapon;

    bool strongSwing = false;        // the swing that plays is a strong attack
    // Whether a swing of this kind goes through a held block.
    bool SwingUnblockable(bool strong) const {
        return unblockable == Unblockable::All || (strong && unblockable == Unblockable::Strong);
    }

    void SetRightWeapon(MeleeWeapon* weapon);
    void SetLeftWeapon(MeleeWeapon* weapon);
    MeleeWeapon* CurrentRightWeapon() const;
    MeleeWeapon* CurrentLeftWeapon() const;
    int AttackID() const;  // of the right-hand weapon; 0 with none

    void OpenAttackWindow();
    void CloseAttackWindow();
    bool attackWindowOpen() const { return windowOpen_; }

    // A blow's damage through `object` (the weapon's damage value plus the default).
    int BlowDamage(const MeleeAttackObject& object) const;
    // The rate a block takes off a blow now: the default plus the shield's (or the sword's).
    int BlockDefenseRate() const;

    // A blow of this character's met its target (blowsLanded counts those not dodged).
    void OnDamageHit(Damageable& target, const DamageResult& result);
    int blowsLanded() const { return blowsLanded_; }
    // The last blow that landed: whom it reached (null once gone) and what it did.
    Damageable* lastTarget() const;
    const DamageResult& lastResult() const { return lastResult_; }

private:
    bool windowOpen_ = false;
    int blowsLanded_ = 0;
    engine::Ref<engine::Component> lastTarget_;
    DamageResult lastResult_;
};

}  // namespace kit
