// The weapon button pressed again while a sword is still coming out or going
// back: every tap moves the cycle on (nothing, sword, katana, nothing...), the
// hand catches up with the last tap, and nothing is drawn that the cycle does
// not name. In a story level as a player plays it, and in the small arena for
// the rhythms of taps.
#include <string>

#include "LevelFixture.h"
#include "kit/items/ItemManager.h"
#include "tests/support/FightFixture.h"

namespace {

using testsupport::FightFixture;
using testsupport::LevelFixture;

class WeaponDrawInALevel : public LevelFixture {
protected:
    kit::ItemManager& Items() { return *Get<kit::ItemManager>(Hud().mPlayer->path()); }
};

TEST_F(WeaponDrawInALevel, ThreeTapsHalfASecondApartEndWithNothingDrawn) {
    StartWith(0);
    EnterAndPlay(0);
    // The third tap comes while the katana is still being drawn and turns
    // the cycle back to nothing.
    Run("tap Weapon\nwait 0.5\ntap Weapon\nwait 0.5\ntap Weapon\nwait 3");
    EXPECT_EQ(Query("kit." + Hud().mPlayer->path() + ".drawn"), "0");
    EXPECT_EQ(Items().drawnIndex(), -1);
    EXPECT_EQ(Items().heldWeapon(), nullptr);
}

class WeaponDrawRhythms : public FightFixture {
protected:
    kit::ItemManager& Items() { return *Get<kit::ItemManager>(FighterPath()); }
};

TEST_F(WeaponDrawRhythms, AfterNTapsAtAnyPaceTheHandHoldsTheNthStepOfTheCycle) {
    StartArena({});
    ASSERT_EQ(Items().weapons.size(), 2u);
    const char* byTaps[] = {"0", "2", "3"};  // nothing, the sword, the katana
    for (const char* gap : {"0.05", "0.2", "0.35", "0.6"}) {
        for (int taps = 1; taps <= 4; ++taps) {
            SCOPED_TRACE(std::to_string(taps) + " taps " + gap + " s apart");
            for (int t = 0; t < taps; ++t) Run(std::string("tap Weapon\nwait ") + gap);
            Run("wait 3");
            EXPECT_EQ(Query("kit." + FighterPath() + ".drawn"), byTaps[taps % 3]);
            EXPECT_EQ(Items().targetIndex(), Items().drawnIndex());
            // Back to nothing for the next rhythm.
            for (int t = 0; t < 2 && Items().drawnIndex() >= 0; ++t) Run("tap Weapon\nwait 3");
            ASSERT_EQ(Items().drawnIndex(), -1);
        }
    }
    // An index the list does not have asks for nothing in the hand.
    for (int index : {-3, 2, 9}) {
        SCOPED_TRACE("Equip(" + std::to_string(index) + ") mid-draw");
        Items().Equip(0);
        Run("wait 0.1");
        Items().Equip(index);
        EXPECT_EQ(Items().targetIndex(), -1);
        Run("wait 3");
        EXPECT_EQ(Items().drawnIndex(), -1);
    }
}

}  // namespace
