#pragma once
// The shuriken shop (menu panel 15): browse, unlock, upgrade (attack, damage)
// and select the shurikens the fighter throws. The logic is the shops'
// shared one (ItemShop.h).
#include <array>
#include <string>

#include "game/shop/ItemShop.h"

namespace engine {
class Operations;
}

class ShurikenMenuController : public ItemShop<ShurikenMenuController, 3, 2> {
    BK_COMPONENT(ShurikenMenuController)
public:
    static constexpr int Total_Shuriken = kCount;
    // Set in the scene; child i of mShuriken is shuriken i's model.
    engine::ObjectRef mShuriken;
    engine::ObjectRef mUnlockShurikenBtn;
    engine::ObjectRef mUnlockAllShurikenBtn;
    engine::ObjectRef mSelectShurikenBtn;
    engine::ObjectRef mSpecialOfferBtn;
    engine::SceneRef<engine::Text> mShurikenNameTxt;
    engine::SceneRef<engine::Text> mShurikenPriceTxt;
    engine::SceneRef<engine::Image> mAttackStatusImg;
    engine::SceneRef<engine::Image> mDamageStatusImg;
    engine::SceneRef<engine::Image> mShurikenLockImg;

    std::array<std::string, Total_Shuriken> shuriken_name = {"Kunais", "Hira", "Juji Ken"};
    std::array<int, Total_Shuriken> attack = {30, 40, 50};
    std::array<int, Total_Shuriken> damage = {50, 60, 70};
    std::array<std::string, Total_Shuriken> prices = {"500", "1,000", "1,500"};
    std::array<bool, Total_Shuriken> unlocked_shurikens = OnlyFirstUnlocked();
    int selectShurikenIndex = 0;

    void ShowNextOrPreviousShuriken(int pNextOrPreviousShurikenVal) { Browse(pNextOrPreviousShurikenVal); }
    void UpgradeShurikenStatus(int pType) { Upgrade(pType); }  // 0 attack, 1 damage
    void UnlockCurrentShuriken() { UnlockCurrent(); }
    void UnlockedAllShuriken() { UnlockAll(); }
    void SelectCurrentShuriken() { SelectCurrent(); }
    void HideShurikens() { Hide(); }
    void SetShurikenStates(const std::string& pStates, int pIndex) { SetStates(pStates, pIndex); }
    void ShowShurikenObject(int pIndex) { ShowObject(pIndex); }
    void CheckAllShurikensUnlocked() { CheckAllUnlocked(); }

    // Which field plays which role, for the shared logic and the panel builder.
    static const Layout kLayout;

    static void RegisterOperations(engine::Operations& ops);
};

extern template class ItemShop<ShurikenMenuController, 3, 2>;
