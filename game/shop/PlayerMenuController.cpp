/*
 * Binds the fighter shop's scene parts, item data, save keys and messages to the shared shop logic
 * through one table of member pointers, and adds the behaviour that is the fighters' own. Opening
 * the panel enters at onShown, which may unlock every fighter before the shared showing runs.
 * Button presses come in by the names registered at the end, and the shared logic calls back
 * through the ShowModel, OnBrowsed and OnSelected hooks.
 */
#include "game/shop/PlayerMenuController.h"

#include "engine/core/AnimatorParameters.h"
#include "engine/core/Operations.h"
#include "game/shop/ItemShopLogic.h"
#include "game/state/PlaySession.h"

using P = PlayerMenuController;

// Entries are matched by position. The stat images, stat arrays and update messages must keep one
// order, the one UpgradePlayerStatus takes: 2, for example, pairs mDefenceStatusImg, defence and
// the defence message.
const P::Layout P::kLayout = {
    &P::mPlayers,
    &P::mUnlockPlayerBtn,
    &P::mUnlockAllPlayerBtn,
    &P::mSelectPlayerBtn,
    &P::mSpecialOfferBtn,
    &P::mPlayerNameTxt,
    &P::mPlayerPriceTxt,
    {&P::mHealthStatusImg, &P::mAttackStatusImg, &P::mDefenceStatusImg, &P::mStemnaStatusImg},
    &P::playerLockImg,
    &P::players_name,
    {&P::health, &P::attack, &P::defence, &P::stemna},
    &P::prices,
    &P::unlocked_players,
    &P::selectPlayerIndex,
    PlayPrefName::PLAYER_STATES_VALUES,
    PlayPrefName::UNLOCK_PLAYER,
    PlayPrefName::PLAYER_SELECTED,
    &PlaySession::currentPlayer,
    {"Your health has been updated successfully!", "Your attack has been updated successfully!",
     "Your defence has been updated successfully!", "Your stema has been updated successfully!"},
    "fighter",
    false,
    false,
};

// The header declares this instantiation extern, so the template's code is generated here, where
// ItemShopLogic.h is included.
template class ItemShop<P, GameContants::Total_Players, 4>;

void PlayerMenuController::onShown() {
    // Unlocking comes first so that the shared showing already works from the unlocked state. A
    // hidden or unset unlock-all button skips it.
    if (session().isAllGameUnlocked && shop::IsShown(mUnlockAllPlayerBtn)) UnlockedAllPlayers();
    ItemShop::onShown();
}

void PlayerMenuController::ShowModel(engine::GameObject& model) {
    // The presentation starts over each time a fighter is shown. The figure's
    // animator, whichever kind it is: the shop only sets parameters.
    auto* animator = model.getComponent<engine::AnimatorParameters>();
    // Cleared before the model is activated and set again after the trigger, so each showing gives
    // a fresh false-to-true change even if the flag was left true.
    if (animator) animator->setBool("isMenuPlay", false);
    model.setActive(true);
    if (animator) {
        animator->setTrigger("MenuPlay");
        animator->setBool("isMenuPlay", true);
    }
}

void PlayerMenuController::OnBrowsed(int current) { engine::log("CP:::::" + std::to_string(current)); }

void PlayerMenuController::OnSelected() {
    // Without a navigator only the header picture is skipped; the animation still replays.
    if (HeaderMenuController* nav = shop::Navigator(*this)) nav->ChangedPlayerProfilePic(selectPlayerIndex);
    PlayPlayerAnimationAgain();
}

// Fires the trigger again on the model now browsed, without clearing the flag first as ShowModel
// does. A missing model or animator makes it a no-op.
void PlayerMenuController::PlayPlayerAnimationAgain() {
    engine::GameObject* model = shop::Model(mPlayers, Current());
    if (auto* animator = model ? model->getComponent<engine::AnimatorParameters>() : nullptr) {
        animator->setTrigger("MenuPlay");
        animator->setBool("isMenuPlay", true);
    }
}

void PlayerMenuController::RegisterOperations(engine::Operations& ops) {
    ops.add<&P::ShowNextOrPreviousPlayer>("ShowNextOrPreviousPlayer");
    ops.add<&P::UpgradePlayerStatus>("UpgradePlayerStatus");
    ops.add<&P::UnlockCurrentPlayer>("UnlockCurrentPlayer");
    ops.add<&P::UnlockedAllPlayers>("UnlockedAllPlayers");
    ops.add<&P::SelectCurrentPlayer>("SelectCurrentPlayer");
    ops.add<&P::PlayPlayerAnimationAgain>("PlayPlayerAnimationAgain");
    ops.add<&P::HidePlayers>("HidePlayers");
}
