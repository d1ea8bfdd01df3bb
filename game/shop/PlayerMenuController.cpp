#include "game/shop/PlayerMenuController.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/core/AnimatorParameters.h"
#include "game/audio/SoundManager.h"
#include "game/menu/HeaderMenuController.h"
#include "game/state/PlayPrefs.h"

namespace {

using K = PlayPrefName;
constexpr const char* kUpgradeToasts[] = {
    "Your health has been updated successfully!",
    "Your attack has been updated successfully!",
    "Your defence has been updated successfully!",
    "Your stema has been updated successfully!",
};

// The four stats of a fighter in saved order: health, attack, defence, stemna.
std::vector<int> StatsOf(const PlayerMenuController& shop, int i) {
    auto at = static_cast<size_t>(i);
    return {shop.health[at], shop.attack[at], shop.defence[at], shop.stemna[at]};
}

}  // namespace

void PlayerMenuController::onCreate() {
    auto& store = engine::store();
    for (int i = 0; i < kPlayers; ++i)
        SetPlayerStates(JoinInts(ReadInts(PrefKey(K::PLAYER_STATES_VALUES, i), "0,0,0,0", 4)), i);
    CheckAllPlayersUnlocked();
    store.save();
    selectPlayerIndex = store.getInt(PrefKey(K::PLAYER_SELECTED), 0);
}

void PlayerMenuController::onShown() {
    if (GameContants::isAllGameUnlocked && shop::IsShown(mUnlockAllPlayerBtn)) UnlockedAllPlayers();
    ShowPlayerObject(CurrentPlayer());
}

int PlayerMenuController::CurrentPlayer() {
    int& current = GameContants::currentPlayer;
    if (current < 0 || current >= kPlayers) {
        engine::log("PlayerMenuController: fighter " + std::to_string(current) + " does not exist; showing fighter 0");
        current = 0;
    }
    return current;
}

void PlayerMenuController::SetPlayerStates(const std::string& pStates, int pIndex) {
    if (pIndex < 0 || pIndex >= kPlayers) return;
    auto at = static_cast<size_t>(pIndex);
    std::vector<int> parts = SplitInts(pStates, 4).value_or(std::vector<int>(4, 0));
    int* stats[] = {&health[at], &attack[at], &defence[at], &stemna[at]};
    bool changed = false;
    for (size_t k = 0; k < 4; ++k)
        if (parts[k] > 0) {
            *stats[k] = parts[k];
            changed = true;
        }
    auto& store = engine::store();
    if (changed) store.setString(PrefKey(K::PLAYER_STATES_VALUES, pIndex), JoinInts(StatsOf(*this, pIndex)));
    // Fighter 0 is unlocked from the start; its saved flag is never consulted.
    if (pIndex >= 1) unlocked_players[at] = store.getInt(PrefKey(K::UNLOCK_PLAYER, pIndex), 0) == 1;
}

void PlayerMenuController::ShowPlayerObject(int pIndex) {
    if (pIndex < 0 || pIndex >= kPlayers) return;
    auto at = static_cast<size_t>(pIndex);
    shop::HideAllModels(mPlayers);
    if (auto* t = mPlayerNameTxt.get()) t->text = players_name[at];
    if (auto* t = mPlayerPriceTxt.get()) t->text = prices[at];
    shop::SetStatBar(mHealthStatusImg, health[at]);
    shop::SetStatBar(mAttackStatusImg, attack[at]);
    shop::SetStatBar(mDefenceStatusImg, defence[at]);
    shop::SetStatBar(mStemnaStatusImg, stemna[at]);

    engine::GameObject* model = shop::Model(mPlayers, pIndex);
    // The figure's animator, whichever kind it is: the shop only sets parameters.
    auto* animator = model ? model->getComponent<engine::AnimatorParameters>() : nullptr;
    if (animator) animator->setBool("isMenuPlay", false);

    bool unlocked = unlocked_players[at];
    shop::SetShown(mUnlockPlayerBtn, !unlocked);
    shop::SetImageEnabled(playerLockImg, !unlocked);
    shop::SetShown(mSelectPlayerBtn, unlocked && pIndex != selectPlayerIndex);

    if (model) model->setActive(true);
    if (animator) {
        animator->setTrigger("MenuPlay");
        animator->setBool("isMenuPlay", true);
    }
}

void PlayerMenuController::ShowNextOrPreviousPlayer(int pNextOrPreviousPlayerVal) {
    PlayGameSound(0);
    // The remainder keeps the dividend's sign; below zero wraps to the last slot.
    auto wrap = [](int v) {
        v %= kPlayers;
        return v < 0 ? kPlayers - 1 : v;
    };
    int& current = GameContants::currentPlayer;
    current = wrap(CurrentPlayer() + pNextOrPreviousPlayerVal);
    const int step = pNextOrPreviousPlayerVal >= 1 ? 1 : -1;
    // At least fighter 0 has a name, so this ends.
    while (players_name[static_cast<size_t>(current)].empty()) current = wrap(current + step);
    ShowPlayerObject(current);
    engine::log("CP:::::" + std::to_string(current));
}

void PlayerMenuController::UpgradePlayerStatus(int pType) {
    PlayGameSound(0);
    const int current = CurrentPlayer();
    auto at = static_cast<size_t>(current);
    if (!unlocked_players[at] || GameContants::coinsInHand < requiredUpgradeAmount) return;
    if (pType < 0 || pType > 3) return;
    std::pair<int*, engine::SceneRef<engine::Image>*> picked[] = {
        {&health[at], &mHealthStatusImg},
        {&attack[at], &mAttackStatusImg},
        {&defence[at], &mDefenceStatusImg},
        {&stemna[at], &mStemnaStatusImg},
    };
    auto [stat, bar] = picked[pType];
    // Checked before the raise: a stat off the tens could pass 100, but every
    // buyable fighter starts on a multiple of ten and stops at exactly 100.
    if (*stat >= shop::kStatCap) return;
    *stat += incrementFactor;
    shop::SetStatBar(*bar, *stat);
    SetPlayerStates(JoinInts(StatsOf(*this, current)), current);
    GameContants::AddedCoins(-requiredUpgradeAmount);
    if (HeaderMenuController* nav = shop::Navigator(*this)) {
        nav->UpdateCoins();
        nav->ShowToast(kUpgradeToasts[pType]);
    }
}

void PlayerMenuController::UnlockCurrentPlayer() {
    PlayGameSound(0);
    const int current = CurrentPlayer();
    auto at = static_cast<size_t>(current);
    const int price = shop::PriceInCoins(prices[at]);
    HeaderMenuController* nav = shop::Navigator(*this);
    if (GameContants::coinsInHand < price) {
        if (nav) {
            nav->ShowToast(std::string(shop::kNotEnoughCoinsToast));
            nav->ChangeMenuTitle(shop::kStoreMenuState);
        }
        return;
    }
    unlocked_players[at] = true;
    engine::store().setInt(PrefKey(K::UNLOCK_PLAYER, current), 1);
    GameContants::AddedCoins(-price);  // saves the flag too
    if (nav) nav->UpdateCoins();
    ShowPlayerObject(current);
    CheckAllPlayersUnlocked();
}

void PlayerMenuController::CheckAllPlayersUnlocked() {
    for (int i = 0; i < kPlayers; ++i)
        if (!players_name[static_cast<size_t>(i)].empty() && !unlocked_players[static_cast<size_t>(i)]) return;
    SwapUnlockAllForSpecialOffer();
}

void PlayerMenuController::SwapUnlockAllForSpecialOffer() {
    shop::SetShown(mUnlockAllPlayerBtn, false);
    shop::SetShown(mSpecialOfferBtn, true);
}

void PlayerMenuController::UnlockedAllPlayers() {
    SwapUnlockAllForSpecialOffer();
    auto& store = engine::store();
    // The empty slots too: the whole roster is written.
    for (int i = 0; i < kPlayers; ++i) {
        unlocked_players[static_cast<size_t>(i)] = true;
        store.setInt(PrefKey(K::UNLOCK_PLAYER, i), 1);
    }
    store.save();
    ShowPlayerObject(CurrentPlayer());
}

void PlayerMenuController::SelectCurrentPlayer() {
    PlayGameSound(0);
    selectPlayerIndex = CurrentPlayer();
    auto& store = engine::store();
    store.setInt(PrefKey(K::PLAYER_SELECTED), selectPlayerIndex);
    store.save();
    shop::SetShown(mSelectPlayerBtn, false);
    if (HeaderMenuController* nav = shop::Navigator(*this)) nav->ChangedPlayerProfilePic(selectPlayerIndex);
    PlayPlayerAnimationAgain();
}

void PlayerMenuController::PlayPlayerAnimationAgain() {
    engine::GameObject* model = shop::Model(mPlayers, CurrentPlayer());
    if (auto* animator = model ? model->getComponent<engine::AnimatorParameters>() : nullptr) {
        animator->setTrigger("MenuPlay");
        animator->setBool("isMenuPlay", true);
    }
}

void PlayerMenuController::HidePlayers() {
    shop::SetImageEnabled(playerLockImg, false);
    shop::HideAllModels(mPlayers);
}

void PlayerMenuController::RegisterOperations(engine::Operations& ops) {
    using P = PlayerMenuController;
    ops.add<&P::ShowNextOrPreviousPlayer>("ShowNextOrPreviousPlayer");
    ops.add<&P::UpgradePlayerStatus>("UpgradePlayerStatus");
    ops.add<&P::UnlockCurrentPlayer>("UnlockCurrentPlayer");
    ops.add<&P::UnlockedAllPlayers>("UnlockedAllPlayers");
    ops.add<&P::SelectCurrentPlayer>("SelectCurrentPlayer");
    ops.add<&P::PlayPlayerAnimationAgain>("PlayPlayerAnimationAgain");
    ops.add<&P::HidePlayers>("HidePlayers");
}
