/*
 * Remembers the shown identifier and mirrors it to a text and an image, either of which may be
 * unset.
 */
#include "kit/items/EquipmentDisplay.h"

namespace kit {

void EquipmentDisplay::ShowIdentifier(int identifier) {
    identifier_ = identifier;
    if (engine::Text* t = identifierText.get()) t->text = std::to_string(identifier);
    // With four sprites, 3 is the last identifier that changes the image; negative or larger ones
    // keep the old picture.
    if (engine::Image* image = slotImage.get())
        if (identifier >= 0 && static_cast<size_t>(identifier) < slotSprites.size() &&
            !slotSprites[static_cast<size_t>(identifier)].empty())
            image->sprite = slotSprites[static_cast<size_t>(identifier)];
}

void EquipmentDisplay::HideIdentifier() {
    identifier_ = -1;
    if (engine::Text* t = identifierText.get()) t->text.clear();
}

}  // namespace kit
