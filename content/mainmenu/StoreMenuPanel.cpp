/*
 * Builds the store page: four coin packs side by side and a Remove Ads button under them. One
 * table drives the cards, giving the button name, the printed amount and the number handed to the
 * panel's controller on a click. Removing ads takes another route: that click goes to a controller
 * on the menu root, so the page depends on the root carrying it.
 */
#include <string>

#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menu/StoreController.h"

namespace content {

namespace {

struct CoinPack {
    int coins;
    const char* shown;  // the amount as the card prints it
};

// Both spellings of an amount must agree: the card shows the second, a click passes the first.
constexpr CoinPack kPacks[] = {{1000, "1,000"}, {5000, "5,000"}, {10000, "10,000"}, {25000, "25,000"}};

// A heap that grows with the pack: one coin for the first, four for the last.
void MakeCoinHeap(engine::GameObject& card, int coins) {
    engine::GameObject& heap = card.createChild("Coins");
    heap.addComponent<engine::UiRect>().place({0.5f, 1}, {0, -96}, {200, 120});
    for (int i = 0; i < coins; ++i) {
        // Centres the row on the heap: four coins sit at x -51, -17, 17 and 51, overlapping since
        // each is 72 wide.
        float x = (static_cast<float>(i) - static_cast<float>(coins - 1) / 2) * 34;
        float y = (i % 2 == 0) ? -6 : 10;
        MakeImage(heap, "Coin" + std::to_string(i + 1), "coin", {0.5f, 0.5f}, {x, y}, {72, 72});
    }
}

}  // namespace

engine::GameObject& BuildStoreMenuPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "StoreMenu", false);
    auto& controller = panel.addComponent<StoreController>();
    MakeMenuFrame(panel, {1140, 560});
    MakeMenuHeading(panel, "The treasury - every pack also removes ads", 548);

    float x = -417;
    int heap = 1;
    for (const CoinPack& p : kPacks) {
        engine::GameObject& card = MakeButton(panel, "CoinPack" + std::to_string(p.coins), "", {0.5f, 0}, {x, 330},
                                              {250, 300}, "parchment");
        // Counts coin pictures, 1 to 4, not the pack's amount.
        MakeCoinHeap(card, heap++);
        engine::GameObject& amount = MakeLabel(card, "Amount", p.shown, {0.5f, 0}, {0, 92}, {230, 50}, 40, theme::Ink);
        amount.getComponent<engine::Text>()->bold = true;
        MakeLabel(card, "Note", "coins + no ads", {0.5f, 0}, {0, 48}, {230, 30}, 20, theme::Ink);
        Bind(card, panel, "StoreController", "AddCoinPack", p.coins);
        x += 278;
    }

    engine::GameObject& removeAds =
        MakeButton(panel, "RemoveAdsButton", "Remove Ads", {0.5f, 0}, {0, 128}, {300, 72});
    SetButtonFont(removeAds, 26);
    Bind(removeAds, menuRoot, "HeaderMenuController", "RemovedAds");
    controller.mRemoveAdsBtn = {removeAds};
    return panel;
}

}  // namespace content
