#include "game/level/FighterMeleeWeapon.h"

#include "engine/runtime/Engine.h"
#include "game/level/PlayerProfileController.h"

namespace {
PlayerProfileController* FightersLoadout() {
    for (engine::GameObject* o : engine::scenes().findWithTag("Player"))
        if (auto* p = o->getComponent<PlayerProfileController>(); p && o->activeInHierarchy()) return p;
    return nullptr;
}
}  // namespace

void FighterMeleeWeapon::Equip() {
    isEquipedWeapon = true;
    kit::MeleeWeapon::Equip();
    if (attackID != kSimpleSwordAttackID && attackID != kKatanaAttackID) return;
    PlayerProfileController* loadout = FightersLoadout();
    if (!loadout) {
        engine::log("FighterMeleeWeapon: no fighter tagged Player with a loadout for " + gameObject().path());
        return;
    }
    if (attackID == kSimpleSwordAttackID) loadout->SetSimpleSwordStats();
    else loadout->SetKatanaSwordStats();
}

void FighterMeleeWeapon::Unequip() {
    isEquipedWeapon = false;
    kit::MeleeWeapon::Unequip();
}
