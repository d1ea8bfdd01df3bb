// A full-screen ad owns the player's input: the driver's keys and presses
// reach the ad, never the menu beneath it.
#include "AdsFixture.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

namespace {

using testsupport::AdsFixture;

class AdScreenInput : public AdsFixture {
protected:
    long Skipped() { return Count("a.rewarded skipped") + Count("b.rewarded skipped"); }
};

TEST_F(AdScreenInput, TheBackKeyClosesTheAdAndTheExitPanelDoesNotOpen) {
    StartWithAds("", 3);
    WaitUntilAdsAreLoaded();
    const int coins = session().coinsInHand;
    Run("call HeaderMenuController.WatchVideoToGetFreeCoins\nwait 1");
    ASSERT_NE(Query("ads.screen"), "none");

    Run("key Escape\nwait 1");
    EXPECT_EQ(Query("ads.screen"), "none");
    EXPECT_EQ(Skipped(), 1);
    EXPECT_EQ(Query("active " + At("ExitMenu")), "false");
    EXPECT_EQ(Query("active " + At("MainMenu")), "true");
    EXPECT_EQ(session().coinsInHand, coins) << "an ad closed early paid";

    // With the ad gone the back key is the menu's again.
    Run("key Escape\nwait 0.5");
    EXPECT_EQ(Query("active " + At("ExitMenu")), "true");
}

TEST_F(AdScreenInput, PressesAndOtherKeysUnderTheAdAreRefusedOrDropped) {
    StartWithAds("", 3);
    WaitUntilAdsAreLoaded();
    Run("call HeaderMenuController.WatchVideoToGetFreeCoins\nwait 1");
    ASSERT_NE(Query("ads.screen"), "none");

    for (const char* line : {"press Canvas/MenuRoot/MainMenu/PlayButton", "slide Canvas/MenuRoot/SettingMenu/SoundVolumeSlider 0.2"}) {
        std::string why;
        EXPECT_FALSE(TryRun(line, &why)) << line;
        EXPECT_EQ(why, "refused: a full-screen ad covers the screen") << line;
    }
    Run("hold Space\ntap Return\nframes 2");
    EXPECT_FALSE(Engine().input().getKey("Space"));
    EXPECT_NE(Query("ads.screen"), "none") << "only the back key closes the ad";
    EXPECT_EQ(Skipped(), 0);

    // The ad ends by itself; the same press is the menu's then.
    Run("wait 3\npress Canvas/MenuRoot/MainMenu/PlayButton\nwait 0.4");
    EXPECT_EQ(Query("active " + At("ModeMenu")), "true");
}

}  // namespace
