// The --ads plan: what each rule sets, and a clear refusal of anything else.
#include <gtest/gtest.h>

#include "adnet/AdsPlan.h"

using adnet::AdKind;
using adnet::AdOutcome;
using adnet::AdsPlan;
using adnet::Net;

// A plan of spaces alone counts as empty, unlike an empty rule between two semicolons, which is
// refused.
TEST(AdsPlan, AnEmptyPlanFillsEveryRequestWithTheDefaultTimes) {
    AdsPlan plan = AdsPlan::Parse("  ");
    EXPECT_EQ(plan.outcome(Net::B, AdKind::Rewarded, 0), AdOutcome::Fill);
    EXPECT_EQ(plan.latency(Net::A, AdKind::Banner), AdsPlan::kDefaultLatencySeconds);
    EXPECT_EQ(plan.durationSeconds, AdsPlan::kDefaultDurationSeconds);
}

// Request numbers start at 0. For "fail,fill" request 0 fails, request 1 fills, and request 7 is
// past the end, so it takes the last outcome, fill. Spaces around names and values are ignored.
TEST(AdsPlan, RulesSetOutcomesPerRequestWithTheLastRepeatingAndLatenciesPerKind) {
    AdsPlan plan = AdsPlan::Parse(" b.interstitial = fail,fill ;a.rewarded=skip; latency=0.25;duration=2;"
                                  "a.banner.latency=3;a.interstitial=expire");
    EXPECT_EQ(plan.outcome(Net::B, AdKind::Interstitial, 0), AdOutcome::Fail);
    EXPECT_EQ(plan.outcome(Net::B, AdKind::Interstitial, 1), AdOutcome::Fill);
    EXPECT_EQ(plan.outcome(Net::B, AdKind::Interstitial, 7), AdOutcome::Fill);
    EXPECT_EQ(plan.outcome(Net::A, AdKind::Rewarded, 3), AdOutcome::Skip);
    EXPECT_EQ(plan.outcome(Net::A, AdKind::Interstitial, 0), AdOutcome::Expire);
    EXPECT_EQ(plan.outcome(Net::B, AdKind::Rewarded, 0), AdOutcome::Fill);  // untouched kinds fill
    // The banner's own 3 s wins over the general 0.25 s for network A only; B's banner keeps the
    // general value.
    EXPECT_EQ(plan.latency(Net::A, AdKind::Banner), 3.0f);
    EXPECT_EQ(plan.latency(Net::B, AdKind::Banner), 0.25f);
    EXPECT_EQ(plan.durationSeconds, 2.0f);
}

TEST(AdsPlan, ABadPlanIsRefusedWithTheRuleAndWhatWasExpected) {
    struct Case {
        const char* plan;
        const char* says;
    };
    // The allowed outcomes depend on both network and kind: "expire" is accepted for
    // a.interstitial but refused for b.interstitial, and "skip" suits a.rewarded but not a.banner.
    const Case cases[] = {
        {"a.interstial=fail", "unknown ad kind \"interstial\""},
        {"c.rewarded=fill", "unknown setting \"c.rewarded\""},
        {"b.appopen=fill", "network b has no app-open ads"},
        {"b.rewarded=never", "\"never\" is not an outcome of b.rewarded (fill, fail, showfail, skip)"},
        {"b.interstitial=expire", "not an outcome of b.interstitial"},
        {"a.banner=skip", "not an outcome of a.banner"},
        {"a.init=fill", "not an outcome of a.init (ok, fail)"},
        {"latency=-1", "not a number of seconds from 0 to 600"},
        {"latency=fast", "not a number of seconds"},
        {"duration=0", "needs a duration above 0"},
        {"a.rewarded.delay=1", "unknown setting \"delay\""},
        {"a.rewarded", "expected SETTING=VALUE"},
        {"a.rewarded=", "no value after '='"},
        {"a.rewarded=fill,,skip", "\"\" is not an outcome"},
        {"a.rewarded=fill;;latency=1", "empty rule"},
        {"latency=1;latency=2", "\"latency\" is set twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        try {
            AdsPlan::Parse(c.plan);
            // Reached only when Parse did not throw. It records the failure without leaving the
            // loop, so the remaining plans are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const adnet::AdsPlanError& e) {
            // Each case gives only a fragment, which may stand anywhere in the message.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            // Searching backwards from position 0 can match only at the very start, so this checks
            // the prefix.
            EXPECT_EQ(std::string(e.what()).rfind("ads plan: ", 0), 0u) << e.what();
        }
    }
}
