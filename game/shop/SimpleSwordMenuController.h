#pragma once
// The simple-sword shop (menu panel 13): browse, unlock, upgrade (attack,
// damage) and select the simple sword the fighter carries. The logic is the
// shops' shared one (ItemShop.h).
#include <array>
#include <string>

#include "game/shop/ItemShop.h"

namespace engine {
class Operations;
}

class SimpleSwordMenuController : public ItemShop<SimpleSwordMenuController, 5, 2> {
    BK_COMPONENT(SimpleSwordMenuController)
public:
    static constexpr int Total_Simple_Sword = kCount;
    // Set in the scene; child i of mSimpleSword is sword i's model.
    engine::ObjectRef mSimpleSword;
    engine::ObjectRef mUnlockSimpleSwordBtn;
    engine::ObjectRef mUnlockAllSimpleSwordBtn;
    engine::ObjectRef mSelectSimpleSwordBtn;
    engine::ObjectRef mSpecialOfferBtn;
    engine::SceneRef<engine::Text> mSimpleSwordNameTxt;
    engine::SceneRef<engine::Text> mSimpleSwordPriceTxt;
    engine::SceneRef<engine::Image> mAttackStatusImg;
    engine::SceneRef<engine::Image> mDamageStatusImg;
    engine::SceneRef<engine::Image> mSimpleSwordLockImg;

    std::array<std::string, Total_Simple_Sword> simple_sword_name = {"Broadsword", "Spartan", "Claymore", "Khopesh",
                                                                     "Great Sword"};
    std::array<int, Total_Simple_Sword> attack = {50, 60, 70, 80, 90};
    std::array<int, Total_Simple_Sword> damage = {40, 50, 60, 70, 80};
    std::array<std::string, Total_Simple_Sword> prices = {"500", "1,000", "1,500", "2,000", "3,000"};
    std::array<bool, Total_Simple_Sword> unlocked_simple_swords = OnlyFirstUnlocked();
    int selectSimpleSwordIndex = 0;

    void ShowNextOrPreviousSimpleSword(int pNextOrPreviousSimpleSwordVal) { Browse(pNextOrPreviousSimpleSwordVal); }
    void UpgradeSimpleSwordStatus(int pType) { Upgrade(pType); }  // 0 attack, 1 damage
    void UnlockCurrentSimpleSword() { UnlockCurrent(); }
    void UnlockedAllSimpleSwords() { UnlockAll(); }
    void SelectCurrentSimpleSword() { SelectCurrent(); }
    void HideSimpleSwords() { Hide(); }
    void SetSimpleSwordStates(const std::string& pStates, int pIndex) { SetStates(pStates, pIndex); }
    void ShowSimpleSwordObject(int pIndex) { ShowObject(pIndex); }
    void CheckAllSimpleSwordsUnlocked() { CheckAllUnlocked(); }

    // Which field plays which role, for the shared logic and the panel builder.
    static const Layout kLayout;

    static void RegisterOperations(engine::Operations& ops);
};

extern template class ItemShop<SimpleSwordMenuController, 5, 2>;
