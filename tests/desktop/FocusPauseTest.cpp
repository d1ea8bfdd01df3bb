// The window losing focus: sounds held where they are and a level in play
// paused through its own pause button; only where a player could press it.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <gtest/gtest.h>

#include "app/desktop/FocusPause.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/game/LevelFixture.h"

namespace {

class FocusPause : public testsupport::LevelFixture {
protected:
    // The music player's playhead (the source playing a clip named like music).
    double MusicPlayhead() {
        for (engine::AudioSource* s : Engine().audio().sources())
            if (s->isPlaying() && s->clip && s->clip->name().find("Music") != std::string::npos) return s->playhead();
        ADD_FAILURE() << "no music playing: " << Query("music");
        return -1;
    }
};

TEST_F(FocusPause, LosingFocusInPlayPausesTheLevelAndTheMusicGoesOnFromWhereItWasHeld) {
    StartWith(0);
    EnterAndPlay(0);
    Wait(0.5f);
    app::desktop::WindowFocusChanged(Front(), false);
    double held = MusicPlayhead();
    Wait(1);
    EXPECT_DOUBLE_EQ(MusicPlayhead(), held) << "nothing moves while the window is away";
    WaitForDialog("paused");
    Run("expect state.currentGameState 0");
    app::desktop::WindowFocusChanged(Front(), true);
    Wait(0.5f);
    EXPECT_GT(MusicPlayhead(), held) << "the music goes on";
    EXPECT_LT(MusicPlayhead(), held + 1) << "from where it was, not from where it would have been";
    Run("expect level.dialog paused");  // the level waits for the player
    Run("press HUD/PausedDialog/ResumeBtn\nexpect state.currentGameState 1");
}

TEST_F(FocusPause, NothingIsPressedWhereThePauseButtonIsNotThere) {
    StartWith(0);
    // The main menu has no level to pause, but its music is held all the same.
    EXPECT_FALSE(app::desktop::PressPauseForLostFocus(Engine()));
    app::desktop::WindowFocusChanged(Front(), false);
    EXPECT_TRUE(Engine().audio().held());
    app::desktop::WindowFocusChanged(Front(), true);
    EXPECT_FALSE(Engine().audio().held());

    EnterLevel(0);
    Wait(2.1f);  // the cut scene plays: its controls are hidden
    EXPECT_FALSE(app::desktop::PressPauseForLostFocus(Engine()));
    Run("press CutSceneController/SkipBtn");
    WaitForDialog("objective");
    EXPECT_FALSE(app::desktop::PressPauseForLostFocus(Engine())) << "a dialog is up already";
    Play();
    EXPECT_TRUE(app::desktop::PressPauseForLostFocus(Engine()));
    EXPECT_FALSE(app::desktop::PressPauseForLostFocus(Engine())) << "once: the pause takes the button away";
}

}  // namespace
#endif
