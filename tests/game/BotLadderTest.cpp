// The bot climbs a fighter's whole ladder of duels on Medium through the real
// menu: the dungeon panel's countdown starts each duel against the highest
// open position, the loading scene brings the arena, the count-down starts the
// fight, the bot wins it and its next action opens the dungeon panel again,
// until the duel at position 10 is won and every position is open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "MenuFixture.h"
#include "game/state/GameContants.h"

namespace {

class BotLadder : public testsupport::MenuFixture {};

}  // namespace

TEST_F(BotLadder, WithTheBestFighterItWinsEveryDuelOfTheLadderOnMedium) {
    auto profile = BestFighterProfile();
    profile.push_back({"GAME_DIFFICULTY_LEVEL", 1});
    Preset(profile);
    StartGame();
    Open(2);
    Run("press " + At("ModeMenu/DungeonButton"));
    Run("autoplay on");
    std::string told;
    // Each duel: the panel's 20 s, the loading scene, the 6 s count-down, the
    // fight and the dialogs; the bot leaves each win by its next action.
    for (int frame = 0; frame < 60 * 60 * 30; ++frame) {
        Frames(1);
        told = Query("autoplay.last");
        if (told.rfind("duel at position 10 ", 0) == 0 || Query("autoplay.result") == "failed") break;
    }
    Run("autoplay off");
    EXPECT_EQ(told.rfind("duel at position 10 complete", 0), 0u) << told << "\n" << DriverOutput();
    const std::string out = DriverOutput();
    if (getenv("BOT_TELL")) std::cout << out;  // BOT_TELL=1 shows what the bot told
    for (int p = 1; p <= 10; ++p)
        EXPECT_NE(out.find("bot: duel at position " + std::to_string(p) + " complete"), std::string::npos) << p;
    EXPECT_EQ(out.find(" failed"), std::string::npos) << "no duel was lost on the way\n" << out;
    Run("expect pref.UNLOCK_OPPONENT_STATUS0 1,1,1,1,1,1,1,1,1,1,1");
}
