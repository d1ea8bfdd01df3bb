// The five shops run on one shared logic; these are the places where the
// fighter shop and the weapon shops part ways, shop by shop.
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

using testsupport::ShopFixture;

namespace {

struct Shop {
    int state;
    const char* panel;
    const char* unlockKey;
    int PlaySession::*current;  // the session's field of the shown item
    int owned;            // an item other than 0 that the profile owns
    bool unlockAllSound;  // unlock-all plays the button sound
    bool selectedIsShown;  // with no saved selection, the shown item counts as selected
};
void PrintTo(const Shop& s, std::ostream* os) { *os << s.panel; }

const Shop kShops[] = {
    {6, "PlayerMenu", "UNLOCK_PLAYER", &PlaySession::currentPlayer, 4, false, false},
    {13, "SimpleSwordMenu", "UNLOCK_SIMPLE_SWORD", &PlaySession::currentSimpleSword, 1, true, true},
    {14, "KatanaSwordMenu", "UNLOCK_KATANA_SWORD", &PlaySession::currentKatanaSword, 1, true, true},
    {15, "ShurikenMenu", "UNLOCK_SHURIKEN", &PlaySession::currentShuriken, 1, true, true},
    {16, "DefenceMenu", "UNLOCK_SHIELD", &PlaySession::currentShield, 1, true, true},
};

class ShopDifferences : public ShopFixture, public ::testing::WithParamInterface<Shop> {
protected:
    std::string In(const std::string& part) const { return std::string(GetParam().panel) + "/" + part; }
};

}  // namespace

TEST_P(ShopDifferences, UnlockAllPlaysTheButtonSoundInTheWeaponShopsOnly) {
    StartGame();
    Open(GetParam().state);
    Run("wait 3");  // the panel's own sounds (the typed title) are over
    ASSERT_EQ(Query("sound").find(" playing "), std::string::npos) << Query("sound");
    Run("press " + At(In("UnlockAllButton")) + "\nframes 2");
    const bool playing = Query("sound").rfind("buttonSound playing ", 0) == 0;
    EXPECT_EQ(playing, GetParam().unlockAllSound) << Query("sound");
}

TEST_P(ShopDifferences, WithNoSavedSelectionTheWeaponShopsTakeTheShownItemAndTheFighterShopFighterZero) {
    const Shop& s = GetParam();
    Preset({{s.unlockKey + std::to_string(s.owned), 1}});
    StartGame();
    session().*s.current = s.owned;  // browsed to before the shop is first shown
    Open(s.state);
    ExpectActive(In("UnlockButton"), false);
    ExpectActive(In("SelectButton"), !s.selectedIsShown);
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopDifferences, ::testing::ValuesIn(kShops),
                         [](const auto& info) { return std::string(info.param.panel); });
