// The HUD in a duel: the gameplay scene loaded with the dungeon mode on (as
// the dungeon menu starts it, through the loading scene), the fight's
// start, and what a won duel pays and unlocks on the fighter's ladder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "game/level/EnemyController.h"
#include "game/menu/Loading.h"
#include "LevelFixture.h"
#include "game/state/PlaySession.h"

namespace {

class HudDuel : public testsupport::LevelFixture {
protected:
    void StartDuel(int opponentPosition, Mode mode = Mode::Easy) {
        StartWith(0, mode);
        session().isDungeonModeActivated = true;
        session().currentOpponentPlayer = opponentPosition;
        ChangeSceneThroughLoading(GameContants::SceneNames::GamePlay);
        WaitForScene(0);
        WaitForScene(2);
        Frames(2);
    }
    // From the scene's second frame to the end of the count-down, when the fight starts.
    static float DuelCountDownSeconds() { return 6.0f - 2.0f / 60.0f; }
    // The opponent's death, through its hooks as the duel set-up wires them.
    void Win() {
        engine::GameObject& opponent = Engine().scenes().active()->createRoot("Opponent");
        auto& hooks = opponent.addComponent<EnemyController>();
        hooks.mHUD = Hud();
        hooks.showLevelCompleteWithDelay(2.0f);
        WaitForDialog("complete");
    }
};

struct LadderCase {
    const char* name;
    const char* stored;  // nothing stored when empty
    int position;
    const char* after;
};

class HudLadder : public HudDuel, public ::testing::WithParamInterface<LadderCase> {};

}  // namespace

TEST_F(HudDuel, ADuelStartsWithoutControlsOrLevelContentAndTheFightShowsAllButTheLastControl) {
    StartDuel(3, Mode::Medium);
    Run(R"(expect active HUD/MoveStick false
expect active HUD/ExtraButtonsPanel false
expect active HUD/Timer false)");
    EXPECT_EQ(Objectives(), nullptr) << "no level content in a duel";

    Hud().PlayInDungeonMode();
    Run(R"(expect active HUD/MoveStick true
expect active HUD/ActionButtons true
expect active HUD/PauseBtn true
expect active HUD/ExtraButtonsPanel false
expect active HUD/KillCounter false
expect level.dialog none
expect state.currentGameState 1
expect active HUD/Timer true
expect level.time 374
expect text HUD/Timer 6:14)");
}

TEST_F(HudDuel, ADuelPastTheTenthOpponentHasTheLastLevelsTime) {
    StartDuel(12, Mode::Hard);
    Hud().PlayInDungeonMode();
    Run("expect level.time 599");
}

TEST_F(HudDuel, ADuelOnEasyHasNoCountdown) {
    StartDuel(1);
    Hud().PlayInDungeonMode();
    Wait(2.0f);
    Run("expect active HUD/Timer false\nexpect level.time 0");
}

TEST_F(HudDuel, AWonDuelPaysByItsPositionAndOpensTheNextOpponentForGood) {
    StartDuel(1, Mode::Medium);
    Wait(DuelCountDownSeconds());  // "Fight!" starts the duel's countdown
    Wait(10.0f);
    Win();
    // 500 + 50 x 1, and the 314 seconds left (of 325) x 2.
    Run(R"(expect text HUD/CompleteDialog/LevelBonus/Value 550
expect text HUD/CompleteDialog/TimeBonus/Value 628
expect state.coinsInHand 3678
expect state.UnlockedLevel 0)");
    EXPECT_TRUE(Logged("UOrder:::1,1,1,0,0,0,0,0,0,0,0"));
    Restart();
    Run("expect pref.UNLOCK_OPPONENT_STATUS0 1,1,1,0,0,0,0,0,0,0,0\nexpect state.coinsInHand 3678");
}

TEST_P(HudLadder, AWinOpensTheNextPosition) {
    const LadderCase& c = GetParam();
    if (*c.stored) Preset({{"UNLOCK_OPPONENT_STATUS0", std::string(c.stored)}});
    StartDuel(c.position);
    Hud().levelSession->UnlockedNextOpponentPlayer();
    Run(std::string("expect pref.UNLOCK_OPPONENT_STATUS0 ") + c.after);
    EXPECT_TRUE(Logged(std::string("UOrder:::") + c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HudLadder,
    ::testing::Values(LadderCase{"FromTheDefaultLadder", "", 1, "1,1,1,0,0,0,0,0,0,0,0"},
                      LadderCase{"NextAlreadyOpen", "1,1,1,1,0,0,0,0,0,0,0", 2, "1,1,1,1,0,0,0,0,0,0,0"},
                      LadderCase{"TheTopOfTheLadderOpensNothing", "1,1,1,1,1,1,1,1,1,1,1", 10,
                                 "1,1,1,1,1,1,1,1,1,1,1"},
                      // A status the game did not write is read as the default.
                      LadderCase{"AMalformedStatusReadsAsTheDefault", "1,x", 4, "1,1,0,0,0,1,0,0,0,0,0"}),
    [](const ::testing::TestParamInfo<LadderCase>& info) { return std::string(info.param.name); });

// The duel ends before its count-down does (the fighter falls, or the
// opponent): the result's dialog stays when "Fight!" comes, with its way back.
TEST_F(HudDuel, AResultBeforeTheCountDownEndsKeepsItsDialogWhenTheFightWouldStart) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        StartDuel(1);
        if (won) {
            Win();
        } else {
            Hud().showLevelFailedDialogWithDelay(0.5f);
            WaitForDialog("failed");
        }
        Wait(DuelCountDownSeconds());
        Run(std::string("expect level.dialog ") + (won ? "complete" : "failed") + "\nexpect state.currentGameState 0");
        Run(won ? "press HUD/CompleteDialog/HomeBtn" : "press HUD/FailedDialog/HomeBtn");
        WaitForScene(0);
        WaitForScene(1);
    }
}
