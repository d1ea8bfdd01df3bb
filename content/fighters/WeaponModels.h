#pragma once
// The fight's weapons as the figures carry them: swords in the hand (with
// the hit box along the blade and a trail at its tip), swords on the back,
// shields on the left forearm, the thrown blade, and the lock-on marker.
//
// A blade's origin is where the hand grips it; its +y runs up the blade, as
// a hand socket and a holster expect (engine/anim/HumanoidRig.h).
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace kit {
class MeleeAttackObject;
}

namespace content::fighters {

inline constexpr float kSwordScale = 0.55f;   // the shop's swords, as a figure holds them
inline constexpr float kKatanaScale = 0.5f;
inline constexpr float kBladeReach = 0.85f;   // metres from the grip to the tip, about

enum class SwordClass { Simple, Katana };

// One sword's model, gripped at the origin: `index` in shop order.
engine::GameObject& GrippedSword(engine::GameObject& parent, const std::string& name, SwordClass kind, int index);

// The held weapon of a class, as the fighter's equipment makes it: a
// FighterMeleeWeapon (attack id 1 or 4) whose first child "Blade" holds the
// hit box (child 0), every model of the class (child 1, one per sword, all
// hidden until the loadout shows the selected one) and the tip's trail.
engine::TemplateRef MakeHeldSwordTemplate(SwordClass kind);

// Builds a guard's own sword into a hand socket: the kit's melee weapon with
// its hit box and one model.
engine::GameObject& BuildGuardSword(engine::GameObject& socket, int simpleSwordIndex, int damage, int defenseRate);

// The shields on a forearm: "Shield" (the kit's melee weapon that only
// defends) / "Mount" / "Models" / one model per shield, in shop order.
engine::GameObject& BuildArmShield(engine::GameObject& forearm);

// The thrown blade: a body pushed forward by DestoryWeapon, a small solid core
// that stops at walls, and a hit box live from its first frame. Its damage
// is the attack object's (the fighter's shuriken).
engine::TemplateRef MakeThrownBladeTemplate(kit::MeleeAttackObject& damageFrom);

// The marker the lock-on puts over its target ("lockOnSprite").
engine::TemplateRef MakeLockOnMarkerTemplate();

}  // namespace content::fighters
