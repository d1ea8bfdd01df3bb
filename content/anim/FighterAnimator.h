#pragma once
// The animator controller of every figure (fighters, guards, duel opponents,
// the shop's figures), over the humanoid clips. Code drives it only through
// these parameters (engine::AnimatorParameters):
//
//   float   "Speed"            ground speed, units per second: idle below 0.1,
//                              walk about 1.5, run 4, sprint 7 (blended between)
//   float   "AttackSpeed"      plays the attacks faster or slower (1; a katana 1.15)
//   float   "ClimbSpeed"       the climb's pace (1; 0 holds still on the ladder)
//   bool    "IsGrounded"       false starts a fall (true)
//   bool    "IsClimbing"
//   bool    "IsArmed"          a sword in hand: the guard stance and armed gaits
//   bool    "IsBlocking"       the upper body holds the block
//   bool    "IsDead"           plays death and holds it
//   bool    "IsSwinging"       the fighter's swing plays: a draw or sheathe on the
//                              upper body gives way to it
//   bool    "IsWindingUp"      a guard holds a weak swing's wind-up ("WindUp")
//   bool    "IsStrongWindUp"   ... the cleave's ("StrongWindUp")
//   bool    "IsShurikenThrow"  mirrors the combat input's throw flag (read by no transition)
//   bool    "isMenuPlay"       the shop's stance after its presentation
//   trigger "Jump", "Attack" (the next swing of the combo), "StrongAttack",
//           "Hit" (a hit reaction), "BlockHit" (a blow on the block),
//           "Shuriken" (the throw), "Draw", "Sheathe", "MenuPlay",
//           "Dodge" (the dodge's step), "Stagger" (reeling from a parry),
//           "Recoil" (a blow rebounding off a block)
//
// Layer 0 "Base" is the whole body; layer 1 "UpperBody" (from the spine up)
// plays the block, the throw, drawing and sheathing over whatever the legs do.
// A combo: "Attack" during the first or second swing, from its "Chain" event
// on (its hit window closed), chains the next one; "StrongAttack" there
// finishes with the cleave. "IsBlocking" during a swing (the kit raises it
// only once the blade is done) cuts the swing's recovery short. A guard's
// swing starts from its wind-up: "IsWindingUp" holds it, "Attack" lets it go.
// Attacks, wind-ups, hits, dodges, staggers, rebounds and death are
// whole-body: the fighter kit holds the legs still (or moves the dodge) while
// they play.
#include "engine/anim/AnimatorController.h"

namespace content::anim {

// Built once; shared.
const engine::ControllerRef& FighterAnimatorController();

}  // namespace content::anim
