// A story level from its first frame to play: the controls and content it
// opens with, the cut scene skipped into the objective's slow-motion lead-in,
// play starting, pausing and resuming, which dialogs advance the ads, and the
// guards holding their posts until play starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/ads/AdsManager.h"
#include "kit/ai/AIController.h"
#include "LevelFixture.h"

using LevelFlow = testsupport::LevelFixture;

// Follows a story level from its opening through the cut scene, the objective dialog, play and
// pause, checking at each stage which controls show, how fast time runs and what the game state
// is. The order is fixed: a profile, the level, the cut scene skipped, the objective closed, then
// play. State 0 stands for held and 1 for playing, and the timing tests look just before and just
// after a change is due.
TEST_F(LevelFlow, ALevelOpensWithItsControlsItsContentAndTheGameplayMusic) {
    StartWith(3);
    EnterLevel(2);
    Frames(2);
    Run(R"(expect active HUD/MoveStick true
expect active HUD/ActionButtons/WeakAttackBtn true
expect active HUD/PauseBtn true
expect active HUD/ExtraButtonsPanel true
expect active HUD/Timer false
expect level.required 5
expect level.kills 0
expect level.items 0/1
expect level.dialog none
expect level.result none
expect timescale 1)");
    EXPECT_NE(Find("Level3CaptainsYard(Clone)"), nullptr) << "the level's content is made at the start";
    EXPECT_NE(Query("music").find("gamePlayMusic"), std::string::npos) << Query("music");
    // A level with an item to find hides the kill display until the first kill.
    Run("expect active HUD/KillCounter false");
}

TEST_F(LevelFlow, SkippingTheCutSceneLeadsThroughFiveSecondsOfSlowMotionToTheObjective) {
    StartWith(0);
    EnterLevel(0);
    Wait(2.05f);
    Run(R"(expect active CutSceneController/SkipBtn true
expect active HUD/MoveStick false
expect active HUD/KillCounter false)");
    EXPECT_NE(Query("music").find("cutSceneMusic"), std::string::npos) << Query("music");

    Run("press CutSceneController/SkipBtn\nexpect active CutSceneController/SkipBtn false");
    // The two waits enclose the start of slow motion: at 0.15 s after the skip time still runs at
    // 1, and at 0.25 s it is down to 0.01.
    Wait(0.15f);
    Run("expect timescale 1");  // the box closes first
    Wait(0.1f);
    Run("expect timescale 0.01\nexpect state.currentGameState 0\nexpect active CutSceneController false");
    // Waits count real time, not the slowed scene time. Here 5.05 s have passed since the skip and
    // the dialog must not show yet; 0.3 s later it must, which places it five seconds after the
    // slowdown began.
    Wait(4.8f);
    Run("expect level.dialog none");
    Wait(0.3f);
    Run(R"(expect level.dialog objective
expect timescale 1
expect active HUD/DialogPanel true
expect text HUD/ObjectiveDialog/ObjectiveText First kill the guards which placed on castle gate and then go inside!)");
}

TEST_F(LevelFlow, ClosingTheObjectiveStartsPlay) {
    StartWith(0);
    EnterLevel(0);
    SkipToObjective();
    Play();
    Run(R"(expect level.dialog none
expect active HUD/DialogPanel false
expect state.currentGameState 1
expect active HUD/MoveStick true
expect active HUD/ActionButtons true
expect active HUD/KillCounter true
expect text HUD/KillCounter 0/4
expect active HUD/Timer false)");
    // The fighter answers under its own name, as in any fight.
    Run("expect kit.Fighter0.stamina 100\nexpect kit.Fighter0.state idle\nexpect fight fighter landed 0, guards "
        "landed 0, fighter blocked 0, guards blocked 0, parried 0, dodged 0, ripostes 0, staggers 0, kills 0");
}

TEST_F(LevelFlow, PausingSlowsTheSceneForFiveSecondsThenCrawlsUntilResumed) {
    StartWith(0);
    EnterAndPlay(0);
    Run(R"(press HUD/PauseBtn
expect active HUD/MoveStick false
expect active HUD/PauseBtn false
expect timescale 0.01
expect state.currentGameState 0)");
    // Checks at 4.9 s and again at 5.1 s, so the dialog must arrive between the two.
    Wait(4.9f);
    Run("expect level.dialog none");
    Wait(0.2f);
    // The pause dialog slows time further, from 0.01 to 0.001, whereas the objective dialog puts
    // it back to 1.
    Run("expect level.dialog paused\nexpect timescale 0.001");
    Run(R"(press HUD/PausedDialog/ResumeBtn
expect level.dialog none
expect timescale 1
expect state.currentGameState 1
expect active HUD/MoveStick true
expect active HUD/PauseBtn true
expect active HUD/DialogPanel false)");
}

TEST_F(LevelFlow, OnlyThePauseFailedAndCompleteDialogsAdvanceTheInterstitialRotation) {
    StartWith(0);
    EnterLevel(0);
    AdsManager& ads = *AdsManager::Instance();
    // Taken after the level is entered, so anything counted on the way in is left out of the
    // comparison.
    const int start = ads.currentAdCounter;
    SkipToObjective();
    EXPECT_EQ(ads.currentAdCounter, start) << "the objective dialog";
    Play();

    Run("press HUD/PauseBtn");
    // The count goes up at the press, well before the dialog itself appears, so there is no wait
    // here.
    EXPECT_EQ(ads.currentAdCounter, start + 1) << "the pause dialog";
    WaitForDialog("paused");
    Run("press HUD/PausedDialog/ResumeBtn\ncall HUD.showLevelRateUsDialogWithDelay 0");
    WaitForDialog("rateus");
    EXPECT_EQ(ads.currentAdCounter, start + 1) << "the rate-us dialog";
    Run("press HUD/RateUsDialog/CloseBtn\ncall HUD.showLevelFailedDialogWithDelay 0.5");
    // Checked straight after the call: the failed dialog counts when it is asked for, not after
    // its 0.5 s delay.
    EXPECT_EQ(ads.currentAdCounter, start + 2) << "the failed dialog";
}

TEST_F(LevelFlow, TheBackKeySkipsTheCutScenePausesAndResumes) {
    StartWith(0);
    EnterLevel(0);
    Wait(2.05f);
    // The same key does three jobs, depending on the stage: it skips the cut scene here, then
    // pauses play, then resumes it.
    Run("key Escape\nframes 2\nexpect active CutSceneController/SkipBtn false");
    WaitForDialog("objective");
    Run("key Escape\nframes 2\nexpect level.dialog objective");  // the objective is closed by its own button
    Play();
    Run("key Escape\nframes 2\nexpect active HUD/PauseBtn false");
    WaitForDialog("paused");
    Run("key Escape\nframes 2\nexpect level.dialog none\nexpect state.currentGameState 1\nexpect timescale 1");
}

TEST_F(LevelFlow, GuardsKeepTheirPostsWhileTheCutScenePlaysAndComeOnOncePlayStarts) {
    // The last level: the king's guards stand close to where the fighter starts.
    StartWith(9);
    EnterLevel(9);
    Frames(2);
    std::vector<std::pair<kit::AIController*, engine::Vec3>> posts;
    for (auto& c : Engine().liveComponents())
        if (auto* ai = dynamic_cast<kit::AIController*>(c.get())) posts.emplace_back(ai, ai->position());
    // With no guards the loops below would pass without checking anything.
    ASSERT_FALSE(posts.empty());
    Wait(8.0f);  // near the end of its 7 s path (it starts at 2 s), the fighter in plain view
    ASSERT_TRUE(Find("CutSceneController/SkipBtn")->activeInHierarchy()) << "the cut scene plays on";
    // The small tolerance allows for settling on the spot but not for a step.
    for (auto& [ai, at] : posts) EXPECT_LT((ai->position() - at).length(), 0.05f) << ai->gameObject().name();
    Run("expect level.result none");

    Run("press CutSceneController/SkipBtn");
    WaitForDialog("objective");
    for (auto& [ai, at] : posts) EXPECT_LT((ai->position() - at).length(), 0.05f) << "the objective holds them too";
    Play();
    Wait(4.0f);
    // Takes the farthest any guard has gone, since one guard leaving its post is enough and others
    // may rightly stay.
    float moved = 0;
    for (auto& [ai, at] : posts) moved = std::max(moved, (ai->position() - at).length());
    EXPECT_GT(moved, 1.0f) << "some guard comes for the fighter once play starts";
}
