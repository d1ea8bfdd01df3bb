// The dungeon menu as the window draws it and a player's clicks reach it: the
// open foe bright, the locked ones shaded, the unknown foe's mark, and the
// video-unlock control taking the click over its locked card.
#ifdef BLADEKEEP_HAS_DESKTOP
#include "DesktopFixture.h"
#include "game/ads/AdsManager.h"

namespace {

using namespace desktoptest;

constexpr const char* kCards = "Canvas/MenuRoot/DungeonMenu/Opponents/";

}  // namespace

TEST_F(DesktopTest, TheDungeonLadderShowsItsOpenFoeBrightAndTakesThePlayersClicks) {
    front_->setPlayerInput(true);
    Run("call HeaderMenuController.ChangeMenuTitle 4\nwait 1.5\nexpect active Canvas/MenuRoot/DungeonMenu true");
    Picture ladder = Shot("04_dungeon_menu");
    const std::string open = std::string(kCards).append("Opponent1"), locked = std::string(kCards).append("Opponent3");
    double bright = MeanLuminance(ladder, BoxOf(open, 12)), shaded = MeanLuminance(ladder, BoxOf(locked, 12));
    EXPECT_GT(bright - shaded, 40) << "open " << bright << ", locked " << shaded;
    // No foe chosen yet: the versus pair's foe is the gold question mark on dark.
    const std::array<int, 3> gold{242, 189, 64};
    PixelBox unknown = BoxOf("Canvas/MenuRoot/DungeonMenu/FightingOpponent", 16);
    EXPECT_GT(Share(ladder, unknown, [&](auto c) { return Near(c, gold, 50); }), 0.05);
    EXPECT_GT(Share(ladder, unknown, [](auto c) { return c[0] + c[1] + c[2] < 240; }), 0.5);

    Click(WindowPoint(CentreOf(open)));
    Run("frames 2\nexpect dungeon.position 1\nexpect active " + open + "/Chosen true");
    Shot("04_dungeon_pick");

    // The control sits on the locked second card, whose own button is off.
    Click(WindowPoint(CentreOf(std::string(kCards).append("Opponent2/VideoUnlock"))));
    Run("frames 2\nexpect dungeon.position 1");
    ASSERT_NE(AdsManager::Instance(), nullptr);
    EXPECT_EQ(AdsManager::Instance()->rewardedActionName, "unlockOpponent");
}

#endif
