// A level's opening cut scene: what starts it, how its texts are typed and put
// away, skipping it, and a level that has none. Most tests here hold the
// level's own camera path still and call the texts from the driver, as the
// path does; CutScenePathTest plays the paths themselves.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/PoseAnimator.h"
#include "engine/core/AnimatorParameters.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/level/CutSceneController.h"
#include "LevelFixture.h"

namespace {

class CutScene : public testsupport::LevelFixture {
protected:
    static constexpr const char* kBox = "CutSceneController/TextBox";
    // Into the level, up to the moment its cut scene plays, its path held
    // still before its first text so the test says the texts itself.
    void StartCutSceneOf(int level) {
        StartWith(9);
        EnterLevel(level);
        Wait(2.05f);
        Get<engine::PoseAnimator>("CutSceneController")->setEnabled(false);
    }
    std::string Typed() { return Get<engine::Text>(std::string(kBox).append("/Text"))->text; }
    CutSceneController& Controller() { return *Get<CutSceneController>("CutSceneController"); }
    void Say(float hideDelay) { Run("call CutSceneController.showNextCutSceneText " + std::to_string(hideDelay)); }
};

}  // namespace

TEST_F(CutScene, TwoSecondsInTheLevelsCutScenePlaysAndTheControlsGo) {
    StartWith(9);
    EnterLevel(3);
    Wait(1.9f);
    Run("expect active CutSceneController/SkipBtn false\nexpect active HUD/MoveStick true");
    Wait(0.15f);
    Run(R"(expect active CutSceneController/SkipBtn true
expect active HUD/MoveStick false
expect active HUD/ActionButtons false
expect active HUD/PauseBtn false
expect active HUD/KillCounter false)");
    auto* animator = Get<engine::AnimatorParameters>("CutSceneController");
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->getBool("isLevel3"));
    EXPECT_FALSE(animator->getBool("isLevel0"));
}

TEST_F(CutScene, ATextIsTypedFromOneSecondOnAndItsBoxGoesAtItsHideDelay) {
    StartCutSceneOf(1);
    Say(5);
    Run("expect active CutSceneController/TextBox true");
    EXPECT_EQ(Typed(), "");
    Wait(0.95f);
    EXPECT_EQ(Typed(), "");
    Wait(0.08f);  // 1.03 s after the request
    EXPECT_EQ(Typed(), "K");
    EXPECT_NE(Query("sound").find("letterTypingSound"), std::string::npos) << Query("sound");
    Wait(0.9f);  // 1.93 s: a letter each 0.05 s, all but the last
    EXPECT_EQ(Typed(), "Kill all the guards");
    Wait(0.05f);
    EXPECT_EQ(Typed(), "Kill all the guards!");
    Wait(2.9f);
    Run("expect active CutSceneController/TextBox true");
    Wait(0.2f);
    Run("expect active CutSceneController/TextBox false");
    engine::Vec2 size = Get<engine::UiRect>(kBox)->size();
    EXPECT_EQ(size.x, 0);
    EXPECT_EQ(size.y, 0);

    // The next text opens the box to its full size again.
    Wait(0.2f);
    Say(4);
    Wait(0.5f);
    EXPECT_EQ(Get<engine::UiRect>(kBox)->size().x, 1040);
}

TEST_F(CutScene, TheTextsAreShownExactlyAsWrittenTrailingSpacesIncluded) {
    StartCutSceneOf(0);
    Say(2);
    Wait(5.0f);
    EXPECT_EQ(Typed(), "Kill the king of the castle but before killing him kill all the guards!");
    Say(2);
    Wait(5.0f);
    EXPECT_EQ(Typed(), "He is the master of the castle, they protect the master! ");
}

TEST_F(CutScene, TheLastLevelHasOneTextAndAskingPastTheFourthChangesNothing) {
    StartCutSceneOf(9);
    Say(1);
    Wait(3.0f);
    EXPECT_EQ(Typed(), "Its time to say - Do or Die!");
    Say(1);
    Wait(2.0f);
    EXPECT_EQ(Typed(), "") << "the second text is empty";
    Say(1);
    Say(1);
    Wait(1.2f);
    Run("expect active CutSceneController/TextBox false");
    EXPECT_EQ(Controller().currentTextID, 4);
    Say(1);
    EXPECT_TRUE(Logged("CutSceneController: level 9 has no text 4; its cut scene asks for more than 4"));
    EXPECT_EQ(Controller().currentTextID, 4);
    Run("expect active CutSceneController/TextBox false");
}

TEST_F(CutScene, SkippingClosesTheBoxAtOnceAndAsksForTheObjectiveAFifthOfASecondLater) {
    StartCutSceneOf(2);
    Say(6);
    Wait(0.5f);
    Run("press CutSceneController/SkipBtn");
    Wait(0.05f);
    Run("expect active CutSceneController/TextBox true\nexpect active CutSceneController/SkipBtn false");
    Wait(0.07f);
    Run("expect active CutSceneController/TextBox false\nexpect active CutSceneController true\nexpect timescale 1");
    Wait(0.1f);
    Run("expect active CutSceneController false\nexpect timescale 0.01\nexpect state.currentGameState 0");
    // An animation's own closing call after the player skipped asks nothing more.
    Controller().SkipCutScene();
    WaitForDialog("objective");
    Run("expect timescale 1");
}

TEST_F(CutScene, ALevelWithoutACutSceneGoesStraightToTheObjective) {
    StartWith(0);
    EnterLevel(0);
    Controller().cutScenes[0] = engine::ObjectRef{};
    Find("HUD/KillCounter")->setActive(false);
    Wait(1.9f);
    Run("expect active HUD/KillCounter false\nexpect timescale 1");
    Wait(0.15f);
    // The other controls come back; the objective's lead-in then puts the playing controls away.
    Run(R"(expect active HUD/KillCounter true
expect active HUD/MoveStick false
expect active CutSceneController/SkipBtn false
expect timescale 0.01
expect state.currentGameState 0)");
    EXPECT_EQ(Query("music").find("cutSceneMusic"), std::string::npos) << Query("music");
    WaitForDialog("objective");
}
