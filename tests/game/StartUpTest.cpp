// A fresh install through the real scenes and the real profile file.
#include "support/GameFixture.h"

#include "game/state/GameContants.h"

using testsupport::GameFixture;
using StartUp = GameFixture;

TEST_F(StartUp, AFreshInstallStartsOnTheMainMenuWithTheDefaultProfile) {
    StartGame();
    // The state holds 2500 coins while the profile has no coin row: a fresh start applies the
    // defaults without writing them.
    Run(R"(expect scene 1
expect state.isPrefInitialized true
expect state.coinsInHand 2500
expect state.spinInHand 2
expect state.UnlockedLevel 0
expect state.currentLevel 0
expect state.currentGPMOde 0
expect state.currentGameQualityLevel 4
expect state.currentSimpleSword 0
expect state.currentShield 0
expect pref.COINS_IN_HAND (none))");
    EXPECT_EQ(Engine().qualityLevel(), 4);
}

TEST_F(StartUp, TheNextRunRestoresWhatWasSaved) {
    StartGame();
    // Worked from the defaults: 2500 - 500 = 2000 coins and 2 + 3 = 5 spins. The coin row, absent
    // on a fresh install, must now exist.
    GameContants::AddedCoins(-500);
    GameContants::AddedSpins(3);
    Restart();
    Run("expect state.coinsInHand 2000\nexpect state.spinInHand 5\nexpect pref.COINS_IN_HAND 2000");
}
