/*
 * Moves item data between the shop's own tables, the session's coins and shown item, and the saved
 * keys. Creation loads the tables; after that browsing only reads them, while upgrading, unlocking
 * and selecting change the shop's state and the store together and then refresh the widgets. A
 * shop's fields are reached through its layout's member pointers, so one body serves differently
 * named fields. ShowObject is the common redraw, and the hooks are called on the shop's own type
 * so that its version wins.
 */
#pragma once
// The shops' shared logic (see ItemShop.h). Included only by the five shops'
// .cpp files, each of which instantiates it for itself.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundManager.h"
#include "game/menu/HeaderMenuController.h"
#include "game/shop/ItemShop.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "game/state/StoredValues.h"

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::onCreate() {
    const Layout& L = layout();
    auto& store = engine::store();
    // The read default is all zeros: a key never written keeps the built-in stats.
    const std::string zeros = JoinInts(std::vector<int>(Stats, 0));
    for (int i = 0; i < N; ++i) {
        StatsRead read = ReadStoredStats(L.statsKey, i, zeros);
        ApplyStates(read.values, i, !read.repaired);
    }
    // Runs after the loop because it needs the unlock flags that ApplyStates reads from the store.
    CheckAllUnlocked();
    store.save();
    self().*L.selectIndex = ReadStoredIndex(L.selectedKey, L.selectionDefaultsToShown ? session().*L.current : 0);
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::onShown() {
    ShowObject(Current());
}

template <class Shop, int N, int Stats>
int ItemShop<Shop, N, Stats>::Current() {
    int& current = session().*layout().current;
    if (current < 0 || current >= N) {
        const std::string word = layout().itemWord;
        engine::logWarning(std::string(className()) + ": " + word + " " + std::to_string(current) + " does not exist; showing " +
                    word + " 0");
        // current is a reference into the session, so the correction sticks and the warning is not
        // repeated for the same bad value.
        current = 0;
    }
    return current;
}

template <class Shop, int N, int Stats>
std::vector<int> ItemShop<Shop, N, Stats>::StatsOf(int index) {
    std::vector<int> values;
    for (auto stat : layout().stats) values.push_back((self().*stat)[static_cast<size_t>(index)]);
    return values;
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::SetStates(const std::string& pStates, int pIndex) {
    // Text that SplitInts cannot turn into values becomes all zeros, which ApplyStates ignores, so
    // the item keeps its stats.
    ApplyStates(SplitInts(pStates, Stats).value_or(std::vector<int>(Stats, 0)), pIndex, true);
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::ApplyStates(const std::vector<int>& parts, int pIndex, bool writeBack) {
    if (pIndex < 0 || pIndex >= N || parts.size() != Stats) return;
    const Layout& L = layout();
    auto at = static_cast<size_t>(pIndex);
    bool changed = false;
    // A part of 0 or less keeps the present value. For katana 0 with attack 60 and damage 40,
    // parts 70 and 0 give 70 and 40, and a write-back saves that whole pair, not the parts as they
    // came.
    for (size_t k = 0; k < Stats; ++k)
        if (parts[k] > 0) {
            (self().*L.stats[k])[at] = parts[k];
            changed = true;
        }
    auto& store = engine::store();
    if (changed && writeBack) store.setString(PrefKey(L.statsKey, pIndex), JoinInts(StatsOf(pIndex)));
    // Item 0 is unlocked from the start; its saved flag is never consulted.
    if (pIndex >= 1) (self().*L.unlocked)[at] = ReadStoredFlag(PrefKey(L.unlockKey, pIndex), 0);
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::ShowObject(int pIndex) {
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
    // An item offers either unlock or select, and the one already selected offers neither.
    shop::SetShown(s.*L.selectBtn, unlocked && pIndex != s.*L.selectIndex);
    if (engine::GameObject* model = shop::Model(s.*L.models, pIndex)) s.ShowModel(*model);
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::Browse(int pNextOrPreviousVal) {
    PlayGameSound(Sound::Button);
    // The remainder keeps the dividend's sign; below zero wraps to the last item.
    // Worked out in 64 bits so that no step, however large, overflows.
    auto wrap = [](long long v) {
        // With four items, 3 plus 1 leaves remainder 0, the first; 0 minus 1 leaves -1, which
        // becomes 3, the last.
        v %= N;
        return v < 0 ? N - 1 : static_cast<int>(v);
    };
    const auto& names = self().*layout().names;
    int& current = session().*layout().current;
    current = wrap(static_cast<long long>(Current()) + pNextOrPreviousVal);
    // Empty slots are passed one by one in the direction of the press, whatever the size of the
    // step; a value of 0 counts as backwards.
    const int step = pNextOrPreviousVal >= 1 ? 1 : -1;
    // Every shop names its item 0, so this ends.
    while (names[static_cast<size_t>(current)].empty()) current = wrap(current + step);
    ShowObject(current);
    self().OnBrowsed(current);
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::Upgrade(int pType) {
    PlayGameSound(Sound::Button);
    const Layout& L = layout();
    Shop& s = self();
    const int current = Current();
    auto at = static_cast<size_t>(current);
    // The refusals come before anything changes, so a locked item, a short purse, an unknown stat
    // or one at the cap costs nothing.
    if (!(s.*L.unlocked)[at] || session().coinsInHand < requiredUpgradeAmount) return;
    if (pType < 0 || pType >= Stats) return;
    auto k = static_cast<size_t>(pType);
    int& stat = (s.*L.stats[k])[at];
    if (stat >= shop::kStatCap) return;
    stat += incrementFactor;
    shop::SetStatBar(s.*L.statBars[k], stat);
    // Saving shares its path with loading: for katana 0 an attack upgrade turns 60 into 70, and 70
    // with damage 40 is stored. It precedes the coin change, whose save then covers both.
    SetStates(JoinInts(StatsOf(current)), current);
    GameContants::AddedCoins(-requiredUpgradeAmount);
    if (HeaderMenuController* nav = shop::Navigator(*this)) {
        nav->UpdateCoins();
        nav->ShowToast(L.upgradeToasts[k]);
    }
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::UnlockCurrent() {
    PlayGameSound(Sound::Button);
    const Layout& L = layout();
    Shop& s = self();
    const int current = Current();
    auto at = static_cast<size_t>(current);
    const int price = shop::PriceInCoins((s.*L.prices)[at]);
    HeaderMenuController* nav = shop::Navigator(*this);
    // Having exactly the price is enough. A short purse leads to the store and leaves item and
    // coins untouched.
    if (session().coinsInHand < price) {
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
    // Redrawn after the flag is set, so the lock and the unlock button go and the select button
    // can appear.
    ShowObject(current);
    CheckAllUnlocked();
}

// The swap goes one way: nothing in the shared logic brings the unlock-all button back.
template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::CheckAllUnlocked() {
    const auto& names = self().*layout().names;
    const auto& unlocked = self().*layout().unlocked;
    for (size_t i = 0; i < N; ++i)
        if (!names[i].empty() && !unlocked[i]) return;
    SwapUnlockAllForSpecialOffer();
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::SwapUnlockAllForSpecialOffer() {
    shop::SetShown(self().*layout().unlockAllBtn, false);
    shop::SetShown(self().*layout().specialOfferBtn, true);
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::UnlockAll() {
    const Layout& L = layout();
    if (L.unlockAllPlaysSound) PlayGameSound(Sound::Button);
    SwapUnlockAllForSpecialOffer();
    auto& store = engine::store();
    // The empty slots too: the whole table is written.
    for (int i = 0; i < N; ++i) {
        (self().*L.unlocked)[static_cast<size_t>(i)] = true;
        store.setInt(PrefKey(L.unlockKey, i), 1);
    }
    store.save();
    ShowObject(Current());
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::SelectCurrent() {
    PlayGameSound(Sound::Button);
    const Layout& L = layout();
    // Relies on ShowObject having offered the select button, which it does only for an unlocked
    // item that is not yet selected.
    self().*L.selectIndex = Current();
    auto& store = engine::store();
    store.setInt(PrefKey(L.selectedKey), self().*L.selectIndex);
    store.save();
    shop::SetShown(self().*L.selectBtn, false);
    self().OnSelected();
}

template <class Shop, int N, int Stats>
void ItemShop<Shop, N, Stats>::Hide() {
    // The lock picture is not one of the models, so leaving the panel has to clear it separately.
    shop::SetImageEnabled(self().*layout().lockImg, false);
    shop::HideAllModels(self().*layout().models);
}
