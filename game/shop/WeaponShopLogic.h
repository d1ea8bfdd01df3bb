/*
 * Runs a weapon shop over its layout table: stats and unlock flags are loaded at creation, and
 * browsing, upgrading, unlocking and selecting then change the shop's arrays, the store and the
 * panel together. The browsed item lives outside the shop, behind the layout's current pointer,
 * while the selected index is a field of the shop that only creation and selecting write. Methods
 * that change what is displayed mostly end in ShowObject, which redraws the panel from the arrays.
 */
#pragma once
// The weapon shops' shared logic (see WeaponShop.h). Included only by the four
// shops' .cpp files, each of which instantiates it for itself.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/menu/HeaderMenuController.h"
#include "game/shop/WeaponShop.h"
#include "game/state/GameContants.h"

// Every item's flag must be loaded before CheckAllUnlocked looks at them. The saved selection
// falls back to the current item when its key was never written.
template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::onCreate() {
    const Layout& L = layout();
    auto& store = engine::store();
    // The read default is all zeros: a key never written keeps the built-in stats.
    const std::string zeros = JoinInts(std::vector<int>(Stats, 0));
    for (int i = 0; i < N; ++i) SetStates(JoinInts(ReadInts(PrefKey(L.statsKey, i), zeros, Stats)), i);
    CheckAllUnlocked();
    store.save();
    self().*L.selectIndex = store.getInt(PrefKey(L.selectedKey), *L.current);
}

// Shows the item last browsed to, which need not be the selected one.
template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::onShown() {
    ShowObject(Current());
}

// Repairs the shared index in place, so a bad value is logged once and later callers can use the
// result as an array index.
template <class Shop, int N, int Stats>
int WeaponShop<Shop, N, Stats>::Current() {
    int& current = *layout().current;
    if (current < 0 || current >= N) {
        engine::log(std::string(className()) + ": item " + std::to_string(current) + " does not exist; showing item 0");
        current = 0;
    }
    return current;
}

template <class Shop, int N, int Stats>
std::vector<int> WeaponShop<Shop, N, Stats>::StatsOf(int index) {
    std::vector<int> values;
    for (auto stat : layout().stats) values.push_back((self().*stat)[static_cast<size_t>(index)]);
    return values;
}

// Only positive numbers replace a stat. With stats 30 and 50, the input 40 and 0 gives 40 and 50,
// and the full pair is stored. Text that cannot be split counts as all zeros and changes nothing.
// This sets keys without saving; the caller must see to that.
template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::SetStates(const std::string& pStates, int pIndex) {
    if (pIndex < 0 || pIndex >= N) return;
    const Layout& L = layout();
    auto at = static_cast<size_t>(pIndex);
    std::vector<int> parts = SplitInts(pStates, Stats).value_or(std::vector<int>(Stats, 0));
    bool changed = false;
    for (size_t k = 0; k < Stats; ++k)
        if (parts[k] > 0) {
            (self().*L.stats[k])[at] = parts[k];
            changed = true;
        }
    auto& store = engine::store();
    if (changed) store.setString(PrefKey(L.statsKey, pIndex), JoinInts(StatsOf(pIndex)));
    // Item 0 is unlocked from the start; its saved flag is never consulted.
    if (pIndex >= 1) (self().*L.unlocked)[at] = store.getInt(PrefKey(L.unlockKey, pIndex), 0) == 1;
}

template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::ShowObject(int pIndex) {
    if (pIndex < 0 || pIndex >= N) return;
    const Layout& L = layout();
    Shop& s = self();
    auto at = static_cast<size_t>(pIndex);
    shop::HideAllModels(s.*L.models);
    if (auto* t = (s.*L.nameTxt).get()) t->text = (s.*L.names)[at];
    if (auto* t = (s.*L.priceTxt).get()) t->text = (s.*L.prices)[at];
    for (size_t k = 0; k < Stats; ++k) shop::SetStatBar(s.*L.statBars[k], (s.*L.stats[k])[at]);
    bool unlocked = (s.*L.unlocked)[at];
    shop::SetShown(s.*L.unlockBtn, !unlocked);
    shop::SetImageEnabled(s.*L.lockImg, !unlocked);
    // Selecting is offered only for an unlocked item that is not already the selected one.
    shop::SetShown(s.*L.selectBtn, unlocked && pIndex != s.*L.selectIndex);
    if (engine::GameObject* model = shop::Model(s.*L.models, pIndex)) model->setActive(true);
}

// With five items, +1 from item 4 gives 5 % 5 = 0, and -1 from item 0 gives -1, which becomes 4.
// Locked items are browsed too, and the selection stays as it is.
template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::Browse(int pNextOrPreviousVal) {
    PlayGameSound(0);
    // The remainder keeps the dividend's sign; below zero wraps to the last item.
    int next = (Current() + pNextOrPreviousVal) % N;
    if (next < 0) next = N - 1;
    *layout().current = next;
    ShowObject(next);
}

template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::Upgrade(int pType) {
    PlayGameSound(0);
    const Layout& L = layout();
    Shop& s = self();
    const int current = Current();
    auto at = static_cast<size_t>(current);
    if (!(s.*L.unlocked)[at] || GameContants::coinsInHand < requiredUpgradeAmount) return;
    // The type comes from the caller, so it is range-checked before it indexes the stat tables.
    if (pType < 0 || pType >= Stats) return;
    auto k = static_cast<size_t>(pType);
    int& stat = (s.*L.stats[k])[at];
    if (stat >= shop::kStatCap) return;
    stat += incrementFactor;
    shop::SetStatBar(s.*L.statBars[k], stat);
    // Must come before the coins are taken: SetStates only puts the new stats in the store, and
    // the save inside AddedCoins writes them out along with the new balance.
    SetStates(JoinInts(StatsOf(current)), current);
    GameContants::AddedCoins(-requiredUpgradeAmount);
    if (HeaderMenuController* nav = shop::Navigator(*this)) {
        nav->UpdateCoins();
        nav->ShowToast(L.upgradeToasts[k]);
    }
}

template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::UnlockCurrent() {
    PlayGameSound(0);
    const Layout& L = layout();
    Shop& s = self();
    const int current = Current();
    auto at = static_cast<size_t>(current);
    const int price = shop::PriceInCoins((s.*L.prices)[at]);
    // Fetched once for both outcomes. Without a navigator the purchase still goes through; only
    // the toast, the move to the store panel and the coin display are skipped.
    HeaderMenuController* nav = shop::Navigator(*this);
    if (GameContants::coinsInHand < price) {
        if (nav) {
            nav->ShowToast(std::string(shop::kNotEnoughCoinsToast));
            nav->ChangeMenuTitle(shop::kStoreMenuState);
        }
        return;
    }
    (s.*L.unlocked)[at] = true;
    engine::store().setInt(PrefKey(L.unlockKey, current), 1);
    GameContants::AddedCoins(-price);  // saves the flag too
    if (nav) nav->UpdateCoins();
    ShowObject(current);
    CheckAllUnlocked();
}

// Works one way: it swaps the buttons once nothing is locked and never swaps them back.
template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::CheckAllUnlocked() {
    for (bool unlocked : self().*layout().unlocked)
        if (!unlocked) return;
    SwapUnlockAllForSpecialOffer();
}

template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::SwapUnlockAllForSpecialOffer() {
    shop::SetShown(self().*layout().unlockAllBtn, false);
    shop::SetShown(self().*layout().specialOfferBtn, true);
}

template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::UnlockAll() {
    PlayGameSound(0);
    const Layout& L = layout();
    SwapUnlockAllForSpecialOffer();
    auto& store = engine::store();
    for (int i = 0; i < N; ++i) {
        (self().*L.unlocked)[static_cast<size_t>(i)] = true;
        store.setInt(PrefKey(L.unlockKey, i), 1);
    }
    store.save();
    // Redraws the current item, whose lock image and unlock button would otherwise stay on screen.
    ShowObject(Current());
}

template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::SelectCurrent() {
    PlayGameSound(0);
    const Layout& L = layout();
    self().*L.selectIndex = Current();
    auto& store = engine::store();
    store.setInt(PrefKey(L.selectedKey), self().*L.selectIndex);
    store.save();
    shop::SetShown(self().*L.selectBtn, false);
}

// Covers just the models and the lock image; ShowObject sets both again on the next showing.
template <class Shop, int N, int Stats>
void WeaponShop<Shop, N, Stats>::Hide() {
    shop::SetImageEnabled(self().*layout().lockImg, false);
    shop::HideAllModels(self().*layout().models);
}
