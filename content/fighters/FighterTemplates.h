#pragma once
// The fighter as the gameplay scene holds it, one builder for all eleven:
// the figure of FighterLook(index) with the kit's parts (its controller with
// the sprint trail, the combat input with the shuriken throw, melee, the
// equipment with both swords, lock-on) and its loadout, tagged "Player".
//
//   Fighter<i>                                  CharacterMover, FighterController, FighterCombatInput,
//   │                                           MeleeManager, ItemManager, FighterLockOn, PlayerProfileController
//   ├ <figure>                                  PoseAnimator (the fighters' controller)
//   │   … RightHandSocket / RightHandWeapon     mRightHandWeapon: the drawn sword is its first child
//   │   … LeftLowerArm / Shield                 mShield: Mount / Models / one per shield
//   │   … BackSwordHolster / SimpleSwordHolder  the equipment display's weapons[0]
//   │         / SimpleSwords                    mSimpleSword: one model per simple sword
//   │   … BackKatanaHolster / KatanaHolder      weapons[1]
//   │         / Katanas                         mKatanaSword
//   │   … HipSocket / Shuriken                  mShuriken: the shuriken's attack object
//   ├ ShurikenStart                             where a thrown blade starts
//   ├ SprintTrailFoot / SprintTrail             the trail while it sprints: dust at the heels
//   ├ HealthBar                                 its health on the screen (kit::HealthBar)
//   └ StaminaBar                                its stamina under it
//
// The kit's base values (before the loadout scales them by the saved stats):
// health 500 recovering 4/s after 5 s without a hit, stamina 200 recovering
// 30/s (a third of that while the block is held), default damage 20, default
// defence rate 30. With a fresh profile (40, 50, 50, 50) that is 200 health,
// 100 stamina, damage 10, defence 15. Its defence, the same for every fighter:
// a parry window of 9 frames (0.15 s), a dodge of 2.4 m over 0.4 s that no
// blow reaches for its first 0.25 s and costs 15 stamina, and a rebound of
// 0.3 s when a guard blocks its blow.
//
// The death event asks the HUD for the failed dialog (ShowLevelFailed 1).
// What the scene gives it (the camera, the aim canvas, the equipment
// display) is handed over by ConnectFighter.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "kit/input/MeleeCombatInput.h"

class FighterEquipmentDisplay;

namespace content {

struct FighterBase {
    float maxHealth = 500, healthRecovery = 4;
    float maxStamina = 200, staminaRecovery = 30;
    float blockingStaminaRecovery = 0.33f;  // of staminaRecovery while blocking
    int defaultDamage = 20, defaultDefenseRate = 30;
    kit::MeleeCombatInput::Defence defence{0.15f, 0.4f, 0.25f, 2.4f, 15, 0.3f};
};

// Builds fighter `index` (0..10) under `parent`; it starts hidden, as the
// scene set-up shows the one chosen.
engine::GameObject& BuildFighter(engine::GameObject& parent, int index, bool startHidden = true);
engine::TemplateRef MakeFighterTemplate(int index);

struct FighterSceneLinks {
    engine::GameObject* camera = nullptr;     // the main camera (movement follows its heading)
    engine::GameObject* aimCanvas = nullptr;  // where the lock-on marker goes
    FighterEquipmentDisplay* equipmentDisplay = nullptr;
};
void ConnectFighter(engine::GameObject& fighter, const FighterSceneLinks& links);

}  // namespace content
