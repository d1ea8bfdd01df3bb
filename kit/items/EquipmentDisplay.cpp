/*
 * Keeps the slot's image, text and backdrop shown or hidden together, according to whether the
 * current identifier has a picture; references that resolve to nothing are skipped.
 */
#include "kit/items/EquipmentDisplay.h"

namespace kit {

void EquipmentDisplay::ShowSlot(bool shown) {
    if (engine::Image* image = slotImage.get()) image->setEnabled(shown);
    if (engine::Text* t = identifierText.get()) t->setEnabled(shown);
    for (auto& backdrop : slotBackdrop)
        if (engine::Image* image = backdrop.get()) image->setEnabled(shown);
}

void EquipmentDisplay::onCreate() { ShowSlot(false); }

void EquipmentDisplay::ShowIdentifier(int identifier) {
    identifier_ = identifier;
    if (engine::Text* t = identifierText.get()) t->text = std::to_string(identifier);
    // With sprites {"", "", "sword"}, identifier 2 shows the slot, while 0 (empty name) and 3
    // (past the end) hide it; the number is still remembered.
    const bool picture = identifier >= 0 && static_cast<size_t>(identifier) < slotSprites.size() &&
                         !slotSprites[static_cast<size_t>(identifier)].empty();
    if (engine::Image* image = slotImage.get(); image && picture) image->sprite = slotSprites[static_cast<size_t>(identifier)];
    ShowSlot(picture);
}

void EquipmentDisplay::HideIdentifier() {
    identifier_ = -1;
    if (engine::Text* t = identifierText.get()) t->text.clear();
    ShowSlot(false);
}

}  // namespace kit
