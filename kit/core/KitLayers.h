#pragma once
// The physics layers a fight needs, by name, and which of them meet.
//
//   Environment  still level geometry: floors, walls, boxes (what the guards'
//                navigation mesh is built from, what the camera keeps out of)
//   Player       the fighter's capsule
//   Enemy        the guards' and duel opponents' capsules
//   HitBox       sword hit boxes and a thrown blade's trigger: they find
//                characters only, never walls or each other
//   Projectile   a thrown blade's solid core: it stops at walls, never pushes
//                a character
//   Corpse       a fallen character: lies on the floor, in nobody's way
//
// Call DefineFightLayers once, before the first scene is built (the table's
// changes refile every collider). Layer "Default" keeps meeting everything,
// so content that does not care keeps working.
#include "engine/physics/CollisionLayers.h"

namespace kit {

namespace layer {
inline constexpr const char* Environment = "Environment";
inline constexpr const char* Player = "Player";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* HitBox = "HitBox";
inline constexpr const char* Projectile = "Projectile";
inline constexpr const char* Corpse = "Corpse";
}  // namespace layer

void DefineFightLayers(engine::CollisionLayers& layers);

// The index of a named layer of the running engine's physics, made if new.
int LayerIndex(const char* name);
// What a character's line of sight and the camera are stopped by.
engine::LayerMask SightBlockers();

}  // namespace kit
