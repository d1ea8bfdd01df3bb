/*
 * Connects the simple-sword shop's fields, save keys and messages to the shared shop logic and
 * registers its button operations by name; browsing, buying and upgrading all run in the shared
 * template.
 */
#include "game/shop/SimpleSwordMenuController.h"

#include "engine/core/Operations.h"
#include "game/shop/ItemShopLogic.h"
#include "game/state/PlaySession.h"

using S = SimpleSwordMenuController;

// Matched by position: in the image, stat and message lists slot 0 is attack and slot 1 damage, as
// UpgradeSimpleSwordStatus expects. Trailing entries left out take their defaults.
const S::Layout S::kLayout = {
    &S::mSimpleSword,
    &S::mUnlockSimpleSwordBtn,
    &S::mUnlockAllSimpleSwordBtn,
    &S::mSelectSimpleSwordBtn,
    &S::mSpecialOfferBtn,
    &S::mSimpleSwordNameTxt,
    &S::mSimpleSwordPriceTxt,
    {&S::mAttackStatusImg, &S::mDamageStatusImg},
    &S::mSimpleSwordLockImg,
    &S::simple_sword_name,
    {&S::attack, &S::damage},
    &S::prices,
    &S::unlocked_simple_swords,
    &S::selectSimpleSwordIndex,
    PlayPrefName::SIMPLE_SWORD_STATES_VALUES,
    PlayPrefName::UNLOCK_SIMPLE_SWORD,
    PlayPrefName::SIMPLE_SWORD_SELECTED,
    &PlaySession::currentSimpleSword,
    {"Your sword's attack has been updated successfully!", "Your sword's damage has been updated successfully!"},
};

// Five swords with two stats each; both counts must equal those in the header's base class and
// extern declaration.
template class ItemShop<S, 5, 2>;

void SimpleSwordMenuController::RegisterOperations(engine::Operations& ops) {
    ops.add<&S::ShowNextOrPreviousSimpleSword>("ShowNextOrPreviousSimpleSword");
    ops.add<&S::UpgradeSimpleSwordStatus>("UpgradeSimpleSwordStatus");
    ops.add<&S::UnlockCurrentSimpleSword>("UnlockCurrentSimpleSword");
    ops.add<&S::UnlockedAllSimpleSwords>("UnlockedAllSimpleSwords");
    ops.add<&S::SelectCurrentSimpleSword>("SelectCurrentSimpleSword");
    ops.add<&S::HideSimpleSwords>("HideSimpleSwords");
}
