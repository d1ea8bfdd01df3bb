// The bench fight that the window's frame times are measured on stays a real
// fight: the guards see the fighter and close in, the fighter swings, lands
// blows and stays up however long it runs.
#include <gtest/gtest.h>

#include "content/bench/BenchScenes.h"
#include "kit/ai/AIController.h"
#include "tests/support/GameFixture.h"

namespace {

using CastleFightBench = testsupport::GameFixture;

TEST_F(CastleFightBench, EightGuardsCloseInOnTheFighterWhoSwingsAndStaysUp) {
    options.moreScenes = content::bench::RegisterBenchScenes;
    StartGame();
    // Long enough for several swings even when the guards stagger the fighter
    // out of some of its presses.
    Run("load CastleFight\nwait 10");
    EXPECT_EQ(Query("kit.Fighters/Fighter0.dead"), "false");
    EXPECT_GE(std::stoi(Query("kit.Fighters/Fighter0.swings")), 3) << Query("fight");
    EXPECT_GT(std::stoi(Query("kit.Fighters/Fighter0.hits")), 0) << "the guards fight back";
    int fighting = 0, guards = 0;
    for (auto& child : Find("Guards")->children()) {
        auto* ai = child->getComponent<kit::AIController>();
        if (!ai) continue;
        ++guards;
        const std::string state = Query("kit.Guards/" + child->name() + ".mind");
        fighting += state == "chase" || state == "combat";
    }
    EXPECT_EQ(guards, 8);
    EXPECT_GE(fighting, 6) << "nearly all are in the fight";
}

}  // namespace
