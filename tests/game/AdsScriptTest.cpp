// The ads outcome script through the real binary, and a plan it cannot read.
#include <gtest/gtest.h>

#include <string>

#include "support/GameBinary.h"

using testsupport::BinaryRun;
using testsupport::GameBinary;

namespace {
// The single quotes keep the plan's semicolons inside one argument, so a plan must not contain a
// single quote itself.
BinaryRun RunWithPlan(const std::string& plan, const std::string& script) {
    return GameBinary().run("--headless --ads '" + plan + "' --script " + BLADEKEEP_TEST_DIR + "/game/scripts/" +
                            script);
}
}  // namespace

TEST(AdsScript, EveryOutcomeOfThePlanShowsInAPlayersSession) {
    BinaryRun r = RunWithPlan(
        "latency=0.1;duration=1;b.interstitial=fail,fill,showfail;a.interstitial=expire,fill;"
        "a.rewarded=fill,fail;b.rewarded=skip",
        "ads_outcomes.txt");
    // The exit code is the whole verdict here; both output streams are printed only to explain a
    // failure.
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST(AdsScript, APlanThatCannotBeReadStopsTheRunWithItsReason) {
    // Same script as above, so the plan is the only thing that can stop this run.
    BinaryRun r = RunWithPlan("b.rewarded=watch", "ads_outcomes.txt");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("bladekeep: ads plan: \"b.rewarded=watch\": \"watch\" is not an outcome of b.rewarded"),
              std::string::npos)
        << r.err;
}
