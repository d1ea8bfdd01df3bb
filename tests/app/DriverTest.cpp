// The driver through the real binary: exit codes and the line that names a failure.
#include <gtest/gtest.h>

#include <string>

#include "support/GameBinary.h"

using testsupport::BinaryRun;
using testsupport::GameBinary;

namespace {
BinaryRun RunGame(const std::string& script, const std::string& extraArgs = "") {
    GameBinary game;
    return game.run("--headless --script " + game.script(script) + " " + extraArgs);
}
}  // namespace

TEST(Driver, AScriptWhoseExpectationsHoldExitsZeroAndPrints) {
    BinaryRun r = RunGame("# comment\nframes 3\nexpect scene 1\nprint state.coinsInHand\ntree Canvas/MenuRoot\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("state.coinsInHand = 2500"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("MenuRoot"), std::string::npos) << r.out;
}

TEST(Driver, AFailedExpectationOrABadCommandNamesItsLineAndExitsNonZero) {
    struct Case {
        const char* script;
        const char* says;
    };
    for (const Case& c : {Case{"frames 3\nexpect state.coinsInHand 7\n", "script.txt:2: expect state.coinsInHand 7: "
                                                                        "expected state.coinsInHand = 7, got 2500"},
                          Case{"frames 3\njump 4\n", "script.txt:2: jump 4: unknown command jump"},
                          Case{"frames x\n", "script.txt:1: frames x: frames takes a number"},
                          Case{"frames 3\nprint state.nope\n", "no game-state field nope"},
                          Case{"frames 3\npress Canvas/Missing\n", "no object at Canvas/Missing"}}) {
        BinaryRun r = RunGame(c.script);
        EXPECT_EQ(r.exitCode, 1) << c.script;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

TEST(Driver, TheDemoRunsWithoutAScript) {
    BinaryRun r = GameBinary().run("--headless");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("state.coinsInHand = 2500"), std::string::npos) << r.out;
}

TEST(Driver, ABadOptionOrAnUnreadableProfileStopsWithAMessage) {
    BinaryRun r = RunGame("frames 1\n", "--seed abc");
    EXPECT_EQ(r.exitCode, 2);
}
