#pragma once
// The driver's view of the fight: `print kit.PATH.FIELD` for any character
// (the fighter, a guard), a camera or a sword, PATH being the object's path
// from a scene root (its last '.' starts FIELD):
//
//   health maxHealth stamina maxStamina dead state height hits blocked parried
//   dodged position facing
//        every character ("state" is what it does: idle, move, attack, block,
//        dodge, stagger or dead; "height" its head's height above its feet in
//        metres; "hits" the blows that met it, "blocked", "parried" and
//        "dodged" how many of them it blocked, parried or dodged (a dodged
//        one is not among its hits); "position" is "x y z", "facing" degrees
//        about up)
//   grounded sprinting climbing speed trail              the fighter's body
//   attacking blocking swing swings dodges throwing blades drawn locked
//                                                        the fighter's fight
//   mind target token windingUp cue attacking blocking swings  a guard ("mind":
//        idle, patrol, chase, combat or dead; "cue": it holds the wind-up of
//        an announced blow; "windingUp": from the cue until its blade can hurt)
//   damage defense blows window                          its melee manager ("window": its
//        blade can hurt now)
//   yaw pitch cameraLocked                               a third-person camera
//
// Bools print as true/false, floats with up to six significant digits.
//
// And `print fight`: the fight's counts since the scene started (kit/combat/FightLog.h):
// "fighter landed 4, guards landed 1, fighter blocked 1, guards blocked 2, parried 1,
// dodged 2, ripostes 1, staggers 2, kills 1".
#include <optional>
#include <string>

namespace app {
std::optional<std::string> KitQuery(const std::string& pathAndField, std::string& error);
void RegisterFightQueries();
}  // namespace app
