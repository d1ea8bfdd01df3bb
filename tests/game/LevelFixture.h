#pragma once
// The game fixture with words for a story level: enter a level from the level
// menu, get past its cut scene to the objective, start play, wait for a dialog,
// kill guards. Everything goes through the real scenes and the driver.
#include <cmath>
#include <string>

#include "engine/runtime/Engine.h"
#include "game/level/GamePlayController.h"
#include "game/level/HUD.h"
#include "game/level/TimeController.h"
#include "game/state/GameContants.h"
#include "support/GameFixture.h"

namespace testsupport {

class LevelFixture : public GameFixture {
protected:
    using Mode = GameContants::GamePlayMode;

    // A profile with levels up to `unlocked` open, on a difficulty, then the main menu.
    void StartWith(int unlocked, Mode mode = Mode::Easy) {
        Preset({{"UNLOCK_LEVEL", unlocked}, {"GAME_DIFFICULTY_LEVEL", static_cast<int>(mode)}});
        StartGame();
    }
    // Presses the level's button in the level menu; returns on the level's first frame.
    void EnterLevel(int level) {
        Run("call HeaderMenuController.ChangeMenuTitle 3\nwait 0.4\npress Canvas/MenuRoot/LevelMenu/Levels/Level" +
            std::to_string(level + 1));
        WaitForScene(2);
    }
    void WaitForScene(int scene) {
        for (int i = 0; i < 30 && Engine().scenes().activeIndex() != scene; ++i) Frames(1);
        ASSERT_EQ(Engine().scenes().activeIndex(), scene);
    }
    // The cut scene starts 2 s in; skipping it at once leads to the objective
    // dialog after the slow-motion lead-in.
    void SkipToObjective() {
        Wait(2.05f);
        Run("press CutSceneController/SkipBtn");
        WaitForDialog("objective");
    }
    void Play() { Run("press HUD/ObjectiveDialog/PlayBtn"); }
    void EnterAndPlay(int level) {
        EnterLevel(level);
        SkipToObjective();
        Play();
    }
    // Runs frames until `name` is the dialog on screen, at most `seconds` of real time.
    void WaitForDialog(const std::string& name, float seconds = 6.0f) {
        const int frames = static_cast<int>(std::ceil(seconds * 60));
        for (int i = 0; i <= frames; ++i) {
            if (Query("level.dialog") == name) return;
            Frames(1);
        }
        FAIL() << "no " << name << " dialog within " << seconds << " s; on screen: " << Query("level.dialog");
    }
    void Kill(int guards) {
        for (int i = 0; i < guards; ++i) Run("call GamePlayController.EnemyDied");
    }

    HUD& Hud() { return *Get<HUD>("HUD"); }
    TimeController& Clock() { return *Get<TimeController>("HUD/Timer"); }
    // The level content's objectives; null when no level content is live.
    GamePlayController* Objectives() {
        for (auto& c : Engine().liveComponents())
            if (auto* g = dynamic_cast<GamePlayController*>(c.get())) return g;
        return nullptr;
    }
};

}  // namespace testsupport
