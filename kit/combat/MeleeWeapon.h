#pragma once
// A melee weapon: an attack object a character holds in a hand, with the
// attack id that picks its swings (1 a simple sword, 4 a katana), a defence
// rate (what it adds to a block) and the equip and unequip steps.
//
// - Equip: the character's equipment puts it into a hand (drawn from the
//   holster), then calls Equip, which applies the item's attributes (when the
//   item gives any) over the weapon's own values. Unequip runs as it leaves
//   the hand. Both are virtual: the game adds its own steps there.
// - A shield is a melee weapon that only defends (`OnlyDefense`): it carries
//   a defence rate and no hit boxes.
// - Glint: the blade flashes (an engine::Flash over its shapes, fading out
//   over kGlintSeconds): a guard's blow announced, a parry.
// - Drop: it leaves the hand of one who fell and falls to the ground, where
//   it lies flat: carried by a new root ("<name>Dropped") at the middle of
//   its blade, a body of its own on the Corpse layer (it meets the level, in
//   nobody's way), its blade's length long, tipped over as it goes.
#include "kit/combat/MeleeAttackObject.h"

namespace kit {

class MeleeWeapon : public MeleeAttackObject {
    BK_COMPONENT(MeleeWeapon)
public:
    enum class MeleeType { OnlyAttack, OnlyDefense, AttackAndDefense };
    static constexpr float kGlintSeconds = 0.3f;

    // What an item gives the weapon when it is equipped; a negative value
    // leaves the weapon's own.
    struct Attributes {
        int damage = -1;
        int defenseRate = -1;
    };

    int attackID = 1;
    int defenseRate = 0;  // percent a block with it takes off a blow (with the default rate)
    MeleeType meleeType = MeleeType::AttackAndDefense;
    float attackSpeed = 1;  // how fast its swings play (the animator's "AttackSpeed")
    Attributes attributes;

    virtual void Equip();
    virtual void Unequip();
    bool equipped() const { return equipped_; }

    // Flashes the blade, `amount` 0..1 of the way to white, fading out.
    void Glint(float amount = 1);
    float glint() const { return glint_; }
    void Drop();
    bool dropped() const { return dropped_; }

    void onUpdate() override;

private:
    bool equipped_ = false;
    bool dropped_ = false;
    float glint_ = 0;
};

}  // namespace kit
