// The ad manager over the simulated networks: the interstitial rotation and its
// hand-overs, the reload paths, the gate, app-open ads and the single instance.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "AdsFixture.h"
#include "adnet/Networks.h"
#include "game/menu/Loading.h"
#include "game/state/PlaySession.h"

using testsupport::AdsFixture;
using AdsManagerTest = AdsFixture;

// The counter picks whose turn it is and wraps round: after five calls it reads 1, not 5.
TEST_F(AdsManagerTest, InterstitialsTakeTurnsBThenAFromAppStartAndTheFifthIsBAgain) {
    StartWithAds();
    WaitUntilAdsAreLoaded();
    const char* turns[] = {"b", "a", "b", "a", "b"};
    std::string expected;
    for (int call = 0; call < 5; ++call) {
        NextInterstitial();
        // The ad's 1 s and the 0.1 s latency of the next load both fit in this wait, so each call
        // finds its own network ready and no hand-over disturbs the order.
        Wait(1.5);  // the ad runs 1 s, then its network loads the next
        // The expected text is the whole history, such as "b.interstitial,a.interstitial" after
        // two calls, so an extra or repeated ad fails as surely as a wrong one.
        expected += (call ? "," : "") + std::string(turns[call]) + ".interstitial";
        EXPECT_EQ(Shown(), expected) << "after call " << call + 1;
    }
    EXPECT_EQ(Ads().currentAdCounter, 1);
}

TEST_F(AdsManagerTest, ATurnWithoutAnAdHandsOverToTheOtherNetworkAtMostOnce) {
    struct Case {
        const char* name;
        const char* plan;
        int calls;
        const char* shown;
    };
    // B has the first turn and A the second, so a case about A's turn needs two calls and a case
    // about B's needs one. A plan with a single "fail" goes on failing: B's retry gets no ad
    // either.
    const Case cases[] = {
        {"A's turn without an A interstitial shows B's", "a.interstitial=fail", 2, "b.interstitial,b.interstitial"},
        {"B's turn without a B interstitial shows A's", "b.interstitial=fail", 1, "a.interstitial"},
        {"neither network has one: nothing shows", "a.interstitial=fail;b.interstitial=fail", 2, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithAds(c.plan);
        WaitUntilAdsAreLoaded();
        // Requests made while the ads were loading are subtracted, so that only those caused by
        // the calls below are counted.
        long askedBefore = Count("a.interstitial show") + Count("b.interstitial show");
        for (int i = 0; i < c.calls; ++i) {
            NextInterstitial();
            Wait(1.5);
        }
        EXPECT_EQ(Shown(), c.shown);
        // One show request per call at most: a network found empty is not asked again.
        long asked = Count("a.interstitial show") + Count("b.interstitial show") - askedBefore;
        // In the first case B is asked twice in two calls; asking the empty A before handing over
        // would make it three.
        EXPECT_EQ(asked, std::string(c.shown) == "none" ? 0 : c.calls);
        EXPECT_EQ(Ads().currentAdCounter, c.calls);  // the counter advances either way
    }
}

TEST_F(AdsManagerTest, AnANetworkFlagWithoutALoadedAdLoadsAgainAndShowsOnArrival) {
    StartWithAds("a.interstitial=expire,fill");
    WaitUntilAdsAreLoaded();
    NextInterstitial();  // B's turn
    Wait(1.5);
    // The case needs these two to disagree: the manager's flag still says loaded while the ad
    // object itself no longer is.
    ASSERT_TRUE(Ads().isNetAInterstitialAdsLoaded);
    ASSERT_FALSE(Ads().netaInterstitialAd->isLoaded());

    NextInterstitial();  // A's turn: the flag says loaded, the ad has expired
    EXPECT_TRUE(Ads().isNetAInterstitialLoadedToShow);
    // Checked before any time passes: the first load came at the start, and this call has sent the
    // second at once. The ad can only appear after the 0.1 s latency, hence the wait below.
    EXPECT_EQ(Count("a.interstitial load"), 2);
    EXPECT_EQ(Shown(), "b.interstitial");
    Wait(0.3);
    EXPECT_EQ(Shown(), "b.interstitial,a.interstitial");
    // The wish to show on arrival is used up by the show; left set, it could make a later load pop
    // up unasked.
    EXPECT_FALSE(Ads().isNetAInterstitialLoadedToShow);
    EXPECT_EQ(Count("a.interstitial show"), 1);
}

TEST_F(AdsManagerTest, ANetworkBInterstitialRetryThatLoadsIsShownWithoutAFurtherRequest) {
    struct Case {
        const char* name;
        const char* plan;
        const char* shown;
        int loads;
    };
    // The plan words are the results of successive loads. With "fail,fill" the first load fails
    // and the retry fills and shows. With "fail,fail,fill" the third word is never reached,
    // because the path stops after one retry.
    const Case cases[] = {
        // The third load is the reload after the show.
        {"the retry loads: shown at once", "b.interstitial=fail,fill", "b.interstitial", 3},
        {"the retry fails too: no further load from this path", "b.interstitial=fail,fail,fill", "none", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithAds(c.plan);
        Wait(2);
        EXPECT_EQ(Count("b.interstitial load"), c.loads);
        EXPECT_EQ(Count("b.interstitial show"), std::string(c.shown) == "none" ? 0 : 1);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Ads().currentAdCounter, 0);  // no rotation call asked for it
    }
}

TEST_F(AdsManagerTest, RemovingAdsClosesTheGateButStillTakesTheBannerDown) {
    StartWithAds();
    WaitUntilAdsAreLoaded();
    // An app-open ad is ready before the removal, so the resume below shows nothing because of the
    // gate and not for want of an ad.
    ASSERT_TRUE(Ads().IsOpenAppNetAAdAvailable());
    Ads().showBannerAdIfHideAutomatically();  // as the loading scene does
    ASSERT_EQ(Query("ads.banner"), "a");

    Run("call HeaderMenuController.RemovedAds");
    EXPECT_EQ(Query("ads.banner"), "none");
    // Read after the removal, so the comparison at the end covers just the calls that follow.
    int coins = session().coinsInHand;
    // These lines try each way to an ad in turn: the rotation, the rewarded video, the app-open ad
    // on resume and the banner.
    NextInterstitial();
    Run("call HeaderMenuController.WatchVideoToGetFreeCoins");
    Run("pause\nresume");
    Ads().showBannerAdIfHideAutomatically();
    Wait(1.5);
    EXPECT_EQ(Shown(), "none");
    EXPECT_EQ(Query("ads.banner"), "none");
    // A closed gate does not use up a turn, unlike a turn that finds no ad, where the counter
    // still advances.
    EXPECT_EQ(Ads().currentAdCounter, 0);
    // The refused video leaves neither an action name nor a target behind, so no reward is left
    // pending.
    EXPECT_TRUE(Ads().rewardedActionName.empty());
    EXPECT_TRUE(Ads().myRefClass.expired());
    EXPECT_EQ(session().coinsInHand, coins);
}

TEST_F(AdsManagerTest, AProfileWithAdsRemovedStartsNeitherNetwork) {
    // The profile has to be in place before the game starts, since the manager decides at its
    // start whether to bring up the networks.
    Preset({{"REMOVE_ADS", 1}});
    StartWithAds();
    Wait(1);
    EXPECT_TRUE(Ads().isAdsRemoved);
    EXPECT_EQ(Query("ads"), "none");
    // The manager still ran its own start, even though no network did.
    EXPECT_TRUE(Logged("isDaySkipped:::True"));
}

TEST_F(AdsManagerTest, AnAppOpenAdIsShownOnResumeOnlyWhileLessThanAnHourOld) {
    using std::chrono::seconds;
    struct Case {
        const char* name;
        int ageSeconds;
        bool shown;
    };
    const Case cases[] = {
        {"one second short of an hour", 3599, true},
        {"exactly one hour", 3600, false},
        {"two hours", 7200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts the game afresh. The later cases expect no "Displayed" line, which
        // would fail if the first case's log were still there.
        StartWithAds();
        // Fixed before network A answers, so the first app-open ad is stamped with it.
        Engine().clock().setFixed(engine::Clock::TimePoint{} + std::chrono::hours(24 * 365 * 55));
        Wait(0.5);
        ASSERT_TRUE(Ads().netaOpenAppAd) << "the first app-open ad loads when network A has started";
        // With the clock fixed, the ad's age is exactly the seconds added here, however long the
        // test takes; that is what lets 3599 and 3600 fall on different sides of the limit.
        Engine().clock().advance(seconds(c.ageSeconds));
        Run("pause");
        EXPECT_EQ(Shown(), "none");  // going into the background shows nothing
        Run("resume");
        Wait(1.5);
        EXPECT_EQ(Shown(), c.shown ? "a.appopen" : "none");
        EXPECT_EQ(Logged("Displayed app open ad"), c.shown);
        if (c.shown) {
            EXPECT_TRUE(Logged("Recorded ad impression"));
            EXPECT_TRUE(Logged("Received paid event. (currency: USD, value: 1250"));
            EXPECT_TRUE(Logged("Closed app open ad"));
            EXPECT_FALSE(Ads().isOpenAppNetAShowingAd);
            EXPECT_EQ(Count("a.appopen load"), 2);  // a dismissed ad loads the next
        }
    }
}

TEST_F(AdsManagerTest, ASecondManagerInALaterSceneRemovesItselfAndTheFirstKeepsItsCounter) {
    StartWithAds();
    WaitUntilAdsAreLoaded();
    // Moves the counter off its starting value, so that a fresh manager taking over would show up
    // as 0 below.
    NextInterstitial();
    AdsManager* first = AdsManager::Instance();
    ChangeSceneThroughLoading(GameContants::SceneNames::MainMenu);
    Wait(1);
    ASSERT_EQ(Engine().scenes().activeIndex(), 1);

    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_EQ(first->currentAdCounter, 1);
    // The instance pointer alone would not reveal a second manager left running beside the first,
    // so the live components are counted too.
    int live = 0;
    for (auto& c : Engine().liveComponents())
        if (std::string(c->className()) == "AdsManager") ++live;
    EXPECT_EQ(live, 1);
    auto lines = Engine().log().recent();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "isDaySkipped:::True"), 1);  // started once
}

namespace {
// A network that fails in the middle of a show, as a faulty ad layer might.
class ThrowingNetworkB : public adnet::NetworkB {
public:
    void initialize(const std::string&, bool, std::weak_ptr<adnet::NetBInitializationListener>) override {}
    void load(const std::string&, std::weak_ptr<adnet::NetBLoadListener>) override {}
    void show(const std::string&, std::weak_ptr<adnet::NetBShowListener>) override {
        throw std::runtime_error("network b: the player crashed");
    }
    void hideBanner(bool) override {}
};
}  // namespace

TEST_F(AdsManagerTest, AnErrorInsideTheRotationIsLoggedAndTheCounterStillAdvances) {
    StartWithAds();
    WaitUntilAdsAreLoaded();
    // Swapped in after loading, so the manager still holds B's ad as loaded and goes on to call
    // show. Installed before the start, this network would look empty and the turn would pass to
    // A.
    adnet::InstallNetworks({adnet::InstalledNetworks().a, std::make_shared<ThrowingNetworkB>()});
    NextInterstitial();
    EXPECT_TRUE(Logged("network b: the player crashed"));
    // Were the counter left at 0, the next call would be B's turn again and meet the same error
    // instead of reaching A.
    EXPECT_EQ(Ads().currentAdCounter, 1);
}
