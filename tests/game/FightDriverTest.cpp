// The driver's fight commands refuse what they cannot do, with the reason.
#include "tests/support/FightFixture.h"

using namespace testsupport;

// Feeds malformed command lines to one running arena and compares each error text exactly, so
// rewording a message in the driver fails here. A valid look follows, to show that the refusals
// have not stopped the driver from working.
class FightDriver : public FightFixture {};

TEST_F(FightDriver, BadFightCommandsAndQueriesSayWhatIsWrong) {
    StartArena({});
    struct Case {
        const char* line;
        const char* reason;
    };
    for (const Case& c : {Case{"move 1.5 0", "move takes a stick position from -1 to 1 on each axis"},
                          Case{"move left", "move takes two numbers"},
                          Case{"look 10", "look takes two numbers"},
                          Case{"hold", "hold takes one input name"},
                          Case{"tap RB LB", "tap takes one input name"},
                          Case{"print kit.Fighters/Fighter0", "kit queries read kit.PATH.FIELD"},
                          Case{"print kit.Nobody.health", "no object at Nobody"},
                          Case{"print kit.Fighters/Fighter0.mood", "Fighters/Fighter0 has no kit field mood"}}) {
        std::string error;
        EXPECT_FALSE(TryRun(c.line, &error)) << c.line;
        EXPECT_EQ(error, c.reason) << c.line;
    }
    // The first number turns the camera sideways and the second tilts it; only the tilt is read
    // back here.
    Run("look 30 -5");
    EXPECT_EQ(Query("kit.MainCamera.pitch"), "7");
}
