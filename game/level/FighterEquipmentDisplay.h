#pragma once
// The equipment display of the level's controls: as the kit shows a slot
// identifier it also, 0.35 s later, shows the weapon button's sprite for a
// sword in hand or not, and swaps the swords on the fighter's back so the
// one drawn is not also seen in its holster:
//   2 (the simple sword drawn): button sprite 1, the holstered simple sword
//     hidden, the holstered katana shown;
//   3 (the katana drawn): the holstered katana hidden, the simple sword
//     shown, sprite 1;
//   anything else (nothing drawn): both shown, sprite 0.
// A cleared identifier only empties the text. Each change starts its own
// swap; each applies its own identifier when its wait ends.
//
// `weapons` holds the two holders on the fighter's back (the scene set-up
// fills it): entry 0 the simple sword's, entry 1 the katana's; the sword
// shown is the first child of each holder's first child.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Image.h"
#include "kit/items/EquipmentDisplay.h"

class FighterEquipmentDisplay : public kit::EquipmentDisplay {
    BK_COMPONENT(FighterEquipmentDisplay)
public:
    static constexpr float kWeaponSwitchDelay = 0.35f;  // seconds

    std::vector<engine::ObjectRef> weapons;
    engine::SceneRef<engine::Image> weaponBtn;
    std::vector<std::string> weaponBtnSprites;  // 0: no sword in hand, 1: a sword in hand
    engine::ObjectRef mPlayer;                   // the fighter, from the scene set-up

protected:
    void ShowIdentifier(int identifier) override;

private:
    engine::Routine showSwordEffect(int identifier);
    void ShowButtonSprite(size_t index);
};
