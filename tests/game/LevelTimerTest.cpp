// The level countdown on Medium and Hard: what it shows, how it holds while a
// dialog pauses the game or an ad covers it, that one tick chain counts after resuming, and the
// failure when it runs out. Easy has none.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"

using LevelTimer = testsupport::LevelFixture;

TEST_F(LevelTimer, TheCountdownStartsAtTheLevelsLengthAndShowsMinutesAndSeconds) {
    StartWith(9, Mode::Medium);
    EnterAndPlay(9);
    Run("expect active HUD/Timer true\nexpect level.time 599\nexpect text HUD/Timer 9:59");
    // Whole minutes, a colon, the seconds without a leading zero.
    struct Case { int secondsLeft; const char* shows; };
    for (const Case& c : {Case{299, "4:59"}, Case{65, "1:5"}, Case{60, "1:0"}, Case{9, "0:9"}}) {
        SCOPED_TRACE(c.shows);
        Clock().timeRemaining = c.secondsLeft + 1;
        Wait(1.0f);
        Run("expect level.time " + std::to_string(c.secondsLeft) + "\nexpect text HUD/Timer " + c.shows);
    }
}

TEST_F(LevelTimer, APauseHoldsTheTimeAndAfterTwoResumesItFallsByOneASecond) {
    StartWith(0, Mode::Hard);
    EnterAndPlay(0);
    Wait(3.0f);
    Run("expect level.time 296");
    for (int pause = 0; pause < 2; ++pause) {
        SCOPED_TRACE("pause " + std::to_string(pause + 1));
        Run("press HUD/PauseBtn");
        WaitForDialog("paused");
        Wait(20.0f);
        Run("expect level.time 296\nexpect text HUD/Timer 4:56\nexpect active HUD/Timer true");
        Run("press HUD/PausedDialog/ResumeBtn");
    }
    EXPECT_EQ(Clock().runningRoutines(), 1u) << "one tick chain";
    Wait(5.0f);
    Run("expect level.time 291");
}

TEST_F(LevelTimer, AFullScreenAdOverThePlayHoldsTheTime) {
    StartWith(0, Mode::Medium);
    EnterAndPlay(0);
    Wait(1.0f);
    Run("expect level.time 298\ncall AdsManager.showInterstitialAdsInCounter\nwait 0.5");
    ASSERT_EQ(Query("ads.screen").rfind("b.interstitial", 0), 0u) << Query("ads.screen");
    Wait(4.0f);
    Run("expect level.time 298");
    Wait(2.0f);  // the ad is gone and the clock goes on
    Run("expect ads.screen none");
    Wait(3.0f);
    EXPECT_NEAR(std::stoi(Query("level.time")), 295, 1);
}

TEST_F(LevelTimer, RunningOutOfTimeFailsTheLevelOnce) {
    StartWith(0, Mode::Medium);
    EnterAndPlay(0);
    Clock().timeRemaining = 3;
    Wait(1.0f);
    Run("expect text HUD/Timer 0:2\nexpect level.result none");
    Wait(1.0f);
    Run("expect text HUD/Timer 0:1");
    Wait(1.0f);
    Run("expect level.time 0\nexpect level.result failed\nexpect text HUD/Timer 0:1");
    WaitForDialog("failed");
    Wait(1.0f);
    EXPECT_FALSE(Clock().isCounting()) << "no tick follows the time-out";
    Run("expect level.time 0\nexpect state.coinsInHand 2500");
}

TEST_F(LevelTimer, OnEasyThereIsNoCountdown) {
    StartWith(0, Mode::Easy);
    EnterAndPlay(0);
    Wait(3.0f);
    Run("expect active HUD/Timer false\nexpect level.time 0");
    EXPECT_FALSE(Clock().isCounting());
}
