#pragma once
// A sword the fighter draws: the kit's melee weapon, marked while it is in
// hand (`isEquipedWeapon`, which the shuriken throw reads), that takes the
// selected sword's saved stats as it is equipped: a simple sword (attack id
// 1) at once, a katana (attack id 4) 0.12 s later, through its fighter's
// PlayerProfileController (`mLoadout`, which the fighter's content hands it).
//
// Guards' blades are the kit's own weapons: equipping one of theirs must not
// touch the fighter's sword.
#include "engine/core/SceneRef.h"
#include "kit/combat/MeleeWeapon.h"

class PlayerProfileController;

class FighterMeleeWeapon : public kit::MeleeWeapon {
    BK_COMPONENT(FighterMeleeWeapon)
public:
    static constexpr int kSimpleSwordAttackID = 1;
    static constexpr int kKatanaAttackID = 4;

    bool isEquipedWeapon = false;
    engine::SceneRef<PlayerProfileController> mLoadout;

    void Equip() override;
    void Unequip() override;
};
