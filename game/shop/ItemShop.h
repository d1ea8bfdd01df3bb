#pragma once
// What the five shops (fighters, simple swords, katanas, shurikens, shields)
// share: browse the items one at a time as models, unlock one with coins,
// upgrade its stats in steps of 10 for 250 coins, select the one that plays.
//
// Each shop is its own component class with its own field and operation names
// (mUnlockSimpleSwordBtn, UpgradeSimpleSwordStatus, ...); it derives from
// ItemShop over itself and hands the shared logic an ItemShopLayout that says
// which of its fields plays which role, and its keys, game-state field and
// messages. The logic is in ItemShopLogic.h, instantiated once per shop in that
// shop's own .cpp.
//
// - A shop loads its stats and unlock flags when it is created (its panel's
//   first showing in a visit to the main menu) and does not read the flags
//   again, so an unlock-all done elsewhere (the weapon hub) shows here only on
//   the next visit.
// - An item with an empty name is a slot that is never offered: browsing skips
//   it and the all-unlocked test ignores it (only fighters have such slots).
// - Where the fighter shop differs (its presentation animation, the header
//   picture, the browsing log line) a shop hides a hook below with its own.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuPanelExit.h"
#include "game/shop/ShopCommon.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"

// N items with Stats stats each (fighters 4, swords and shurikens 2: attack and
// damage, shields 1: defend).
template <class Shop, int N, int Stats>
struct ItemShopLayout {
    // The shop's scene references. Child i of the model holder is item i's model.
    engine::ObjectRef Shop::*models;
    engine::ObjectRef Shop::*unlockBtn;
    engine::ObjectRef Shop::*unlockAllBtn;
    engine::ObjectRef Shop::*selectBtn;
    engine::ObjectRef Shop::*specialOfferBtn;
    engine::SceneRef<engine::Text> Shop::*nameTxt;
    engine::SceneRef<engine::Text> Shop::*priceTxt;
    std::array<engine::SceneRef<engine::Image> Shop::*, Stats> statBars;
    engine::SceneRef<engine::Image> Shop::*lockImg;
    // Its tables and state.
    std::array<std::string, N> Shop::*names;
    std::array<std::array<int, N> Shop::*, Stats> stats;  // in saved order
    std::array<std::string, N> Shop::*prices;
    std::array<bool, N> Shop::*unlocked;
    int Shop::*selectIndex;
    // Where it saves; the stats and unlock keys take the item index after them.
    PlayPrefName statsKey, unlockKey, selectedKey;
    int PlaySession::*current;  // the session's field of the shown item (currentSimpleSword, ...)
    std::array<const char*, Stats> upgradeToasts;
    // What the shop calls its items in the log ("item 7 does not exist").
    const char* itemWord = "item";
    // Unlock-all plays the button sound (the fighter shop's is silent).
    bool unlockAllPlaysSound = true;
    // With no saved selection, the selected item is the shown one (weapons) or item 0 (fighters).
    bool selectionDefaultsToShown = true;
};

template <class Shop, int N, int Stats>
class ItemShop : public engine::Component, public MenuPanelExit {
public:
    using Layout = ItemShopLayout<Shop, N, Stats>;
    static constexpr int kCount = N;
    static constexpr int requiredUpgradeAmount = shop::kRequiredUpgradeAmount;
    static constexpr int incrementFactor = shop::kIncrementFactor;

    void onCreate() override;  // loads stats, flags and the selection
    void onShown() override;   // shows the current item
    void OnMenuPanelLeft() override { Hide(); }

    // Hooks; a shop hides one with its own to do more.
    void ShowModel(engine::GameObject& model) { model.setActive(true); }  // the last step of showing an item
    void OnBrowsed(int /*current*/) {}                                    // after browsing showed an item
    void OnSelected() {}                                                  // after the selection was saved

protected:
    // Item 0 of every class comes unlocked.
    static constexpr std::array<bool, N> OnlyFirstUnlocked() {
        std::array<bool, N> flags{};
        flags[0] = true;
        return flags;
    }

    // The shared operations; each shop exposes them under its own names.
    void Browse(int pNextOrPreviousVal);  // +1 next, -1 previous, wrapping, skipping empty slots
    void Upgrade(int pType);              // 0 the first stat, 1 the second, ...
    void UnlockCurrent();
    void UnlockAll();
    void SelectCurrent();
    void Hide();
    void SetStates(const std::string& pStates, int pIndex);
    void ShowObject(int pIndex);
    void CheckAllUnlocked();
    // The game-state field as an index into the tables; a value from outside the
    // range (a hand-edited profile) shows item 0.
    int Current();

private:
    Shop& self() { return static_cast<Shop&>(*this); }
    static const Layout& layout() { return Shop::kLayout; }
    // Takes the parts above 0 as the item's stats; writes the tuple back only
    // when asked (a repaired read leaves the stored text alone).
    void ApplyStates(const std::vector<int>& parts, int pIndex, bool writeBack);
    std::vector<int> StatsOf(int index);
    void SwapUnlockAllForSpecialOffer();
};
