#pragma once
// The shield shop (menu panel 16): browse, unlock, upgrade (defend, its one
// stat) and select the shield the fighter carries. The logic is the
// shops' shared one (ItemShop.h); a shield's stats string is a single number.
#include <array>
#include <string>

#include "game/shop/ItemShop.h"

namespace engine {
class Operations;
}

class DefenceMenuController : public ItemShop<DefenceMenuController, 2, 1> {
    BK_COMPONENT(DefenceMenuController)
public:
    static constexpr int Total_Shield = kCount;
    // Set in the scene; child i of mShield is shield i's model.
    engine::ObjectRef mShield;
    engine::ObjectRef mUnlockShieldBtn;
    engine::ObjectRef mUnlockAllShieldBtn;
    engine::ObjectRef mSelectShieldBtn;
    engine::ObjectRef mSpecialOfferBtn;
    engine::SceneRef<engine::Text> mShieldNameTxt;
    engine::SceneRef<engine::Text> mShieldPriceTxt;
    engine::SceneRef<engine::Image> mDefendStatusImg;
    engine::SceneRef<engine::Image> mShieldLockImg;

    std::array<std::string, Total_Shield> shield_name = {"Great Shield", "Nord Strom Shield"};
    std::array<int, Total_Shield> defend = {40, 50};
    std::array<std::string, Total_Shield> prices = {"500", "2,000"};
    std::array<bool, Total_Shield> unlocked_shield = OnlyFirstUnlocked();
    int selectShieldIndex = 0;

    void ShowNextOrPreviousShield(int pNextOrPreviousShieldVal) { Browse(pNextOrPreviousShieldVal); }
    void UpgradeShieldStatus(int pType) { Upgrade(pType); }  // 0 defend; there is no other
    void UnlockCurrentShield() { UnlockCurrent(); }
    void UnlockedAllShield() { UnlockAll(); }
    void SelectCurrentShield() { SelectCurrent(); }
    void HideShield() { Hide(); }
    void SetShieldStates(const std::string& pStates, int pIndex) { SetStates(pStates, pIndex); }
    void ShowShieldObject(int pIndex) { ShowObject(pIndex); }
    void CheckAllShieldsUnlocked() { CheckAllUnlocked(); }

    // Which field plays which role, for the shared logic and the panel builder.
    static const Layout kLayout;

    static void RegisterOperations(engine::Operations& ops);
};

extern template class ItemShop<DefenceMenuController, 2, 1>;
