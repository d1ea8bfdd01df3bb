/*
 * Takes a fresh snapshot of the shown item through the read callback on each update and pushes it
 * into the badges, the price colour, the stat numbers and the upgrade buttons. Until a builder
 * sets read, an update does nothing. Widgets whose reference comes back null are skipped one by
 * one.
 */
#include "content/mainmenu/ShopBadges.h"

#include "engine/ui/Button.h"
#include "game/shop/ShopCommon.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

namespace content {

namespace {
void show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* o = object.get(); o && o->activeSelf() != shown) o->setActive(shown);
}
}  // namespace

void ShopBadges::onUpdate() {
    if (!read) return;
    const ShopShownItem item = read();
    show(ownedBadge, item.owned);
    show(inUseBadge, item.owned && item.inUse);

    // The text is converted to coins only when it differs from the last one, not on every frame.
    if (item.price != pricedText_) {
        pricedText_ = item.price;
        priceCoins_ = shop::PriceInCoins(item.price);
    }
    // A price equal to the coins in hand keeps the normal colour: only 6,000 against 5,999 or less
    // warns.
    if (engine::Text* price = priceTxt.get())
        price->color = !item.owned && priceCoins_ > session().coinsInHand ? kTooDearColour : kPriceColour;

    for (size_t i = 0; i < item.stats.size(); ++i) {
        const int stat = item.stats[i];
        const bool capped = stat >= shop::kStatCap;
        if (i < statNumbers.size())
            if (engine::Text* number = statNumbers[i].get())
                number->text = std::to_string(stat) + "/" + std::to_string(shop::kStatCap);
        if (i >= upgradeButtons.size()) continue;
        engine::GameObject* up = upgradeButtons[i].get();
        if (!up) continue;
        if (auto* button = up->getComponent<engine::Button>()) button->greyed = !item.owned || capped;
        if (engine::GameObject* label = up->findChild("Text"))
            if (auto* t = label->getComponent<engine::Text>())
                t->text = capped ? "MAX" : "+" + std::to_string(shop::kIncrementFactor) + " for " +
                                               std::to_string(shop::kRequiredUpgradeAmount);
    }
}

}  // namespace content
