/*
 * Integer arithmetic without state: blows are held at zero or more, rates between zero and the
 * maximum, and divisions truncate.
 */
#include "kit/combat/DamageRules.h"

#include <algorithm>

namespace kit {

int BlowDamage(int defaultDamage, int weaponDamage, bool strong) {
    int blow = std::max(0, defaultDamage) + std::max(0, weaponDamage);
    // Multiplies before dividing: a strong 15 is 45 / 2 = 22.
    return strong ? blow * kStrongAttackNumerator / kStrongAttackDenominator : blow;
}

int RiposteDamage(int blow) { return std::max(0, blow) * kRiposteMultiplier; }

int BlockDefenseRate(int defaultDefenseRate, int blockingWeaponDefenseRate) {
    return std::clamp(defaultDefenseRate + blockingWeaponDefenseRate, 0, kMaxBlockDefenseRate);
}

int DamageTaken(int blow, bool blocked, int blockDefenseRate) {
    blow = std::max(0, blow);
    if (!blocked) return blow;
    const int rate = std::clamp(blockDefenseRate, 0, kMaxBlockDefenseRate);
    // A blow of 15 at rate 30 costs 1050 / 100 = 10.
    return blow * (100 - rate) / 100;
}

}  // namespace kit
