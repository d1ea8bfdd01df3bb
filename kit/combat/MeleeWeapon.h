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
#include "kit/combat/MeleeAttackObject.h"

namespace kit {

class MeleeWeapon : public MeleeAttackObject {
    BK_COMPONENT(MeleeWeapon)
public:
    enum class MeleeType { OnlyAttack, OnlyDefense, AttackAndDefense };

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

private:
    bool equipped_ = false;
};

}  // namespace kit
