#include "kit/combat/MeleeWeapon.h"

namespace kit {

void MeleeWeapon::Equip() {
    if (attributes.damage >= 0) damage.damageValue = attributes.damage;
    if (attributes.defenseRate >= 0) defenseRate = attributes.defenseRate;
    equipped_ = true;
}

void MeleeWeapon::Unequip() {
    SetActiveDamage(false);
    equipped_ = false;
}

}  // namespace kit
