/*
 * Pays out bundles of coins, levels and spins, and records the unlock-all offer. GrantOffer looks
 * the bundle up by id and ends by having the header above it in the scene refresh its coin
 * counter. UnlockedLevels puts the raised level in the store without saving, so a save has to
 * follow it. UnlockedAllGame opens no level itself; the level menu acts on its flag when shown.
 */
#include "game/menu/SpecialOfferMenuController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundManager.h"
#include "game/menu/HeaderMenuController.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"

namespace {

struct Bundle {
    int coins, levels, spins;
};

// Offer ids 1, 2 and 3.
constexpr Bundle kBundles[] = {{5000, 2, 2}, {10000, 3, 3}, {15000, 5, 5}};

}  // namespace

void SpecialOfferMenuController::onShown() {
    // Taking the offer leaves the button up until the panel is next opened.
    engine::GameObject* btn = unlockAllBtn.get();
    if (session().isAllGameUnlocked && btn && btn->activeSelf()) btn->setActive(false);
}

void SpecialOfferMenuController::GrantOffer(int pOfferID) {
    PlayGameSound(Sound::Button);
    // Id 1 pays the entry at index 0: 5000 coins, 2 levels and 2 spins. Any other id pays nothing,
    // though the click and the counter refresh still happen.
    if (pOfferID >= 1 && pOfferID <= 3) {
        const Bundle& b = kBundles[pOfferID - 1];
        GameContants::AddedCoins(b.coins);
        UnlockedLevels(b.levels);
        GameContants::AddedSpins(b.spins);  // saves the raised level too
    }
    if (auto* header = gameObject().getComponentInParent<HeaderMenuController>()) header->UpdateCoins();
}

void SpecialOfferMenuController::UnlockedLevels(int pUnlockedLevelCounter) {
    // In 64 bits: the sum stops at the last level, never wraps.
    const long long raised = static_cast<long long>(session().UnlockedLevel) + pUnlockedLevelCounter;
    session().UnlockedLevel =
        static_cast<int>(std::clamp<long long>(raised, 0, GameContants::Total_Levels - 1));
    // Stores the clamped value from the session, not the raw sum.
    engine::store().setInt(PrefKey(PlayPrefName::UNLOCK_LEVEL), session().UnlockedLevel);
}

void SpecialOfferMenuController::UnlockedAllGame() {
    // The session flag takes effect in this run; the stored one outlasts it.
    session().isAllGameUnlocked = true;
    auto& store = engine::store();
    store.setInt(PrefKey(PlayPrefName::UNLOCK_ALL), 1);
    store.save();
}

void SpecialOfferMenuController::RegisterOperations(engine::Operations& ops) {
    using S = SpecialOfferMenuController;
    ops.add<&S::GrantOffer>("GrantOffer");
    ops.add<&S::UnlockedAllGame>("UnlockedAllGame");
}
