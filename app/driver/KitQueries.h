#pragma once
// The driver's view of the fight: `print kit.PATH.FIELD` for any character
// (the fighter, a guard), a camera or a sword, PATH being the object's path
// from a scene root (its last '.' starts FIELD):
//
//   health maxHealth stamina maxStamina dead hits blocked position facing
//        every character ("position" is "x y z", "facing" degrees about up)
//   grounded sprinting climbing speed trail              the fighter's body
//   attacking blocking swing swings throwing blades drawn locked
//                                                        the fighter's fight
//   state target token windingUp attacking blocking swings  a guard
//   damage defense blows                                 its melee manager
//   yaw pitch cameraLocked                               a third-person camera
//
// Bools print as true/false, floats with up to six significant digits.
#include <optional>
#include <string>

namespace app {
std::optional<std::string> KitQuery(const std::string& pathAndField, std::string& error);
}  // namespace app
