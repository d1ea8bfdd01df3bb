#pragma once
// The fighter shop (menu panel 6): browse the named fighters as animated
// models, unlock one with coins, upgrade its four stats in steps of 10 for 250
// coins each, and select the fighter that plays levels and duels.
//
// Stats, unlock flags and the selection are loaded from the profile when the
// component is created (the panel's first showing in a visit to the main menu)
// and kept in memory for the rest of the visit.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuPanelExit.h"
#include "game/shop/ShopCommon.h"
#include "game/state/GameContants.h"

namespace engine {
class Operations;
}

class PlayerMenuController : public engine::Component, public MenuPanelExit {
    BK_COMPONENT(PlayerMenuController)
public:
    static constexpr int kPlayers = GameContants::Total_Players;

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
    static constexpr int requiredUpgradeAmount = shop::kRequiredUpgradeAmount;
    static constexpr int incrementFactor = shop::kIncrementFactor;
    std::array<bool, kPlayers> unlocked_players = {
        true, false, false, false, false, false, false, false, false, false, false};
    int selectPlayerIndex = 0;

    // Buttons.
    void ShowNextOrPreviousPlayer(int pNextOrPreviousPlayerVal);  // +1 next, -1 previous
    void UpgradePlayerStatus(int pType);                          // 0 health, 1 attack, 2 defence, 3 stemna
    void UnlockCurrentPlayer();
    void UnlockedAllPlayers();
    void SelectCurrentPlayer();
    void PlayPlayerAnimationAgain();
    void HidePlayers();

    // Internal.
    void SetPlayerStates(const std::string& pStates, int pIndex);
    void ShowPlayerObject(int pIndex);
    void CheckAllPlayersUnlocked();

    void onCreate() override;
    void onShown() override;
    void OnMenuPanelLeft() override { HidePlayers(); }

    static void RegisterOperations(engine::Operations& ops);

private:
    // currentPlayer as an index into the tables; a value from outside the range
    // (a hand-edited profile reaches it through the gameplay scene) shows fighter 0.
    int CurrentPlayer();
    void SwapUnlockAllForSpecialOffer();
};
