/*
 * Connects the shuriken shop's fields, save keys and messages to the shared shop logic and
 * registers its button operations by name; there is no behaviour here beyond that.
 */
#include "game/shop/ShurikenMenuController.h"

#include "engine/core/Operations.h"
#include "game/shop/ItemShopLogic.h"
#include "game/state/PlaySession.h"

using S = ShurikenMenuController;

// Matched by position: in the image, stat and message lists slot 0 is attack and slot 1 damage, as
// UpgradeShurikenStatus expects. Trailing entries left out take their defaults.
const S::Layout S::kLayout = {
    &S::mShuriken,
    &S::mUnlockShurikenBtn,
    &S::mUnlockAllShurikenBtn,
    &S::mSelectShurikenBtn,
    &S::mSpecialOfferBtn,
    &S::mShurikenNameTxt,
    &S::mShurikenPriceTxt,
    {&S::mAttackStatusImg, &S::mDamageStatusImg},
    &S::mShurikenLockImg,
    &S::shuriken_name,
    {&S::attack, &S::damage},
    &S::prices,
    &S::unlocked_shurikens,
    &S::selectShurikenIndex,
    PlayPrefName::SHURIKEN_STATES_VALUES,
    PlayPrefName::UNLOCK_SHURIKEN,
    PlayPrefName::SHURIKEN_SELECTED,
    &PlaySession::currentShuriken,
    {"Your shuriken's attack has been updated successfully!", "Your shuriken's damage has been updated successfully!"},
};

// The counts 3 and 2 must equal those in the header's base class and extern declaration.
template class ItemShop<S, 3, 2>;

void ShurikenMenuController::RegisterOperations(engine::Operations& ops) {
    ops.add<&S::ShowNextOrPreviousShuriken>("ShowNextOrPreviousShuriken");
    ops.add<&S::UpgradeShurikenStatus>("UpgradeShurikenStatus");
    ops.add<&S::UnlockCurrentShuriken>("UnlockCurrentShuriken");
    ops.add<&S::UnlockedAllShuriken>("UnlockedAllShuriken");
    ops.add<&S::SelectCurrentShuriken>("SelectCurrentShuriken");
    ops.add<&S::HideShurikens>("HideShurikens");
}
