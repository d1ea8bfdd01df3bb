#pragma once
// The katana shop (menu panel 14): browse, unlock, upgrade (attack, damage) and
// select the katana the fighter carries. The logic is the shops' shared
// one (ItemShop.h).
#include <array>
#include <string>

#include "game/shop/ItemShop.h"

namespace engine {
class Operations;
}

class KatanaSwordMenuController : public ItemShop<KatanaSwordMenuController, 4, 2> {
    BK_COMPONENT(KatanaSwordMenuController)
public:
    static constexpr int Total_Katana_Sword = kCount;
    // Set in the scene; child i of mKatanaSword is katana i's model.
    engine::ObjectRef mKatanaSword;
    engine::ObjectRef mUnlockKatanaSwordBtn;
    engine::ObjectRef mUnlockAllKatanaSwordBtn;
    engine::ObjectRef mSelectKatanaSwordBtn;
    engine::ObjectRef mSpecialOfferBtn;
    engine::SceneRef<engine::Text> mKatanaSwordNameTxt;
    engine::SceneRef<engine::Text> mKatanaSwordPriceTxt;
    engine::SceneRef<engine::Image> mAttackStatusImg;
    engine::SceneRef<engine::Image> mDamageStatusImg;
    engine::SceneRef<engine::Image> mKatanaSwordLockImg;

    std::array<std::string, Total_Katana_Sword> katana_sword_name = {"ZS-9494 Shot", "ZS-9494 Long", "Chisa Katana",
                                                                     "O Katana"};
    std::array<int, Total_Katana_Sword> attack = {60, 70, 60, 80};
    std::array<int, Total_Katana_Sword> damage = {40, 60, 40, 80};
    // Not ascending: the Chisa costs less than the Long.
    std::array<std::string, Total_Katana_Sword> prices = {"500", "1,500", "1,000", "2,000"};
    std::array<bool, Total_Katana_Sword> unlocked_katana_swords = OnlyFirstUnlocked();
    int selectKatanaSwordIndex = 0;

    void ShowNextOrPreviousKatanaSword(int pNextOrPreviousKatanaSwordVal) { Browse(pNextOrPreviousKatanaSwordVal); }
    void UpgradeKatanaSwordStatus(int pType) { Upgrade(pType); }  // 0 attack, 1 damage
    void UnlockCurrentKatanaSword() { UnlockCurrent(); }
    void UnlockedAllKatanaSwords() { UnlockAll(); }
    void SelectCurrentKatanaSword() { SelectCurrent(); }
    void HideKatanaSwords() { Hide(); }
    void SetKatanaSwordStates(const std::string& pStates, int pIndex) { SetStates(pStates, pIndex); }
    void ShowKatanaSwordObject(int pIndex) { ShowObject(pIndex); }
    void CheckAllKatanaSwordsUnlocked() { CheckAllUnlocked(); }

    // Which field plays which role, for the shared logic and the panel builder.
    static const Layout kLayout;

    static void RegisterOperations(engine::Operations& ops);
};

extern template class ItemShop<KatanaSwordMenuController, 4, 2>;
