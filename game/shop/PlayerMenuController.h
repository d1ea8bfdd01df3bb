#pragma once
// The fighter shop (menu panel 6): browse the named fighters as animated
// models, unlock one with coins, upgrade its four stats in steps of 10 for 250
// coins each, and select the fighter that plays levels and duels. The logic is
// the shops' shared one (ItemShop.h); what is the fighter shop's own:
//
// - only the four named fighters are offered; the empty slots keep their data;
// - each showing presents the model ("MenuPlay", "isMenuPlay"), and a showing
//   with the whole game unlocked unlocks every fighter;
// - a selection changes the header's picture and replays the presentation;
// - unlock-all is silent, the saved selection defaults to fighter 0, and each
//   browse logs "CP:::::" with the fighter shown.
#include <array>
#include <string>

#include "game/shop/ItemShop.h"
#include "game/state/GameContants.h"

namespace engine {
class Operations;
}

class PlayerMenuController : public ItemShop<PlayerMenuController, GameContants::Total_Players, 4> {
    BK_COMPONENT(PlayerMenuController)
public:
    static constexpr int kPlayers = kCount;

    // Set in the scene. Child i of mPlayers is fighter i's model; each model's
    // animator has the trigger "MenuPlay" and the bool "isMenuPlay".
    engine::ObjectRef mPlayers;
    engine::ObjectRef mUnlockPlayerBtn;
    engine::ObjectRef mUnlockAllPlayerBtn;
    engine::ObjectRef mSelectPlayerBtn;
    engine::ObjectRef mSpecialOfferBtn;
    engine::SceneRef<engine::Text> mPlayerNameTxt;
    engine::SceneRef<engine::Text> mPlayerPriceTxt;
    engine::SceneRef<engine::Image> mHealthStatusImg, mAttackStatusImg, mDefenceStatusImg, mStemnaStatusImg;
    engine::SceneRef<engine::Image> playerLockImg;

    // An empty name is a slot that is never offered: browsing skips it.
    std::array<std::string, kPlayers> players_name = {
        "DiMaggio", "", "", "", "Fajita", "", "", "Ziggy", "Fiji", "", ""};
    // Percent; built in, then raised by saved upgrades. "stemna" is stamina, as the profile spells it.
    std::array<int, kPlayers> health = {40, 40, 40, 50, 50, 50, 60, 60, 70, 70, 75};
    std::array<int, kPlayers> attack = {50, 50, 50, 60, 60, 70, 70, 80, 80, 80, 85};
    std::array<int, kPlayers> defence = {50, 50, 50, 60, 60, 70, 70, 80, 80, 80, 90};
    std::array<int, kPlayers> stemna = {50, 50, 60, 60, 70, 70, 80, 80, 80, 90, 90};
    std::array<std::string, kPlayers> prices = {"4,000",  "4,500",  "5,000",  "5,500",  "6,000", "10,000",
                                                "12,500", "15,000", "17,500", "20,000", "25,000"};
    std::array<bool, kPlayers> unlocked_players = OnlyFirstUnlocked();
    int selectPlayerIndex = 0;

    // Buttons.
    void ShowNextOrPreviousPlayer(int pNextOrPreviousPlayerVal) { Browse(pNextOrPreviousPlayerVal); }
    void UpgradePlayerStatus(int pType) { Upgrade(pType); }  // 0 health, 1 attack, 2 defence, 3 stemna
    void UnlockCurrentPlayer() { UnlockCurrent(); }
    void UnlockedAllPlayers() { UnlockAll(); }
    void SelectCurrentPlayer() { SelectCurrent(); }
    void PlayPlayerAnimationAgain();
    void HidePlayers() { Hide(); }

    // Internal.
    void SetPlayerStates(const std::string& pStates, int pIndex) { SetStates(pStates, pIndex); }
    void ShowPlayerObject(int pIndex) { ShowObject(pIndex); }
    void CheckAllPlayersUnlocked() { CheckAllUnlocked(); }

    void onShown() override;

    // The shared logic's hooks.
    void ShowModel(engine::GameObject& model);
    void OnBrowsed(int current);
    void OnSelected();

    // Which field plays which role, for the shared logic and the panel builder.
    static const Layout kLayout;

    static void RegisterOperations(engine::Operations& ops);
};

extern template class ItemShop<PlayerMenuController, GameContants::Total_Players, 4>;
