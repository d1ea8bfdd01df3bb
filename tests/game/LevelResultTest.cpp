// What a won level pays and unlocks, when the rate-us question follows, and
// that a level has one result however often it is asked for.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"

namespace {

// Each test opens a profile with StartWith(), starts a level with EnterAndPlay() and ends it
// through Win(), Kill() or a scripted failure. It then reads the dialog texts, coins and unlocks.
// A new profile holds 2500 coins, so the totals expected here are that sum plus the bonuses.
class LevelResult : public testsupport::LevelFixture {
protected:
    // Plays the level to its last kill (after picking up its items, if any) and
    // waits for what follows the result.
    void Win(int level, const std::string& dialog = "complete") {
        // Items come first so that the last kill is what completes the level. A level without
        // items skips the loop.
        if (GamePlayController* objectives = Objectives())
            for (size_t item = 0; item < objectives->items.size(); ++item)
                Run("call GamePlayController.PickItem " + std::to_string(item));
        Kill(GameContants::Enemy_Death_Required_Counter[static_cast<size_t>(level)]);
        WaitForDialog(dialog);
    }
    int Coins() { return std::stoi(Query("state.coinsInHand")); }
};

// Levels are indexes from 0, so level 4 is the fifth level. A case is a replay when unlocked is
// already above level, and then no time bonus is due.
struct ClearCase {
    const char* name;
    int level;
    int unlocked;  // highest open level before playing
    GameContants::GamePlayMode mode;
    int secondsLeft;  // on the countdown when the last guard falls (Medium and Hard only)
    int levelBonus, timeBonus, unlockedAfter;
};

class LevelClear : public LevelResult, public ::testing::WithParamInterface<ClearCase> {};

}  // namespace

TEST_F(LevelResult, AFirstClearOfLevelOneOnMediumWithTwoMinutesLeftPays620AndOpensLevelTwo) {
    StartWith(0, Mode::Medium);
    EnterAndPlay(0);
    Run("expect level.time 299\nexpect text HUD/Timer 4:59");
    // The countdown already stands at 299 when play starts, so 179 seconds bring it to 120. The
    // bonuses are then 500 + 120 = 620, and 2500 + 620 = 3120 coins. The last check shows that the
    // clock stopped with the win.
    Wait(179.0f);  // the countdown's own pace, one second a second
    Run("expect level.time 120");
    Win(0);
    Run(R"(expect text HUD/CompleteDialog/LevelBonus/Value 500
expect text HUD/CompleteDialog/TimeBonus/Value 120
expect text HUD/CompleteDialog/Total/Value 620
expect state.coinsInHand 3120
expect pref.COINS_IN_HAND 3120
expect state.UnlockedLevel 1
expect pref.UNLOCK_LEVEL 1
expect level.time 120)");
}

TEST_P(LevelClear, PaysItsBonusesAndUnlocks) {
    const ClearCase& c = GetParam();
    StartWith(c.unlocked, c.mode);
    EnterAndPlay(c.level);
    // Easy has no countdown to set, so its row's secondsLeft of 200 is never used.
    if (c.mode != Mode::Easy) {
        Clock().timeRemaining = c.secondsLeft + 1;  // the next tick leaves secondsLeft
        Wait(1.0f);
        Run("expect level.time " + std::to_string(c.secondsLeft));
    }
    const int before = Coins();
    // Even indexes from 2 up, which are levels 3, 5, 7 and 9, bring up the rate-us question. Index
    // 0 is even too, hence the lower bound.
    Win(c.level, c.level >= 1 && c.level % 2 == 0 ? "rateus" : "complete");
    Run("expect text HUD/CompleteDialog/LevelBonus/Value " + std::to_string(c.levelBonus) +
        "\nexpect text HUD/CompleteDialog/TimeBonus/Value " + std::to_string(c.timeBonus) +
        "\nexpect text HUD/CompleteDialog/Total/Value " + std::to_string(c.levelBonus + c.timeBonus) +
        "\nexpect state.UnlockedLevel " + std::to_string(c.unlockedAfter) +
        "\nexpect pref.UNLOCK_LEVEL " + std::to_string(c.unlockedAfter));
    EXPECT_EQ(Coins() - before, c.levelBonus + c.timeBonus);
}

// The level bonus is 500 plus 50 for each index, so index 4 gives 700. In the rows that pay for
// time, the seconds are multiplied by the level's number: 50 s on level five give 250 and 10 s on
// level nine give 90. The last level shows 0 for time even with 100 s left.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelClear,
    ::testing::Values(
        // A replay pays the level bonus and the time bonus text's "0": nothing for time.
        ClearCase{"ReplayOfLevelOnePays500", 0, 1, GameContants::GamePlayMode::Medium, 120, 500, 0, 1},
        ClearCase{"FirstClearOfLevelFiveOnHard", 4, 4, GameContants::GamePlayMode::Hard, 50, 700, 250, 5},
        ClearCase{"FirstClearOfLevelNineOnMedium", 8, 8, GameContants::GamePlayMode::Medium, 10, 900, 90, 9},
        ClearCase{"TheLastLevelPays950AndUnlocksNothing", 9, 9, GameContants::GamePlayMode::Medium, 100, 950, 0, 9},
        // No countdown on Easy: the timer's scene value, 0, is the time left.
        ClearCase{"FirstClearOnEasyHasNoTimeBonus", 1, 1, GameContants::GamePlayMode::Easy, 200, 550, 0, 2}),
    [](const ::testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

TEST_F(LevelResult, TheRateUsQuestionFollowsLevelsThreeFiveSevenAndNineUntilRated) {
    StartWith(9);
    for (int level = 0; level < GameContants::Total_Levels; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        EnterAndPlay(level);
        const bool asks = level == 2 || level == 4 || level == 6 || level == 8;
        Win(level, asks ? "rateus" : "complete");
        Run("expect active HUD/CompleteDialog true");
        // Closing the question leaves RATE_US unset, which is why it comes back two levels later.
        if (asks) Run("press HUD/RateUsDialog/CloseBtn\nexpect level.dialog complete\nexpect pref.RATE_US (none)");
        Run("press HUD/CompleteDialog/HomeBtn");
        WaitForScene(1);
    }
}

TEST_F(LevelResult, RatingRecordsItOpensTheStorePageAndIsNotAskedAgain) {
    StartWith(9);
    EnterAndPlay(2);
    Win(2, "rateus");
    Run("press HUD/RateUsDialog/RateBtn\nexpect level.dialog complete\nexpect pref.RATE_US 1");
    ASSERT_FALSE(Engine().links().opened().empty());
    EXPECT_EQ(Engine().links().opened().back(), GameContants::RateUS());

    Run("press HUD/CompleteDialog/HomeBtn");
    WaitForScene(1);
    // Level index 4 would normally ask, so getting the plain complete dialog here proves that the
    // recorded rating silences the question.
    EnterAndPlay(4);
    Win(4);
    Run("expect active HUD/RateUsDialog false");
}

TEST_F(LevelResult, KillsPastTheRequirementDoNotPayAgain) {
    StartWith(0);
    EnterAndPlay(0);
    Kill(4);
    // These two kills ask for the result again. The coins must stay at 2500 + 500 = 3000 and the
    // unlock must move only one level.
    Kill(2);
    EXPECT_TRUE(Logged("HUD: level complete ignored, the level is already complete"));
    WaitForDialog("complete");
    Wait(6.0f);  // long past where a second sequence would have paid
    Run("expect state.coinsInHand 3000\nexpect level.dialog complete\nexpect state.UnlockedLevel 1");
}

TEST_F(LevelResult, AFallDuringTheWinningSlowMotionIsNoFailure) {
    StartWith(0);
    EnterAndPlay(0);
    Kill(4);
    Wait(2.0f);
    // Two seconds after the last kill the result is already fixed although its dialog is still to
    // come, so the failure is turned away.
    Run("call HUD.showLevelFailedDialogWithDelay 0.5");
    EXPECT_TRUE(Logged("HUD: level failed ignored, the level is already complete"));
    WaitForDialog("complete");
    Wait(6.0f);
    Run("expect level.dialog complete\nexpect level.result complete\nexpect state.coinsInHand 3000");
}

TEST_F(LevelResult, AFailedLevelCannotBeWonAfterwards) {
    StartWith(0);
    EnterAndPlay(0);
    Run("call HUD.showLevelFailedDialogWithDelay 0.5");
    // The kills arrive before the failed dialog has opened. The failure counts from the moment it
    // is asked for, so nothing is paid or unlocked.
    Kill(4);
    EXPECT_TRUE(Logged("HUD: level complete ignored, the level is already failed"));
    WaitForDialog("failed");
    Wait(6.0f);
    Run(R"(expect level.dialog failed
expect level.result failed
expect state.coinsInHand 2500
expect state.UnlockedLevel 0
expect active HUD/FailedDialog/RestartBtn true)");
}

TEST_F(LevelResult, APauseIsNoResult) {
    StartWith(0);
    EnterAndPlay(0);
    Run("press HUD/PauseBtn");
    WaitForDialog("paused");
    // The pause uses a dialog as well but must leave the result at none, or the win that follows
    // would be ignored.
    Run("press HUD/PausedDialog/ResumeBtn\nexpect level.result none");
    Win(0);
    Run("expect state.coinsInHand 3000");
}

// The last guard falls before the objective dialog has come up: the result
// stands alone, and the player still has a way back to the menu.
TEST_F(LevelResult, NoObjectiveOrPauseDialogOpensOverAResult) {
    StartWith(0);
    EnterLevel(0);
    Wait(2.05f);
    Run("press CutSceneController/SkipBtn");
    Kill(4);  // the objective's lead-in is still under way
    Wait(12);
    Run("expect level.dialog complete\nexpect level.result complete\nexpect state.coinsInHand 3000");
    // Nor does one asked for later, nor do the objective's and pause's buttons start play again.
    Run("call HUD.showLevelObjectiveDialogWithDelay 0\ncall HUD.showLevelPausedDialogWithDelay 0\nwait 7");
    Run("call HUD.HideObjectiveDialog\ncall HUD.gameResumed\nwait 1");
    Run(R"(expect level.dialog complete
expect active HUD/CompleteDialog true
expect timescale 1
expect state.coinsInHand 3000
expect interactable HUD/CompleteDialog/HomeBtn true)");
    Run("press HUD/CompleteDialog/HomeBtn");
    WaitForScene(1);
}
