#pragma once
// The equipment display: the on-screen slot that shows what the fighter has
// drawn, with the slot's identifier (0 nothing drawn, 2 the simple sword, 3
// the katana). The fighter's equipment tells it at the start of every draw
// and sheathe, so the slot answers the button at once.
//
// - ItemIdentifier(id) shows an identifier: its decimal text goes into
//   `identifierText` and the slot's image shows `slotSprites[id]` when there
//   is one. ClearIdentifier empties the text.
// - The slot shows only what is drawn: with no picture for the identifier
//   (nothing drawn), after a clear and before the first identifier, the
//   slot's image, its text and its backdrop (`slotBackdrop`) are not drawn,
//   so no empty frame stands on the screen.
// - Both steps are virtual: the game swaps the weapon button and the swords
//   on the fighter's back there.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kit {

class EquipmentDisplay : public engine::Component {
    BK_COMPONENT(EquipmentDisplay)
public:
    engine::SceneRef<engine::Text> identifierText;
    engine::SceneRef<engine::Image> slotImage;
    std::vector<std::string> slotSprites;  // by identifier; an empty name: nothing to show
    std::vector<engine::SceneRef<engine::Image>> slotBackdrop;  // drawn only with the slot

    void ItemIdentifier(int identifier) { ShowIdentifier(identifier); }
    void ClearItemIdentifier() { HideIdentifier(); }
    // What it shows: -1 after a clear (or before anything).
    int identifier() const { return identifier_; }

    void onCreate() override;

protected:
    virtual void ShowIdentifier(int identifier);
    virtual void HideIdentifier();

private:
    void ShowSlot(bool shown);
    int identifier_ = -1;
};

}  // namespace kit
