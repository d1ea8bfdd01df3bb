// The player's attention goes elsewhere: the window loses focus (`focus lost`)
// or the app goes into the background (`pause`). Held inputs are let go and a
// level or duel in play is paused through its own pause button, only where a
// player could press it; the window's focus holds the sounds, the background
// holds the whole game, and the app-open ad of the return waits for the menu.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "app/PlayerAway.h"
#include "game/ads/AdsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

class PlayerAway : public testsupport::LevelFixture {
protected:
    // The music player's playhead (the source playing a clip named like music).
    double MusicPlayhead() {
        for (engine::AudioSource* s : Engine().audio().sources())
            if (s->isPlaying() && s->clip && s->clip->name().find("Music") != std::string::npos) return s->playhead();
        ADD_FAILURE() << "no music playing: " << Query("music");
        return -1;
    }
    std::string Fighter() { return "kit." + Hud().mPlayer->path(); }
    // Ads answer quickly and the first app-open ad is loaded by the time play starts.
    void StartWithQuickAds(int unlocked, Mode mode) {
        options.adsPlan = "latency=0.1;duration=3";
        StartWith(unlocked, mode);
    }
};

TEST_F(PlayerAway, LosingFocusInPlayPausesTheLevelAndTheMusicGoesOnFromWhereItWasHeld) {
    StartWith(0);
    EnterAndPlay(0);
    Wait(0.5f);
    Run("focus lost");
    double held = MusicPlayhead();
    Wait(1);
    EXPECT_DOUBLE_EQ(MusicPlayhead(), held) << "nothing moves while the window is away";
    WaitForDialog("paused");
    Run("expect state.currentGameState 0");
    Run("focus back");
    Wait(0.5f);
    EXPECT_GT(MusicPlayhead(), held) << "the music goes on";
    EXPECT_LT(MusicPlayhead(), held + 1) << "from where it was, not from where it would have been";
    Run("expect level.dialog paused");  // the level waits for the player
    Run("press HUD/PausedDialog/ResumeBtn\nexpect state.currentGameState 1");
}

TEST_F(PlayerAway, NothingIsPressedWhereThePauseButtonIsNotThere) {
    StartWith(0);
    // The main menu has no level to pause, but its music is held all the same.
    EXPECT_FALSE(app::PressPauseForLostAttention(Engine()));
    Run("focus lost");
    EXPECT_TRUE(Engine().audio().held());
    Run("focus back");
    EXPECT_FALSE(Engine().audio().held());

    EnterLevel(0);
    Wait(2.1f);  // the cut scene plays: its controls are hidden
    EXPECT_FALSE(app::PressPauseForLostAttention(Engine()));
    Run("press CutSceneController/SkipBtn");
    WaitForDialog("objective");
    EXPECT_FALSE(app::PressPauseForLostAttention(Engine())) << "a dialog is up already";
    Play();
    EXPECT_TRUE(app::PressPauseForLostAttention(Engine()));
    EXPECT_FALSE(app::PressPauseForLostAttention(Engine())) << "once: the pause takes the button away";

    std::string error;
    EXPECT_FALSE(TryRun("focus gone", &error));
    EXPECT_EQ(error, "focus takes lost or back");
    EXPECT_FALSE(TryRun("pause now", &error));
    EXPECT_EQ(error, "pause takes nothing after it");
}

// Sent to the background mid-fight, with the stick and the block held: the
// pause dialog is up at once, and nothing moves, counts or sounds until the
// player has come back and resumed; the stick and the block are let go.
TEST_F(PlayerAway, TheBackgroundPausesALevelInPlayAndHoldsEverythingUntilThePlayerResumes) {
    StartWithQuickAds(0, Mode::Medium);
    EnterAndPlay(0);
    ASSERT_TRUE(AdsManager::Instance()->IsOpenAppNetAAdAvailable());
    Run("tap Weapon\nwait 1.5\nmove 0 1\nhold LB\nwait 1");  // the sword out, to block with
    Run("expect " + Fighter() + ".blocking true");
    // The minimap tells where the fighter and every guard stand.
    const std::string where = Query(Fighter() + ".position"), everyone = Query("minimap");
    const std::string time = Query("level.time");
    const double music = MusicPlayhead();

    Run("pause");
    Run("expect level.dialog paused\nexpect state.currentGameState 0\nexpect timescale 0.001");
    Wait(30);
    EXPECT_EQ(Query(Fighter() + ".position"), where);
    EXPECT_EQ(Query("minimap"), everyone);
    EXPECT_EQ(Query("level.time"), time);
    EXPECT_DOUBLE_EQ(MusicPlayhead(), music);

    Run("resume\nwait 2");
    Run("expect ads.screen none\nexpect level.dialog paused");  // no app-open ad over the level
    EXPECT_EQ(Query("level.time"), time);
    Run("press HUD/PausedDialog/ResumeBtn\nwait 1");
    Run("expect state.currentGameState 1\nexpect " + Fighter() + ".blocking false\nexpect " + Fighter() + ".speed 0");
    EXPECT_GT(MusicPlayhead(), music);
    Wait(2);
    EXPECT_LT(std::stoi(Query("level.time")), std::stoi(time)) << "the countdown goes on after the resume";

    // The ad that waited shows once the player is back at the menu.
    Run("press HUD/PauseBtn");
    WaitForDialog("paused");
    EXPECT_EQ(Query("ads.shown").find("a.appopen"), std::string::npos) << Query("ads.shown");
    Run("press HUD/PausedDialog/HomeBtn");
    WaitForScene(1);
    Wait(1);
    EXPECT_NE(Query("ads.shown").find("a.appopen"), std::string::npos) << Query("ads.shown");
}

// Where the pause button is not there (a duel's count-down, a cut scene) the
// background opens no dialog, but the game still stands still until the
// return; a duel in play is paused like a level.
TEST_F(PlayerAway, TheBackgroundHoldsADuelsCountDownAndPausesTheDuelOnceItIsFought) {
    StartWithQuickAds(0, Mode::Medium);
    Run("press Canvas/MenuRoot/MainMenu/PlayButton\nwait 1.2\npress Canvas/MenuRoot/ModeMenu/DungeonButton\nwait 20.5");
    WaitForScene(2);
    Wait(1.5f);  // the count-down is under way
    const std::string counting = Query("text HUD/CountDownPanel/CounterText");
    Run("pause\nwait 10");
    Run("expect level.dialog none\nexpect text HUD/CountDownPanel/CounterText " + counting);
    Run("resume\nwait 7");
    Run("expect state.currentGameState 1\nexpect ads.screen none");
    Run("pause\nexpect level.dialog paused\nresume\nwait 2\nexpect level.dialog paused\nexpect ads.screen none");
}

}  // namespace
