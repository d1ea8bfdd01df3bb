/*
 * Keeps the in-hand flag in step with equipping, and picks the loadout's stats by attackID.
 */
#include "game/level/FighterMeleeWeapon.h"

#include "engine/runtime/Engine.h"
#include "game/level/PlayerProfileController.h"

void FighterMeleeWeapon::Equip() {
    isEquipedWeapon = true;
    kit::MeleeWeapon::Equip();
    // Other attack ids stop here, equipped but with no change to the loadout's stats.
    if (attackID != kSimpleSwordAttackID && attackID != kKatanaAttackID) return;
    PlayerProfileController* loadout = mLoadout.get();
    if (!loadout) {
        engine::log("FighterMeleeWeapon: no fighter's loadout was handed to " + gameObject().path());
        return;
    }
    if (attackID == kSimpleSwordAttackID) loadout->SetSimpleSwordStats();
    else loadout->SetKatanaSwordStats();
}

void FighterMeleeWeapon::Unequip() {
    isEquipedWeapon = false;
    kit::MeleeWeapon::Unequip();
}
