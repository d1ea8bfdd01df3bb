// Starting a level reaches the gameplay scene through the loading scene, and
// the player can return to the menu from there.
#include "engine/core/Engine.h"
#include "support/GameFixture.h"

using GameplayGate = testsupport::GameFixture;

TEST_F(GameplayGate, ALevelStartsThroughTheLoadingSceneAndThePlayerCanReturn) {
    StartGame();
    Run(R"(press Canvas/MenuRoot/MainMenu/PlayButton
wait 0.4
press Canvas/MenuRoot/ModeMenu/StoryButton
wait 0.4
press Canvas/MenuRoot/LevelMenu/Levels/Level1
frames 1
expect scene 0
frames 3
expect scene 2
expect state.currentLevel 0
key Escape
frames 4
expect scene 1
expect state.currentScene 1)");
    engine::scenes().loadScene(2);
    Run("frames 1\nexpect scene 2\npress Canvas/BackBtn\nframes 4\nexpect scene 1");
}
