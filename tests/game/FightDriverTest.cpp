// The driver's fight commands refuse what they cannot do, with the reason.
#include <cmath>

#include "game/state/PlaySession.h"
#include "tests/support/FightFixture.h"

using namespace testsupport;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class FightDriver : public FightFixture {};

TEST_F(FightDriver, BadFightCommandsAndQueriesSayWhatIsWrong) {
    StartArena({});
    struct Case {
        const char* line;
        const char* reason;
    };
    // Each reason is compared whole, so rewording a driver message breaks its case here. The lines
    // cover a value out of range, a word where numbers belong, too few or too many arguments, and
    // a query without its field.
    for (const Case& c : {Case{"move 1.5 0", "move takes a stick position from -1 to 1 on each axis"},
                          Case{"move left", "move takes two numbers"},
                          Case{"look 10", "look takes two numbers"},
                          Case{"hold", "hold takes one input name"},
                          Case{"tap RB LB", "tap takes one input name"},
                          Case{"print kit.Fighters/Fighter0", "kit queries read kit.PATH.FIELD"},
                          Case{"print kit.Nobody.health", "no object at Nobody"},
                          Case{"print kit.Fighters/Fighter0.mood", "Fighters/Fighter0 has no kit field mood"},
                          Case{"print fight now", "print fight takes no argument"}}) {
        // Fresh for each line, so an earlier refusal's text cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(TryRun(c.line, &error)) << c.line;
        EXPECT_EQ(error, c.reason) << c.line;
    }
    Run("look 30 -5");
    EXPECT_EQ(Query("kit.MainCamera.pitch"), "7");

    const std::string spar =
        "spar takes a number of guards from 1 to 16, a distance from 0.5 to 15 metres, and optionally still";
    // 0 and 17 fall just outside the guard count, 1.5 is no whole number, 0.2 and 16 miss the
    // distance range, and all share one message.
    for (const char* line : {"spar", "spar 0 1.5", "spar 17 1.5", "spar 1.5 2", "spar 2 0.2", "spar 2 16",
                             "spar 2 far", "spar 2 1.5 calm"}) {
        std::string error;
        EXPECT_FALSE(TryRun(line, &error)) << line;
        EXPECT_EQ(error, spar) << line;
    }
    // Several guards stand on an arc in front of the fighter, DIST from it, facing it.
    session().currentGPMOde = GameContants::GamePlayMode::Hard;
    // The mode is already Hard when the guards are made, which gives the health check below its
    // meaning.
    Run("spar 3 2.5 still");
    for (const char* guard : {"Sparring1", "Sparring2", "Sparring3"}) {
        const auto* g = Get<kit::AIController>(guard);
        ASSERT_NE(g, nullptr) << guard;
        // Measured over the ground only, leaving height out.
        const engine::Vec3 to = g->position() - Get<kit::Character>("Fighter0")->position();
        EXPECT_NEAR(std::hypot(to.x, to.z), 2.5f, 0.05f) << guard;
        // At 2.5 m, a z above 1.5 keeps a guard within 2 m to either side, about 53 degrees off
        // straight ahead.
        EXPECT_GT(to.z, 1.5f) << guard << " is in front";
        EXPECT_TRUE(g->FacesPoint(Get<kit::Character>("Fighter0")->position(), 5)) << guard;
        EXPECT_FLOAT_EQ(g->maxHealth, 100) << "the Guard template's health at any difficulty";
    }
    EXPECT_EQ(Query("kit.Fighter0.drawn"), "2") << "its sword drawn";
    EXPECT_EQ(Query("kit.Sparring2.state"), "idle");
    Run("frames 120");
    EXPECT_EQ(Query("kit.Sparring2.state"), "idle") << "still guards start nothing";
    // The state is read only before and after the wait; the hit count also covers blows landed in
    // between.
    EXPECT_EQ(Query("kit.Fighter0.hits"), "0");
}
