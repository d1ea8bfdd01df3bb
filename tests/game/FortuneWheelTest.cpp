// The fortune wheel on the real main menu: spins in hand, the eased turn, the
// award at each stop angle, the free-spin offer, and spins that must not be lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "AdsFixture.h"
#include "engine/runtime/Engine.h"
#include "game/menu/Loading.h"
#include "game/state/PlaySession.h"
#include "game/wheel/FortuneWheelManager.h"

using testsupport::AdsFixture;

namespace {

class Wheel : public AdsFixture {
protected:
    // No rewarded ad ever fills, so an ad sector's request stays visible as pending.
    void StartOnTheWheel(int spins = 20) {
        // A negative count leaves the profile alone, for tests that preset their own spins or
        // carry on with a saved profile.
        if (spins >= 0) Preset({{"SPIN_IN_HAND", spins}});
        StartWithAds("a.rewarded=fail;b.rewarded=fail");
        Open(12);
    }
    // Looked up afresh on each call, so it finds the current panel after a restart or a scene
    // change; a kept reference could outlive its scene.
    FortuneWheelManager& W() { return *Get<FortuneWheelManager>(At("FreeSpinMenu")); }
    // The wheel's unreduced angle; its rotation shows the same picture.
    float WheelAngle() {
        float z = Find(At("FreeSpinMenu/Circle"))->transform().localEulerAngles().z;
        // The remainder drops whole turns before comparing: a wheel at -1935 may show as 225
        // degrees, and the difference of 2160 is six full turns, so it counts as equal.
        EXPECT_NEAR(std::remainder(z - W()._circleAngle, 360.0f), 0.0f, 0.01f);
        return W()._circleAngle;
    }
    // Presses the spin button with the sector the draw is to give (0..7: 45..360 degrees).
    void Spin(int sector) {
        // The sector has to be set before the press, because the press is what starts the spin.
        W().nextSectorForTests = sector;
        Run("press " + At("FreeSpinMenu/SpinBtn"));
    }
    // The extra tenth of a second carries the clock past the stop, so the award has been paid when
    // the test looks.
    void WaitForStop() { Wait(FortuneWheelManager::kSpinSeconds + 0.1f); }
};

}  // namespace

TEST_F(Wheel, AFreshProfilesTwoSpinsLeaveNoneAndTheButtonGoesUnlessTheLastWonSpins) {
    struct Case {
        const char* name;
        int secondSector;
        int spinsLeft;
        bool buttonShown;
    };
    const Case cases[] = {
        {"the second spin wins nothing", 1, 0, false},
        {"the second spin wins a spin", 7, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This must come before the start, and the -1 below keeps it from being overwritten with
        // the default of 20.
        Preset({{"SPIN_IN_HAND", 2}});  // as a new profile starts
        StartOnTheWheel(-1);
        Run("expect text " + At("FreeSpinMenu/SpinCounterTxt") + " 2");
        Run("expect active " + At("FreeSpinMenu/fakeCircle") + " true");
        // Sector 5 wins nothing, so the count simply falls from 2 to 1. The second spin then
        // leaves 0, or with sector 7 gives its cost back: 1 - 1 + 1 = 1, which keeps the button.
        Spin(5);
        Run("expect active " + At("FreeSpinMenu/fakeCircle") + " false\nexpect active " +
            At("FreeSpinMenu/Circle") + " true");
        WaitForStop();
        Run("expect text " + At("FreeSpinMenu/SpinCounterTxt") + " 1\nexpect pref.SPIN_IN_HAND 1");
        Spin(c.secondSector);
        WaitForStop();
        EXPECT_EQ(session().spinInHand, c.spinsLeft);
        Run("expect active " + At("FreeSpinMenu/SpinBtn") + (c.buttonShown ? " true" : " false"));
        Run("expect pref.SPIN_IN_HAND " + std::to_string(c.spinsLeft));
    }
}

TEST_F(Wheel, EachStopAnglePaysItsRowOfTheAwardTable) {
    struct Case {
        int sector;
        int stop;
        int spinsWon;
        int coinsWon;
        const char* sound;
        const char* adAction;
        const char* toast;  // what the player reads the stop won
    };
    const Case cases[] = {
        {0, -45, 0, 1000, "spinCoinsCollectionSound", "", "+1000 coins"},
        {1, -90, 0, 0, "spinFailureSound", "", "Try again"},
        {2, -135, 0, 0, "spinHopSound", "spinPlanety1", "Watch the video for +1 spin"},
        {3, -180, 2, 0, "spinCheeringSound", "", "+2 spins"},
        {4, -225, 0, 2000, "spinCoinsCollectionSound", "", "+2000 coins"},
        {5, -270, 0, 0, "spinFailureSound", "", "Try again"},
        {6, -315, 0, 0, "spinHopSound", "spinPlanety2", "Watch the video for +2 spins"},
        {7, 0, 1, 0, "spinCheeringSound", "", "+1 spin"},
    };
    StartOnTheWheel();
    // The rows share one running wheel, so the counts are read again before each spin and each row
    // checks only its own change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        Run("wait 3.1");  // the last ad sector's offer is back
        int spins = session().spinInHand, coins = session().coinsInHand;
        Spin(c.sector);
        WaitForStop();
        // The target is five full turns plus the sector's angle, and negative because the wheel
        // turns downwards: sector 2 gives -(135 + 1800) = -1935.
        EXPECT_EQ(W()._finalAngle, -(45.0f * (c.sector + 1) + 1800));
        // At the stop the whole turns are dropped, ready for the next spin: -1935 becomes -135,
        // and sector 7's -2160 becomes 0.
        EXPECT_EQ(W()._startAngle, static_cast<float>(c.stop));
        EXPECT_TRUE(Logged("CV:" + std::to_string(c.stop)));
        // The spin itself costs one, so the +2 sector raises the count by one and the +1 sector
        // leaves it level.
        EXPECT_EQ(session().spinInHand, spins - 1 + c.spinsWon);
        EXPECT_EQ(session().coinsInHand, coins + c.coinsWon);
        EXPECT_EQ(Query("sound").rfind(c.sound, 0), 0u) << Query("sound");
        EXPECT_EQ(Query("active Canvas/MenuRoot/Toast"), "true");
        EXPECT_EQ(Query("text Canvas/MenuRoot/Toast"), c.toast);
        bool adSector = *c.adAction != '\0';
        // No rewarded ad fills here, so an ad sector's request is left pending.
        if (adSector) {
            // Checked on ad rows alone, since a request left pending by an earlier row may still
            // be there on the others.
            EXPECT_EQ(Ads().rewardedActionName, c.adAction);
        }
        Run("expect active " + At("FreeSpinMenu/FreeSpinOffer") + (adSector ? " false" : " true"));
        Run("expect active " + At("FreeSpinMenu/SpinBtn") + " true");
    }
}

TEST_F(Wheel, A1000CoinStopPaysOnceWhenTheWheelStopsAndTheHeaderShowsIt) {
    StartOnTheWheel();
    int coins = session().coinsInHand;
    Spin(0);
    Wait(2);
    EXPECT_EQ(session().coinsInHand, coins);  // nothing while it turns
    Wait(2.1f);
    EXPECT_EQ(session().coinsInHand, coins + 1000);
    // A further wait after the award shows that no later frame pays it a second time; the single
    // log line checked below says the same of the stop.
    Wait(3);
    EXPECT_EQ(session().coinsInHand, coins + 1000);
    Run("expect text " + At("Header/CoinText") + " " + std::to_string(coins + 1000));
    Run("expect pref.COINS_IN_HAND " + std::to_string(coins + 1000));
    auto lines = Engine().log().recent();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CV:-45"), 1);
    EXPECT_TRUE(Logged("RC:0"));
}

TEST_F(Wheel, PressingSpinWhileTheWheelTurnsChangesNothing) {
    StartOnTheWheel();
    Spin(1);
    Wait(1);
    int spins = session().spinInHand;
    float target = W()._finalAngle, elapsed = W()._currentLerpRotationTime;
    EXPECT_FALSE(TryRun("press " + At("FreeSpinMenu/SpinBtn")));  // hidden while it turns
    // The direct call goes round the hidden button, so it is StartSpin itself that must ignore a
    // second start.
    Run("call FortuneWheelManager.StartSpin");
    EXPECT_EQ(session().spinInHand, spins);
    EXPECT_EQ(W()._finalAngle, target);
    // Had the spin begun again, its clock would have dropped back below the time read before.
    EXPECT_GE(W()._currentLerpRotationTime, elapsed);
    Wait(3.1f);
    auto lines = Engine().log().recent();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CV:-90"), 1);
}

TEST_F(Wheel, TheWheelRestsExactlyOnItsTargetEvenWithLongFrames) {
    StartOnTheWheel();
    // The steps run from a normal frame to one of five seconds, which carries the clock past the
    // end of the whole spin in a single update.
    const float frames[] = {1.0f / 60, 0.35f, 0.7f, 1.5f, 5.0f};
    int sector = 0;
    for (float dt : frames) {
        SCOPED_TRACE(dt);
        Spin(sector++);
        // Read after the press, because a new spin sets out from the reduced angle: the wheel that
        // rested at -1845 starts again from -45, which would otherwise look like turning back.
        float previous = WheelAngle();
        // The limit keeps a wheel that never stops from hanging the test; at 60 frames a second it
        // still allows over 16 seconds.
        for (int i = 0; i < 1000 && W()._isStarted; ++i) {
            Frame(dt);
            if (W()._isStarted) {
                EXPECT_LE(WheelAngle(), previous);  // one way only, never past the target
                EXPECT_GE(WheelAngle(), W()._finalAngle);
                previous = WheelAngle();
            }
        }
        ASSERT_FALSE(W()._isStarted);
        // Compared exactly: the last step must set the target itself, not an eased value close to
        // it.
        EXPECT_EQ(WheelAngle(), W()._finalAngle);
        EXPECT_EQ(W()._currentLerpRotationTime, FortuneWheelManager::kSpinSeconds);
        EXPECT_EQ(W()._startAngle, std::fmod(W()._finalAngle, 360.0f));
    }
}

TEST_F(Wheel, TheNextSpinStartsWhereTheLastStoppedEvenOnTheSameSector) {
    StartOnTheWheel();
    Spin(2);
    WaitForStop();
    // Starting from -135 leaves 1800 degrees to turn. From the unreduced -1935 the distance would
    // be zero and the wheel would not move.
    Spin(2);  // the same target as the wheel's rest angle
    Run("frames 2");
    EXPECT_TRUE(W()._isStarted);
    EXPECT_NEAR(WheelAngle(), -135.0f, 1.0f);  // the same picture as the rest at -1935
    WaitForStop();
    EXPECT_EQ(WheelAngle(), -1935.0f);
}

TEST_F(Wheel, TheOfferReadsORWithTwoBlanksAndKeepsItsNumberUnlessTheSpinCountIsDrawn) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // The seed is set before each start, so every pass draws its offer from a different
        // sequence.
        options.seed = seed;
        StartOnTheWheel();
        std::string label = Query("text " + At("FreeSpinMenu/FreeSpinOffer"));
        EXPECT_TRUE(label == "OR  2" || label == "OR  3" || label == "OR  4") << label;
        seen.insert(label);
        // With an amount given, nothing is drawn, so the label must survive both this call and the
        // losing spin after it.
        Run("call FortuneWheelManager.AddExtraSpin 1");
        Spin(1);
        WaitForStop();
        Run("expect text " + At("FreeSpinMenu/FreeSpinOffer") + " " + label);
    }
    // All three numbers must turn up among the twelve seeds, which shows that the offer really
    // varies.
    EXPECT_EQ(seen.size(), 3u);

    int spins = session().spinInHand;
    // An argument of 0 has the amount drawn instead: one to three spins are added, and the label
    // must then match the number the manager holds.
    Run("call FortuneWheelManager.AddExtraSpin 0");
    EXPECT_GE(session().spinInHand, spins + 1);
    EXPECT_LE(session().spinInHand, spins + 3);
    EXPECT_EQ(Query("text " + At("FreeSpinMenu/FreeSpinOffer")),
              "OR  " + std::to_string(W().randomChanceToWinExtraSpin));
}

TEST_F(Wheel, ASpinInterruptedByLeavingTheSceneOrPausingTheAppStillPays) {
    struct Case {
        const char* name;
        bool leaveScene;  // otherwise the app goes to the background
        int sector;
        int spinsWon;
        int coinsWon;
        const char* adAction;
    };
    const Case cases[] = {
        {"leaving the scene on a 1000-coin spin", true, 0, 0, 1000, ""},
        {"leaving the scene on a 2-spin spin", true, 3, 2, 0, ""},
        {"leaving the scene on an ad sector: the ad is asked for a screen that is gone", true, 2, 0, 0, "spinPlanety1"},
        {"pausing the app on a 2000-coin spin", false, 4, 0, 2000, ""},
    };
    Preset({{"SPIN_IN_HAND", 20}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOnTheWheel(-1);
        // Counts are taken at the start of each case, so a case does not depend on what the
        // earlier ones won.
        int spins = session().spinInHand, coins = session().coinsInHand;
        Spin(c.sector);
        Wait(1);
        if (c.leaveScene) {
            // The scene goes one second into the turn, so the award has to be settled on the way
            // out, without the wheel reaching its stop on screen.
            ChangeSceneThroughLoading(GameContants::SceneNames::MainMenu);
            Run("frames 1");
        } else {
            Run("pause");
            // Checked before the resume: the pause itself must end the spin and put the wheel on
            // its target, as a paused app may never come back.
            EXPECT_FALSE(W()._isStarted);
            EXPECT_EQ(WheelAngle(), W()._finalAngle);
            Run("resume");
        }
        EXPECT_EQ(session().spinInHand, spins - 1 + c.spinsWon);
        EXPECT_EQ(session().coinsInHand, coins + c.coinsWon);
        // The last case expects no name although the one before it asked for an ad, so a request
        // must not carry over into the next start.
        EXPECT_EQ(Ads().rewardedActionName, c.adAction);
        Wait(1);
        // Paying out for a panel that is going away must not try to start a routine on it, which
        // the engine would refuse with this message.
        EXPECT_FALSE(Logged("routine refused on Canvas/MenuRoot/FreeSpinMenu (FortuneWheelManager): the object is "
                            "hidden; show it before starting a routine"));
        Restart();  // the award was saved
        EXPECT_EQ(session().spinInHand, spins - 1 + c.spinsWon);
        EXPECT_EQ(session().coinsInHand, coins + c.coinsWon);
    }
}

TEST_F(Wheel, ASpinOnAHiddenPanelWaitsAndGoesOnWhenThePanelIsShownAgain) {
    StartOnTheWheel();
    Spin(1);
    Wait(1);
    Open(1);
    // Longer than a whole spin, so a wheel that kept turning while hidden would have stopped and
    // logged by now. Hiding the panel only holds the spin; it does not settle it as leaving the
    // scene does.
    Wait(5);
    EXPECT_TRUE(W()._isStarted);
    EXPECT_FALSE(Logged("CV:-90"));
    Open(12);
    WaitForStop();
    EXPECT_FALSE(W()._isStarted);
    EXPECT_TRUE(Logged("CV:-90"));
}

TEST_F(Wheel, QuittingTheAppMidSpinStillPaysAndSavesTheAward) {
    StartOnTheWheel(5);
    int coins = session().coinsInHand;
    Spin(4);  // 225 degrees: 2000 coins
    Wait(1);
    Run("call HeaderMenuController.ExitFromGame");
    Restart();  // the app ended there; this is the next run on the same profile
    // Five spins less the one in progress, read back from the saved profile, so both the cost and
    // the award reached the store before the app ended.
    EXPECT_EQ(session().spinInHand, 4);
    EXPECT_EQ(session().coinsInHand, coins + 2000);
}
