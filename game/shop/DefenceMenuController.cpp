/*
 * Ties the shield shop's fields, keys and message to the shared shop logic and compiles that logic
 * for it.
 */
#include "game/shop/DefenceMenuController.h"

#include "engine/core/Operations.h"
#include "game/shop/ItemShopLogic.h"
#include "game/state/PlaySession.h"

using S = DefenceMenuController;

// Values are matched by position to ItemShopLayout, where neighbours often share a type, so a swap
// can compile unnoticed. The members left out at the end keep their defaults.
const S::Layout S::kLayout = {
    &S::mShield,
    &S::mUnlockShieldBtn,
    &S::mUnlockAllShieldBtn,
    &S::mSelectShieldBtn,
    &S::mSpecialOfferBtn,
    &S::mShieldNameTxt,
    &S::mShieldPriceTxt,
    {&S::mDefendStatusImg},
    &S::mShieldLockImg,
    &S::shield_name,
    {&S::defend},
    &S::prices,
    &S::unlocked_shield,
    &S::selectShieldIndex,
    PlayPrefName::SHIELD_STATES_VALUES,
    PlayPrefName::UNLOCK_SHIELD,
    PlayPrefName::SHIELD_SELECTED,
    &PlaySession::currentShield,
    {"Your shield's defend has been updated successfully!"},
};

// Supplies the code that the header's extern template promises; the numbers must match the base
// class, two shields with one stat.
template class ItemShop<S, 2, 1>;

void DefenceMenuController::RegisterOperations(engine::Operations& ops) {
    ops.add<&S::ShowNextOrPreviousShield>("ShowNextOrPreviousShield");
    ops.add<&S::UpgradeShieldStatus>("UpgradeShieldStatus");
    ops.add<&S::UnlockCurrentShield>("UnlockCurrentShield");
    ops.add<&S::UnlockedAllShield>("UnlockedAllShield");
    ops.add<&S::SelectCurrentShield>("SelectCurrentShield");
    ops.add<&S::HideShield>("HideShield");
}
