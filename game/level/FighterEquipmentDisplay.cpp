/*
 * Changes the weapon button and the swords on the back a moment after the kit is told of a new
 * identifier. ShowIdentifier starts one routine for each change, and the routine finds the swords
 * and sets both them and the sprite.
 */
#include "game/level/FighterEquipmentDisplay.h"

#include "engine/runtime/Engine.h"

namespace {
// The sword shown on the back: the first child of the holder's first child.
engine::GameObject* Holstered(const std::vector<engine::ObjectRef>& weapons, size_t entry) {
    engine::GameObject* holder = entry < weapons.size() ? weapons[entry].get() : nullptr;
    engine::GameObject* sword = nullptr;
    // Takes the first child not marked destroyed, since a destroyed one can still be in the list.
    if (holder)
        for (auto& c : holder->children())
            if (!c->isDestroyed()) {
                sword = c.get();
                break;
            }
    return sword ? sword->childOrNull(0) : nullptr;
}

void Show(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void FighterEquipmentDisplay::ShowIdentifier(int identifier) {
    // A hidden display (a duel hides the panel) swaps nothing.
    if (weaponBtn && isLive()) startRoutine(showSwordEffect(identifier));
    kit::EquipmentDisplay::ShowIdentifier(identifier);
}

void FighterEquipmentDisplay::ShowButtonSprite(size_t index) {
    engine::Image* button = weaponBtn.get();
    if (!button) return;
    if (index < weaponBtnSprites.size()) button->sprite = weaponBtnSprites[index];
    else engine::log("FighterEquipmentDisplay: no weapon-button sprite " + std::to_string(index));
}

engine::Routine FighterEquipmentDisplay::showSwordEffect(int identifier) {
    // Overlapping waits finish in the order they began: 2 at 0 s and 3 at 0.1 s apply at about
    // 0.35 s and 0.45 s, so the later choice stands.
    co_await engine::WaitSeconds{kWeaponSwitchDelay};
    engine::GameObject* s0 = Holstered(weapons, 0);
    engine::GameObject* s1 = Holstered(weapons, 1);
    // Only logged: Show skips a null sword, so the other sword and the button still change.
    if (!s0 || !s1) engine::log("FighterEquipmentDisplay: the holstered swords are not where they should be");
    if (identifier == 2) {
        ShowButtonSprite(1);
        Show(s0, false);
        Show(s1, true);
    } else if (identifier == 3) {
        Show(s1, false);
        Show(s0, true);
        ShowButtonSprite(1);
    } else {
        Show(s1, true);
        Show(s0, true);
        ShowButtonSprite(0);
    }
}
