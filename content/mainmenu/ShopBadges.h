#pragma once
// What a shop panel shows of the item on its stage at a glance, kept in step
// with the shop every frame (the shop's own logic is left untouched):
// - "Owned" beside the price of an owned item; the price in a warning colour
//   while a locked item costs more than the coins in hand;
// - "Selected" (fighters) or "Equipped" (weapons) where the select button
//   would stand, on the item in use;
// - each stat's number beside its bar ("50/100");
// - the upgrade buttons greyed on a locked item and on a stat at its cap (they
//   still take a press, which the shop answers with its click), and "MAX" on
//   a capped one.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Text.h"

namespace content {

// The item a shop shows now, as the badges need it.
struct ShopShownItem {
    bool owned = false;
    bool inUse = false;
    std::vector<int> stats;  // in the shop's upgrade-type order
    std::string price;       // as the shop shows it ("6,000")
};

class ShopBadges : public engine::Component {
    BK_COMPONENT(ShopBadges)
public:
    std::function<ShopShownItem()> read;  // set by the panel's builder
    engine::ObjectRef ownedBadge, inUseBadge;
    engine::SceneRef<engine::Text> priceTxt;
    std::vector<engine::SceneRef<engine::Text>> statNumbers;  // one per stat
    std::vector<engine::ObjectRef> upgradeButtons;            // one per stat

    void onUpdate() override;

    static inline const engine::Color kPriceColour{0.96f, 0.91f, 0.78f, 1};
    static inline const engine::Color kTooDearColour{1.0f, 0.42f, 0.34f, 1};

private:
    std::string pricedText_;  // the price last read as coins
    int priceCoins_ = 0;
};

}  // namespace content
