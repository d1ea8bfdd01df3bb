#pragma once
// The damage rules of every fight, in one place, in whole health points.
//
//   blow    = the attacker's default damage (its melee manager's, scaled by
//             the fighter's attack stat) + the damage value of the weapon
//             that lands it; a strong attack deals 3/2 of that (truncated);
//             a riposte (the first blow on one staggered by a parry) twice
//             what it would otherwise deal
//   taken   = the blow, or, when it meets the target's block, the blow
//             reduced by the target's block defence rate:
//             blow x (100 - rate) / 100, truncated
//   rate    = the target's default defence rate (its melee manager's, scaled
//             by the fighter's defence stat) + the defence rate of what it
//             blocks with (the shield in the left hand when it carries one,
//             otherwise the sword in its right), at most 90 and at least 0,
//             so a block always costs something and is always worth it
//
// A blade thrown from afar deals its own damage value, unchanged. A block
// that is out of stamina, or faced away from the blow, does not count; nor
// does a held block against an unblockable blow. A parry (the block raised
// just before the blow lands) and the invulnerable part of a dodge take
// all of any blow but a thrown blade, which only a dodge escapes.
namespace kit {

inline constexpr int kMaxBlockDefenseRate = 90;
inline constexpr int kStrongAttackNumerator = 3, kStrongAttackDenominator = 2;
inline constexpr int kRiposteMultiplier = 2;

int BlowDamage(int defaultDamage, int weaponDamage, bool strong);
int RiposteDamage(int blow);
int BlockDefenseRate(int defaultDefenseRate, int blockingWeaponDefenseRate);
int DamageTaken(int blow, bool blocked, int blockDefenseRate);

}  // namespace kit
