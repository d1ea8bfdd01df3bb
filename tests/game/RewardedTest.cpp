// Rewarded actions: a watched ad pays the screen that asked, by its class and
// action name; a skipped ad, a replaced request or a screen that is gone gets nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "AdsFixture.h"
#include "engine/runtime/Engine.h"
#include "game/dungeon/DungeonMenuController.h"
#include "game/menu/Loading.h"
#include "game/state/PlaySession.h"
#include "game/wheel/FortuneWheelManager.h"

using testsupport::AdsFixture;

namespace {

// Fixture for the rewarded-ad tests. Each test starts the game with an ad plan, makes a request,
// waits past the ad's end and compares the session's coins and spins with values read before the
// request.
class Rewarded : public AdsFixture {
protected:
    static constexpr const char* kAdWatched = "HandleUserEarnedRewardNetAAds event received for 1 Reward";
    FortuneWheelManager& Wheel() { return *Get<FortuneWheelManager>(At("FreeSpinMenu")); }
    // Call it after the payment, with the balance read before it. The amount is not fixed, so a
    // gain of 300 passes while 250 or 0 fails, and the header must already show the new total.
    void ExpectFreeCoinsPaid(int coinsBefore) {
        int paid = session().coinsInHand - coinsBefore;
        EXPECT_TRUE(paid >= 100 && paid <= 500 && paid % 100 == 0) << paid;
        Run("expect text " + At("Header/CoinText") + " " + std::to_string(session().coinsInHand));
    }
};

}  // namespace

TEST_F(Rewarded, OnlyAnAdWatchedToTheEndPaysOnEitherNetwork) {
    struct Case {
        const char* name;
        const char* plan;
        const char* shown;
        bool paid;
    };
    // A failed ad on network A hands over to B, but a skipped one does not: with "a.rewarded=skip"
    // the ad shown stays "a.rewarded" and nothing is paid.
    const Case cases[] = {
        {"network A, watched", "", "a.rewarded", true},
        {"network A, closed early", "a.rewarded=skip", "a.rewarded", false},
        {"network B, watched", "a.rewarded=fail", "b.rewarded", true},
        {"network B, skipped", "a.rewarded=fail;b.rewarded=skip", "b.rewarded", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithAds(c.plan, 2);
        WaitUntilAdsAreLoaded();
        int coins = session().coinsInHand;
        Run("call HeaderMenuController.WatchVideoToGetFreeCoins");
        // Outlasts the two-second ad, so its result has arrived before the checks.
        Wait(2.5);
        EXPECT_EQ(Shown(), c.shown);
        if (c.paid) {
            ExpectFreeCoinsPaid(coins);
            EXPECT_TRUE(Ads().rewardedActionName.empty());
        } else {
            EXPECT_EQ(session().coinsInHand, coins);
            EXPECT_EQ(Ads().rewardedActionName, "freeCoins");  // still pending, as when no ad shows
        }
    }
}

TEST_F(Rewarded, TwoRequestsBeforeARewardPayOnlyTheSecond) {
    StartWithAds("", 2);
    WaitUntilAdsAreLoaded();
    Open(12);
    int coins = session().coinsInHand, spins = session().spinInHand;
    Run("call HeaderMenuController.WatchVideoToGetFreeCoins");
    Run("frames 2");
    // The query appends the countdown, as in "a.rewarded 2", so only the start of the text is
    // compared. Without an ad on screen here, the second request would replace nothing.
    ASSERT_EQ(Query("ads.screen").rfind("a.rewarded", 0), 0u);
    Run("call FortuneWheelManager.WatchVideoToGetFreeSpin");  // while the first ad still plays
    Wait(2.5);
    EXPECT_EQ(session().coinsInHand, coins);
    EXPECT_EQ(session().spinInHand, spins + 1);
    EXPECT_TRUE(Ads().rewardedActionName.empty());
}

TEST_F(Rewarded, TheRewardGoesByTheRequestersClassAndActionName) {
    StartWithAds();
    WaitUntilAdsAreLoaded();
    // The dungeon menu stays open through the cases (they take less than its countdown).
    Open(4);
    auto& dungeon = *Get<DungeonMenuController>(At("DungeonMenu"));
    // Counts afresh on each call, so it can be read before and after each ad.
    auto unlockedOpponents = [&] { return std::count(dungeon.opponentLockedStatus.begin(),
                                                     dungeon.opponentLockedStatus.end(), "1"); };
    engine::Component& header = Nav();
    engine::Component& wheel = Wheel();
    struct Case {
        engine::Component* requester;
        const char* action;
        int spins;
        bool coins;
        int dungeonRewards;
    };
    // Class and action are judged together: "freeSpin" pays the wheel one spin but the header
    // nothing, and "unlockOpponent" pays a spin to the wheel but an opponent to the dungeon menu.
    const Case cases[] = {
        {&header, "freeCoins", 0, true, 0},    {&header, "freeSpin", 0, false, 0},
        {&wheel, "freeSpin", 1, false, 0},     {&wheel, "spinPlanety1", 1, false, 0},
        {&wheel, "spinPlanety2", 2, false, 0}, {&wheel, "unlockOpponent", 1, false, 0},
        {&dungeon, "unlockOpponent", 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.requester->className()) + " " + c.action);
        // Rewards add up over the cases, so the starting values are read again for each one.
        int coins = session().coinsInHand, spins = session().spinInHand;
        long unlocked = unlockedOpponents();
        Ads().ShowRewardedAdToUser(*c.requester, c.action);
        Wait(1.5);
        EXPECT_EQ(session().spinInHand, spins + c.spins);
        if (c.coins) ExpectFreeCoinsPaid(coins);
        else EXPECT_EQ(session().coinsInHand, coins);
        EXPECT_EQ(unlockedOpponents(), unlocked + c.dungeonRewards);
        EXPECT_TRUE(Ads().rewardedActionName.empty());
    }
    // One completed ad per case, so the header's unpaid "freeSpin" was watched to the end too.
    EXPECT_EQ(Count("a.rewarded completed"), 7);
}

TEST_F(Rewarded, ARewardForAScreenThatWasLeftGrantsNothingAndClearsTheRequest) {
    StartWithAds("", 2);
    WaitUntilAdsAreLoaded();
    Open(12);
    int spins = session().spinInHand;
    Run("call FortuneWheelManager.WatchVideoToGetFreeSpin");
    // Leaves while the two-second ad is still running, so the reward arrives after the wheel's
    // scene has gone.
    ChangeSceneThroughLoading(GameContants::SceneNames::MainMenu);
    Wait(2.5);
    // Without this, an unchanged spin count could just mean that no reward ever came.
    ASSERT_TRUE(Logged(kAdWatched));
    EXPECT_EQ(session().spinInHand, spins);
    EXPECT_TRUE(Ads().myRefClass.expired());
    EXPECT_TRUE(Ads().rewardedActionName.empty());
}

TEST_F(Rewarded, FreeCoinsAreAHundredToFiveHundredInHundredsAndShowInTheHeader) {
    StartWithAds();
    std::set<int> seen;
    // If the five amounts are equally likely, 40 draws miss one of them about once in 1,500 runs
    // (5 x 0.8^40).
    for (int i = 0; i < 40; ++i) {
        int coins = session().coinsInHand;
        Run("call HeaderMenuController.AddedFreeCoins");
        ExpectFreeCoinsPaid(coins);
        seen.insert(session().coinsInHand - coins);
    }
    EXPECT_EQ(seen, (std::set<int>{100, 200, 300, 400, 500}));
    Run("expect pref.COINS_IN_HAND " + std::to_string(session().coinsInHand));
}

TEST_F(Rewarded, ClosingARewardedAdFromTheOverlayCountsAsSkipped) {
    StartWithAds("", 3);
    WaitUntilAdsAreLoaded();
    int coins = session().coinsInHand;
    // One second into a three-second ad leaves the 2 expected below.
    Run("call HeaderMenuController.WatchVideoToGetFreeCoins\nwait 1");
    ASSERT_EQ(Query("ads.screen"), "a.rewarded 2");  // the overlay's countdown
    ASSERT_TRUE(Sim().closeShownAd());
    EXPECT_EQ(Query("ads.screen"), "a.rewarded 2");  // the close lands next frame, like every answer
    Run("frames 2");
    EXPECT_EQ(Query("ads.screen"), "none");
    EXPECT_EQ(Count("a.rewarded skipped"), 1);
    // Longer than the two seconds the ad had left, so a late reward would show up in the checks.
    Wait(3);
    EXPECT_EQ(session().coinsInHand, coins);
    EXPECT_FALSE(Logged(kAdWatched));
}
