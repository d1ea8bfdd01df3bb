// The equipment display's panel in the top-right corner, left of the pause
// button: a framed slot that shows the sword in hand (its card and its slot
// number), nothing at all while none is drawn, and tells the weapon button
// which face to show. The scene set-up
// shows the panel in story levels and hides it in duels.
//
//   EquipmentPanel / Slot / Display   FighterEquipmentDisplay
//                            Display / Number
#include "content/gameplay/GameplayParts.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/FighterEquipmentDisplay.h"
#include "game/level/GameplaySceneParts.h"

namespace content {

FighterEquipmentDisplay& BuildEquipmentPanel(engine::GameObject& hudObject, engine::GameObject* weaponButton,
                                             GameplaySceneParts& parts) {
    engine::GameObject& panel = MakeImage(hudObject, "EquipmentPanel", "panel", {1, 1}, {-196, -58}, {104, 92});
    engine::GameObject& slot = MakeImage(panel, "Slot", "", {0.5f, 0.5f}, {0, 0}, {88, 76}, theme::Shade);
    engine::GameObject& shown = MakeImage(slot, "Display", "", {0.5f, 0.5f}, {0, 4}, {64, 64});
    engine::GameObject& number = MakeLabel(shown, "Number", "", {1, 0}, {-2, 2}, {30, 24}, 20);

    auto& display = shown.addComponent<FighterEquipmentDisplay>();
    display.identifierText = *number.getComponent<engine::Text>();
    display.slotImage = *shown.getComponent<engine::Image>();
    // By identifier: 0 nothing drawn, 2 the simple sword, 3 the katana.
    display.slotSprites = {"", "", "card_simple_sword", "card_katana"};
    if (weaponButton)
        if (auto* image = weaponButton->getComponent<engine::Image>()) display.weaponBtn = *image;
    display.weaponBtnSprites = {"weapon_sheathed", "weapon_drawn"};
    display.slotBackdrop = {*panel.getComponent<engine::Image>(), *slot.getComponent<engine::Image>()};
    parts.equipmentDisplay = display;
    parts.equipmentPanel = panel;
    return display;
}

}  // namespace content
