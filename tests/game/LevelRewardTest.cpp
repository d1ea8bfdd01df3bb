// What a win pays and unlocks, as the rule says, without a scene: every row
// of the levels' table, replays, the last level, the ladder's ends and Easy's
// countdown that never ran.
#include <gtest/gtest.h>

#include "game/level/LevelReward.h"

namespace {

struct RewardCase {
    const char* name;
    LevelOutcome won;
    int levelBonus, timeBonus;
    bool unlocksLevel, unlocksOpponent;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardTable : public ::testing::TestWithParam<RewardCase> {};

}  // namespace

TEST_P(RewardTable, PaysItsBonusesAndUnlocks) {
    const RewardCase& c = GetParam();
    const Reward r = RewardFor(c.won);
    EXPECT_EQ(r.levelBonus, c.levelBonus);
    EXPECT_EQ(r.timeBonus, c.timeBonus);
    EXPECT_EQ(r.total, c.levelBonus + c.timeBonus);
    EXPECT_EQ(r.unlocksNextLevel, c.unlocksLevel);
    EXPECT_EQ(r.unlocksNextOpponent, c.unlocksOpponent);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RewardTable,
    ::testing::Values(
        // duel, index, unlocked before, seconds left
        RewardCase{"FirstClearOfLevelOneWithTwoMinutesLeft", {false, 0, 0, 120}, 500, 120, true, false},
        RewardCase{"FirstClearOfLevelFive", {false, 4, 4, 50}, 700, 250, true, false},
        RewardCase{"FirstClearOfLevelNine", {false, 8, 8, 10}, 900, 90, true, false},
        RewardCase{"TheLastLevelPays950AndUnlocksNothing", {false, 9, 9, 100}, 950, 0, false, false},
        RewardCase{"AReplayPaysTheLevelBonusOnly", {false, 0, 1, 120}, 500, 0, false, false},
        RewardCase{"AReplayLongAfterPaysTheLevelBonusOnly", {false, 3, 9, 300}, 650, 0, false, false},
        // A level past the newest unlocked one still counts as a first clear.
        RewardCase{"ALevelPastTheNewestUnlockedCountsAsAFirstClear", {false, 5, 2, 10}, 750, 60, true, false},
        RewardCase{"EasyCountsTheTimersSceneValue", {false, 1, 1, 0}, 550, 0, true, false},
        RewardCase{"ADuelAtThePositionOnePaysItsTime", {true, 1, 0, 314}, 550, 628, false, true},
        RewardCase{"ADuelAtTheTopOfTheLadder", {true, 10, 0, 20}, 1000, 220, false, true},
        RewardCase{"ADuelPastTheLadderPaysNoTime", {true, 11, 0, 20}, 1050, 0, false, false},
        RewardCase{"ADuelOnEasy", {true, 0, 5, 0}, 500, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelReward, EveryLevelsFirstClearFollowsTheTable) {
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        const Reward r = RewardFor({false, level, level, 100});
        EXPECT_EQ(r.levelBonus, 500 + 50 * level);
        EXPECT_EQ(r.timeBonus, level < 9 ? 100 * (level + 1) : 0);
        EXPECT_EQ(r.unlocksNextLevel, level < 9);
    }
}
