// Leaving a level: restart brings the same level back fresh, home returns to
// the main menu, next opens the level menu there; and the end of a level
// removes the controls, the fighter and the birds it left behind.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/level/BirdController.h"
#include "game/level/FighterHUDLink.h"
#include "LevelFixture.h"

namespace {

using LevelLeave = testsupport::LevelFixture;

// Stands in for the fighter's loadout, which hands its pieces the level's HUD.
class FighterWithHUD : public engine::Component, public FighterHUDLink {
    BK_COMPONENT(FighterWithHUD)
public:
    engine::SceneRef<HUD> hud;
    HUD* fightersHUD() const override { return hud.get(); }
};

}  // namespace

TEST_F(LevelLeave, RestartFromThePauseBringsTheSameLevelBackFromTheStart) {
    StartWith(1, Mode::Medium);
    EnterAndPlay(1);
    Kill(2);
    Run("press HUD/PauseBtn");
    WaitForDialog("paused");
    Run("press HUD/PausedDialog/RestartBtn\nexpect state.currentScene 2");
    Frames(1);
    Run("expect scene 0");
    WaitForScene(2);
    Frames(2);
    Run(R"(expect state.currentLevel 1
expect timescale 1
expect level.kills 0
expect level.result none
expect level.dialog none
expect active HUD/MoveStick true
expect active HUD/Timer false)");
}

TEST_F(LevelLeave, HomeFromTheFailedDialogReturnsToTheMainMenu) {
    StartWith(0);
    EnterAndPlay(0);
    Run("call HUD.showLevelFailedDialogWithDelay 0.5");
    WaitForDialog("failed");
    Run("press HUD/FailedDialog/HomeBtn\nexpect state.currentScene 1");
    WaitForScene(1);
    Frames(2);
    Run(R"(expect active Canvas/MenuRoot/MainMenu true
expect active Canvas/MenuRoot/LevelMenu false
expect timescale 1
expect state.isLevelSelectionMenu false)");
}

TEST_F(LevelLeave, NextOpensTheLevelMenuWithTheNewLevelPlayable) {
    StartWith(0);
    EnterAndPlay(0);
    Kill(4);
    WaitForDialog("complete");
    Run("press HUD/CompleteDialog/NextBtn\nexpect state.isLevelSelectionMenu true");
    WaitForScene(1);
    Wait(0.5f);
    Run(R"(expect active Canvas/MenuRoot/LevelMenu true
expect active Canvas/MenuRoot/MainMenu false
expect state.isLevelSelectionMenu false
expect interactable Canvas/MenuRoot/LevelMenu/Levels/Level2 true
expect state.currentLevel 1)");
}

TEST_F(LevelLeave, RestartAfterAWinPlaysTheLevelAgainAsAReplay) {
    StartWith(0, Mode::Medium);
    EnterAndPlay(0);
    Kill(4);
    WaitForDialog("complete");
    Run("press HUD/CompleteDialog/RestartBtn");
    WaitForScene(0);
    WaitForScene(2);
    SkipToObjective();
    Play();
    Kill(4);
    WaitForDialog("complete");
    Run("expect text HUD/CompleteDialog/TimeBonus/Value 0\nexpect text HUD/CompleteDialog/Total/Value 500");
}

TEST_F(LevelLeave, TheEndOfALevelRemovesTheControlsTheFighterAndTheBirds) {
    StartWith(0);
    EnterLevel(0);
    // A fighter as the scene set-up leaves it: under the world, handed the HUD.
    engine::GameObject& world = Engine().scenes().active()->createRoot("World");
    engine::GameObject& fighter = world.createChild("Fighter");
    fighter.setTag("Player");
    fighter.addComponent<FighterWithHUD>().hud = Hud();
    fighter.transform().setLocalPosition({3, 0, 5});
    engine::GameObject& birds = fighter.createChild("Birds");
    birds.addComponent<BirdController>();
    Hud().mPlayer = fighter;
    Frames(2);
    EXPECT_EQ(birds.parent(), &world) << "the birds stay where play started";
    EXPECT_EQ(birds.transform().worldPosition(), (engine::Vec3{3, 0, 5}));
    EXPECT_EQ(Hud().mBirds.get(), &birds);

    SkipToObjective();
    Play();
    Kill(4);
    WaitForDialog("complete");
    for (const char* gone : {"HUD/MoveStick", "HUD/ActionButtons", "HUD/PauseBtn", "HUD/ExtraButtonsPanel",
                             "World/Fighter", "World/Birds"})
        EXPECT_EQ(Find(gone), nullptr) << gone;
    // Leaving after the win removes them again: nothing is left to remove.
    Run("press HUD/CompleteDialog/HomeBtn");
    WaitForScene(1);
}

TEST_F(LevelLeave, BirdsWhoseFighterHasNoHUDStayWithIt) {
    StartWith(0);
    EnterLevel(0);
    engine::GameObject& fighter = Engine().scenes().active()->createRoot("World").createChild("Fighter");
    engine::GameObject& birds = fighter.createChild("Birds");
    birds.addComponent<BirdController>();
    Frames(2);
    EXPECT_EQ(birds.parent(), &fighter);
    EXPECT_TRUE(Logged("BirdController: World/Fighter/Birds finds no HUD through its fighter; the birds stay with it"));
}
