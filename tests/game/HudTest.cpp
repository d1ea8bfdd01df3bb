// The HUD's small parts: the extra-buttons drawer, the camera lock, the kit's
// lock-on marker around the dialogs, result texts the scene got wrong, and
// the driver's level queries outside a level.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "LevelFixture.h"

namespace {

// Plays a story level through the real scenes and checks small pieces of the HUD, partly through
// driver commands and partly by reading components directly. StartWith comes first, and the tests
// that need a running level follow it with EnterAndPlay. The marker tests put their own marker
// into the active scene, so it has to be made once the level is loaded and before the dialog that
// should hide it.
class HudParts : public testsupport::LevelFixture {
protected:
    // The marker the fighter kit makes when it locks on, as it names it.
    engine::GameObject& MakeLockOnMarker() {
        auto marker = engine::MakeTemplate("lockOnSprite", [](engine::GameObject& root) {
            root.addComponent<engine::Image>().sprite = "lock_on";
        });
        return marker->instantiate(*Engine().scenes().active());
    }
};

}  // namespace

TEST_F(HudParts, TheExtraButtonsTabSlidesTheDrawerOutAndBackIn) {
    StartWith(0);
    EnterAndPlay(0);
    engine::GameObject& drawer = *Find("HUD/ExtraButtonsPanel");
    auto* slide = drawer.getComponent<engine::Animator>();
    // Read before the tab is pressed, because the slide moves this same transform and the end of
    // the test compares against the resting place exactly.
    const float home = drawer.transform().localPosition().x;
    Run("press HUD/ExtraButtonsPanel/ExtraButtonsTab");
    EXPECT_TRUE(slide->getBool("isComeOutside"));
    EXPECT_TRUE(Hud().isOpenPanelStatus);
    // The flags above turn at the press itself; the position needs this time to follow.
    Wait(0.4f);
    EXPECT_LT(drawer.transform().localPosition().x, home - 100) << "out from the right edge";
    Run("expect interactable HUD/ExtraButtonsPanel/CameraBtn true");
    Run("press HUD/ExtraButtonsPanel/ExtraButtonsTab");
    EXPECT_FALSE(slide->getBool("isComeOutside"));
    Wait(0.4f);
    EXPECT_FLOAT_EQ(drawer.transform().localPosition().x, home);
}

TEST_F(HudParts, TheCameraLockFlipsAndCarriesIntoTheNextLevel) {
    StartWith(1);
    EnterAndPlay(0);
    Run("press HUD/ExtraButtonsPanel/CameraBtn\nexpect state.isGPCameraFixed true\ncall HUD.gameRestart");
    // Waiting for scene 0 first proves the restart has left the old level. The level is scene 2
    // both before and after, so waiting for 2 alone could return at once on the old one.
    WaitForScene(0);
    WaitForScene(2);
    Run("expect state.isGPCameraFixed true\npress HUD/ExtraButtonsPanel/CameraBtn\nexpect state.isGPCameraFixed false");
}

TEST_F(HudParts, TheLockOnMarkerIsPutAwayByTheDialogsAndBackOnResume) {
    StartWith(0);
    EnterAndPlay(0);
    engine::GameObject& marker = MakeLockOnMarker();
    auto* image = marker.getComponent<engine::Image>();
    Run("press HUD/PauseBtn");
    WaitForDialog("paused");
    EXPECT_FALSE(image->enabled()) << "the pause dialog hides its image";
    Run("press HUD/PausedDialog/ResumeBtn");
    // Pausing turns off the image alone and leaves the object active, while the failed dialog
    // deactivates the whole object, so the two are checked separately.
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(marker.activeSelf());
    Run("call HUD.showLevelFailedDialogWithDelay 0.5");
    WaitForDialog("failed");
    EXPECT_FALSE(marker.activeSelf()) << "the failed dialog hides the marker";
}

TEST_F(HudParts, AWinHidesTheLockOnMarker) {
    StartWith(0);
    EnterAndPlay(0);
    engine::GameObject& marker = MakeLockOnMarker();
    // Four kills meet the goal of level index 0.
    Kill(4);
    WaitForDialog("complete");
    EXPECT_FALSE(marker.activeSelf());
}

// The payout is the rule's, not the labels': a result text the scene got wrong
// is written over, and the win pays what it earned.
TEST_F(HudParts, AResultTextTheSceneGotWrongChangesNothingThatIsPaid) {
    StartWith(1);
    EnterAndPlay(0);
    Hud().timeBonusTxt->text = "none";
    Hud().totalTxt->text = "99999";
    Kill(4);
    WaitForDialog("complete");
    Run(R"(expect text HUD/CompleteDialog/LevelBonus/Value 500
expect text HUD/CompleteDialog/TimeBonus/Value 0
expect text HUD/CompleteDialog/Total/Value 500
expect state.coinsInHand 3000)");
}

TEST_F(HudParts, TheLevelQueriesSayWhenNoLevelIsBeingPlayed) {
    StartWith(0);
    std::string why;
    EXPECT_FALSE(TryRun("print level.kills", &why));
    EXPECT_EQ(why, "no level content: no story level is being played");
    EXPECT_FALSE(TryRun("print level.dialog", &why));
    EXPECT_EQ(why, "no HUD: the gameplay scene is not running");
    EXPECT_FALSE(TryRun("print level.time", &why));
    // No level is running here either, yet the complaint is about the extra argument, so the
    // argument is checked before the level is.
    EXPECT_FALSE(TryRun("print level.result now", &why));
    EXPECT_EQ(why, "print level.result takes no argument");
}
