/*
 * Binds the katana shop's fields to the shared shop logic, compiles that logic for four items with
 * two stats, and exposes the shop's actions by name.
 */
#include "game/shop/KatanaSwordMenuController.h"

#include "engine/core/Operations.h"
#include "game/shop/ItemShopLogic.h"
#include "game/state/PlaySession.h"

using S = KatanaSwordMenuController;

// Attack comes before damage in the bars, the tables and the messages alike: Upgrade uses one
// index for all three, so 0 must mean attack in each. The stats are saved in that order too.
const S::Layout S::kLayout = {
    &S::mKatanaSword,
    &S::mUnlockKatanaSwordBtn,
    &S::mUnlockAllKatanaSwordBtn,
    &S::mSelectKatanaSwordBtn,
    &S::mSpecialOfferBtn,
    &S::mKatanaSwordNameTxt,
    &S::mKatanaSwordPriceTxt,
    {&S::mAttackStatusImg, &S::mDamageStatusImg},
    &S::mKatanaSwordLockImg,
    &S::katana_sword_name,
    {&S::attack, &S::damage},
    &S::prices,
    &S::unlocked_katana_swords,
    &S::selectKatanaSwordIndex,
    PlayPrefName::KATANA_SWORD_STATES_VALUES,
    PlayPrefName::UNLOCK_KATANA_SWORD,
    PlayPrefName::KATANA_SWORD_SELECTED,
    &PlaySession::currentKatanaSword,
    // A katana is a sword: the same words as the simple swords.
    {"Your sword's attack has been updated successfully!", "Your sword's damage has been updated successfully!"},
};

// Matches the extern template in the header, so the shared bodies are compiled once, here, where
// ItemShopLogic.h is included.
template class ItemShop<S, 4, 2>;

void KatanaSwordMenuController::RegisterOperations(engine::Operations& ops) {
    ops.add<&S::ShowNextOrPreviousKatanaSword>("ShowNextOrPreviousKatanaSword");
    ops.add<&S::UpgradeKatanaSwordStatus>("UpgradeKatanaSwordStatus");
    ops.add<&S::UnlockCurrentKatanaSword>("UnlockCurrentKatanaSword");
    ops.add<&S::UnlockedAllKatanaSwords>("UnlockedAllKatanaSwords");
    ops.add<&S::SelectCurrentKatanaSword>("SelectCurrentKatanaSword");
    ops.add<&S::HideKatanaSwords>("HideKatanaSwords");
}
