// The dungeon menu through the real main menu: each fighter's ladder as it first
// shows, the pick, the countdown that hands the duel to the loading scene, the
// video unlock and its reward, the panel shown again, and saved statuses the
// game cannot have written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/Scene.h"
#include "engine/store/SqliteStore.h"
#include "game/dungeon/DungeonMenuController.h"
#include "game/state/PlayPrefs.h"

namespace {

// The status of a fighter with no duels won: the own slot in entry 0 and the first foe in entry 1
// are open, the other nine positions closed.
constexpr const char* kDefaultStatus = "1,1,0,0,0,0,0,0,0,0,0";

// Tests preset a selection and a status, start the game and call EnterDungeon, then compare three
// views of the ladder: the cards on screen, the driver's dungeon queries and the status on disk.
// Time is counted in frames at 60 a second from the moment the panel shows.
class DungeonMenu : public testsupport::AdsFixture {
protected:
    // The number is a position on the ladder, 1 to 10, not the fighter who stands there; the
    // selected fighter's order decides that.
    static std::string Card(int position) { return At("DungeonMenu/Opponents/Opponent" + std::to_string(position)); }
    // Each fighter has a status of its own, so an unlock for one must not show up under another's
    // key.
    static std::string StatusKey(int fighter) { return "UNLOCK_OPPONENT_STATUS" + std::to_string(fighter); }
    // A fighter the player bought and selected, as the player shop saves it.
    void PresetSelected(int fighter, std::vector<std::pair<std::string, PresetValue>> more = {}) {
        // Both prefs go in, since a selected fighter also has to be bought. They are put ahead of
        // the caller's own entries.
        more.insert(more.begin(), {{"PLAYER_SELECTED", fighter}, {"UNLOCK_PLAYER" + std::to_string(fighter), 1}});
        Preset(more);
    }

    // The player's way in: the mode menu's dungeon card.
    void EnterDungeon() {
        Open(2);
        Run("press " + At("ModeMenu/DungeonButton"));
        // The settling time is part of the countdown: about 0.4 s of its 20 are gone when this
        // returns, which the times in the tests below allow for.
        Run(kSettle);
    }
    DungeonMenuController& Menu() { return *Get<DungeonMenuController>(At("DungeonMenu")); }

    // What the profile file holds now, as another run of the game would read it.
    std::string SavedOnDisk(const std::string& key) {
        // A second store is opened on the same profile file, so it sees what was written there and
        // not what the running game merely holds in memory. The marker returned for a missing key
        // keeps "never saved" apart from any text that was saved.
        engine::SqliteStore disk(options.profile);
        return disk.textOf(key).value_or("<none>");
    }
    // Counts lines that begin with the prefix, since rfind from position 0 can match only at the
    // start. Only the lines the log still keeps as recent are counted.
    long LoggedCount(const std::string& prefix) {
        auto lines = Engine().log().recent();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    // Runs frames until the loading scene takes over; the seconds it took.
    float SecondsUntilLoadingScene(float limit) {
        // Scene 0 is the loading scene. On reaching the limit the loop ends, the expectation below
        // reports it, and the limit itself is returned; if scene 0 is already active the result is
        // 0.
        int frames = 0;
        while (Engine().scenes().activeIndex() != 0 && frames < static_cast<int>(limit * 60)) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(Engine().scenes().activeIndex(), 0) << "the countdown did not start the duel";
        return static_cast<float>(frames) / 60.0f;
    }

    // The three parts of a card that change with the ladder: whether it can be pressed, whether
    // its lock shows, and whether it offers the unlock by video.
    struct CardLook {
        bool selectable, locked, videoUnlock;
    };
    void ExpectCard(int position, CardLook want) {
        SCOPED_TRACE("position " + std::to_string(position));
        const std::string card = Card(position);
        EXPECT_EQ(Query("interactable " + card), want.selectable ? "true" : "false");
        EXPECT_EQ(Query("active " + card + "/Lock"), want.locked ? "true" : "false");
        EXPECT_EQ(Query("active " + card + "/VideoUnlock"), want.videoUnlock ? "true" : "false");
    }
    // Positions 1 to `highest` unlocked, the next one offered by video, the rest locked.
    void ExpectLadderOpenTo(int highest) {
        // For a highest position of 3, cards 1 to 3 can be picked, card 4 is locked with the video
        // offer, and cards 5 to 10 are just locked. With 10 every card is open and no offer is
        // left.
        for (int p = 1; p <= 10; ++p) ExpectCard(p, {p <= highest, p > highest, p == highest + 1});
    }
};

// The order holds eleven fighter numbers: entry 0 is the fighter itself and entry p the foe at
// position p.
struct FighterCase {
    int fighter;
    const char* order;
};

// Runs the first-showing test once for each ladder in the list below it, starting from a profile
// without a saved status.
class DungeonFirstShowing : public DungeonMenu, public ::testing::WithParamInterface<FighterCase> {};

}  // namespace

TEST_P(DungeonFirstShowing, ShowsTheFirstFoeOpenTheSecondOfferedByVideoAndSavesTheDefaultAtOnce) {
    const FighterCase c = GetParam();
    PresetSelected(c.fighter);
    StartGame();
    // Nothing is stored before the panel opens, so the status found at the end was saved by this
    // showing.
    ASSERT_EQ(SavedOnDisk(StatusKey(c.fighter)), "<none>");
    EnterDungeon();

    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"DungeonMenu"});
    ExpectLadderOpenTo(1);
    // Position p shows the portrait of entry p. For fighter 4, whose order begins 4,3,5, card 1
    // shows portrait 3 and card 2 portrait 5.
    const std::vector<int> order = SplitInts(c.order, 11).value();
    for (int p = 1; p <= 10; ++p)
        Run("expect sprite " + Card(p) + "/Portrait portrait_" + std::to_string(order[static_cast<size_t>(p)]));
    const std::string fighter = "portrait_" + std::to_string(c.fighter);
    const std::string firstFoe = "portrait_" + std::to_string(order[1]);
    // The two opponent pictures differ until a card is picked: the fighting one stays empty, while
    // the current one already shows the foe of the highest open position.
    Run("expect sprite " + At("DungeonMenu/CurrentPlayer") + " " + fighter + "\n" +
        "expect sprite " + At("DungeonMenu/FightingPlayer") + " " + fighter + "\n" +
        "expect sprite " + At("DungeonMenu/FightingOpponent") + " portrait_empty\n" +
        "expect sprite " + At("DungeonMenu/CurrentOpponent") + " " + firstFoe + "\n" +
        "expect text " + At("DungeonMenu/TimeLeft") + " Time Left : 19");
    EXPECT_EQ(Query("dungeon.order"), c.order);
    EXPECT_EQ(Query("dungeon.status"), kDefaultStatus);
    // A position of -1 means no pick yet, though the default foe is already set as the opponent.
    EXPECT_EQ(Query("dungeon.position"), "-1");
    EXPECT_EQ(Query("dungeon.opponent"), std::to_string(order[1]));
    // This is the highest open position, not the number of open entries: the default status has
    // two of those but reads 1.
    EXPECT_EQ(Query("state.UnlockOpponentPlayers"), "1");
    EXPECT_EQ(Query("state.isDungeonModeActivated"), "true");
    EXPECT_TRUE(Logged(std::string("UOrder:::") + kDefaultStatus));
    EXPECT_EQ(SavedOnDisk(StatusKey(c.fighter)), kDefaultStatus);
}

INSTANTIATE_TEST_SUITE_P(EachSelectableFighter, DungeonFirstShowing,
                         ::testing::Values(FighterCase{0, "0,1,2,3,4,5,6,7,8,9,10"},
                                           FighterCase{4, "4,3,5,2,0,1,7,8,6,9,10"},
                                           FighterCase{7, "7,0,4,1,3,5,6,8,2,9,10"},
                                           FighterCase{8, "8,2,1,0,4,6,5,7,3,9,10"}),
                         [](const auto& info) { return "Fighter" + std::to_string(info.param.fighter); });

TEST_F(DungeonMenu, FighterFoursCountdownStartsADuelAtPositionOneAgainstOpponentThree) {
    PresetSelected(4);
    StartGame();
    EnterDungeon();  // shown 0.4 s ago
    Wait(1.0f);
    // The panel has been up for 1.4 s. It began at 19 and has lost one second, so it reads 18.
    Run("expect dungeon.time 18\nexpect text " + At("DungeonMenu/TimeLeft") + " Time Left : 18");
    // This brings the time to 19.8 s. The display is already at 0 but the menu is still the active
    // scene, which leaves 0.2 s to the duel at 20 s.
    Wait(18.4f);
    Run("expect scene 1\nexpect dungeon.time 0\nexpect text " + At("DungeonMenu/TimeLeft") +
        " Time Left : 0");
    EXPECT_NEAR(SecondsUntilLoadingScene(1.0f), 0.2f, 0.05f) << "20 s after the panel showed";
    // While the loading scene is active the state already names scene 2, the gameplay, as the one
    // to go to.
    EXPECT_EQ(Query("state.currentScene"), "2");
    // Without a pick the highest open position is fought, here position 1, and fighter 4's first
    // foe is number 3.
    EXPECT_EQ(Query("dungeon.position"), "1");
    EXPECT_EQ(Query("dungeon.opponent"), "3");
    EXPECT_EQ(Query("state.isDungeonModeActivated"), "true");
}

TEST_F(DungeonMenu, ThePickIsThePositionFoughtAndOnlyUnlockedCardsCanBePicked) {
    struct Case {
        const char* name;
        std::vector<int> picks;
        int fought, opponent;
    };
    // Fighter 7's ladder with positions 1 to 3 open: opponents 0, 4 and 1.
    const Case cases[] = {
        {"no pick: the highest unlocked", {}, 3, 1},
        {"the first card", {1}, 1, 0},
        {"one card, then another", {1, 2}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts the game anew from the same status, so no pick carries over from the
        // case before.
        PresetSelected(7, {{StatusKey(7), std::string("1,1,1,1,0,0,0,0,0,0,0")}});
        StartGame();
        EnterDungeon();
        ExpectLadderOpenTo(3);
        Run("expect sprite " + At("DungeonMenu/CurrentOpponent") + " portrait_1");
        for (int p : c.picks) Run("press " + Card(p));
        std::string refused;
        // Position 4 is the one offered by video, so this also shows that the offer does not make
        // the card itself pressable.
        EXPECT_FALSE(TryRun("press " + Card(4), &refused)) << "a locked card";
        EXPECT_EQ(refused, "refused: the button is not interactable");

        const std::string foe = "portrait_" + std::to_string(c.opponent);
        if (!c.picks.empty()) {
            EXPECT_TRUE(Logged(std::to_string(c.fought) + ":OP:OO:" + std::to_string(c.opponent)));
            Run("expect sprite " + At("DungeonMenu/FightingOpponent") + " " + foe + "\n" + "expect sprite " +
                At("DungeonMenu/CurrentOpponent") + " " + foe);
            // Exactly one card carries the mark: in the case with two picks the second must take
            // it from the first.
            for (int p = 1; p <= 10; ++p)
                EXPECT_EQ(Query("active " + Card(p) + "/Chosen"), p == c.fought ? "true" : "false") << p;
        } else {
            Run("expect sprite " + At("DungeonMenu/FightingOpponent") + " portrait_empty");
        }
        // A pick does not start the duel; the countdown has to run out. The limit of 21 s is just
        // above its 20.
        SecondsUntilLoadingScene(21);
        EXPECT_EQ(Query("dungeon.position"), std::to_string(c.fought));
        EXPECT_EQ(Query("dungeon.opponent"), std::to_string(c.opponent));
    }
}

TEST_F(DungeonMenu, APickOfALockedOrMissingPositionFromTheDriverIsRefusedWithAReason) {
    StartGame();
    EnterDungeon();
    // The values are the fighter's own slot, the first locked position, one past the ladder's end,
    // and the number that stands for no pick. Calling the method directly passes by the card's
    // button, so this tests the method's own check.
    for (int position : {0, 2, 11, -1}) {
        SCOPED_TRACE(position);
        Run("call DungeonMenuController.SelectOpponentPlayer " + std::to_string(position));
        EXPECT_TRUE(Logged("SelectOpponentPlayer: position " + std::to_string(position) +
                           " is not an unlocked opponent"));
        EXPECT_EQ(Query("dungeon.position"), "-1");
    }
}

TEST_F(DungeonMenu, AWatchedVideoUnlocksTheNextPositionForThatFighterOnly) {
    // Fighter 0 gets a status that differs from the default, so that a change written to the wrong
    // key would be seen.
    PresetSelected(4, {{StatusKey(0), std::string("1,1,1,0,0,0,0,0,0,0,0")}});
    StartWithAds();
    WaitUntilAdsAreLoaded();
    EnterDungeon();
    Run("press " + Card(2) + "/VideoUnlock");
    Wait(1.5f);  // the ad plays for a second
    ASSERT_TRUE(Logged("HandleUserEarnedRewardNetAAds event received for 1 Reward"));

    EXPECT_EQ(SavedOnDisk(StatusKey(4)), "1,1,1,0,0,0,0,0,0,0,0");
    EXPECT_TRUE(Logged("UOrder:::1,1,1,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(Query("dungeon.status"), "1,1,1,0,0,0,0,0,0,0,0");
    ExpectLadderOpenTo(2);
    // The default foe of this showing stays as it was; the next showing moves it up.
    EXPECT_EQ(Query("state.UnlockOpponentPlayers"), "1");
    EXPECT_EQ(Query("dungeon.opponent"), "3");
    EXPECT_EQ(SavedOnDisk(StatusKey(0)), "1,1,1,0,0,0,0,0,0,0,0");
    for (int other : {7, 8}) EXPECT_EQ(SavedOnDisk(StatusKey(other)), "<none>");
    // The pending reward's name is cleared once the reward is given, which leaves nothing for a
    // later ad to grant again.
    EXPECT_TRUE(Ads().rewardedActionName.empty());

    // A new showing works out the highest open position again. It is now 2, where fighter 4's
    // ladder has foe 5.
    Back();
    EnterDungeon();
    EXPECT_EQ(Query("state.UnlockOpponentPlayers"), "2");
    EXPECT_EQ(Query("dungeon.opponent"), "5");
}

TEST_F(DungeonMenu, TheVideoControlMovesUpTheLadderToPositionNineAndPositionTensWaitsForTheNextShowing) {
    // Entries 0 to 7 are open, so the highest open position is 7 and the offer starts at 8.
    Preset({{StatusKey(0), std::string("1,1,1,1,1,1,1,1,0,0,0")}});
    StartGame();
    EnterDungeon();
    ExpectLadderOpenTo(7);
    // The reward is called directly, without an ad, so that several unlocks can follow within one
    // showing.
    Run("call DungeonMenuController.WatchedVideoReward");
    ExpectLadderOpenTo(8);
    Run("call DungeonMenuController.WatchedVideoReward");
    // ExpectLadderOpenTo(9) would not fit here, as it wants the video offer on card 10. That offer
    // appears only after the panel is left and entered again, which the next check covers.
    for (int p = 1; p <= 10; ++p) ExpectCard(p, {p <= 9, p == 10, false});
    EXPECT_EQ(SavedOnDisk(StatusKey(0)), "1,1,1,1,1,1,1,1,1,1,0");

    Back();
    EnterDungeon();
    ExpectLadderOpenTo(9);
    Run("call DungeonMenuController.WatchedVideoReward");
    // The whole ladder open: every card selectable, nothing left to unlock.
    for (int p = 1; p <= 10; ++p) ExpectCard(p, {true, false, false});
    EXPECT_EQ(SavedOnDisk(StatusKey(0)), "1,1,1,1,1,1,1,1,1,1,1");
    Run("call DungeonMenuController.WatchedVideoReward");
    // The count is taken before the third showing below, as a showing with a valid status logs a
    // line as well.
    EXPECT_EQ(LoggedCount("UOrder:::"), 5) << "two showings and three unlocks; a fourth finds nothing to unlock";

    Back();
    EnterDungeon();
    for (int p = 1; p <= 10; ++p) ExpectCard(p, {true, false, false});
    EXPECT_EQ(Query("state.UnlockOpponentPlayers"), "10");
    Run("expect sprite " + At("DungeonMenu/CurrentOpponent") + " portrait_10");
}

// The ad covers the menu: its countdown waits under it, so a watched ad
// unlocks before the duel can start. (A reward for a screen already left
// grants nothing: RewardedTest.)
TEST_F(DungeonMenu, AFullScreenAdHoldsTheCountdownSoAWatchedUnlockIsGrantedBeforeTheDuel) {
    // With the 8 given here, the ad is still up after the waits of 1 and 6 seconds below, and over
    // after 1.5 more.
    StartWithAds("", 8);
    WaitUntilAdsAreLoaded();
    EnterDungeon();
    Wait(15);
    // The panel has been up for 15.4 s, so 15 whole seconds are off the starting 19 and 4 remain.
    Run("expect dungeon.time 4\npress " + Card(2) + "/VideoUnlock");
    Wait(1);
    ASSERT_EQ(Query("ads.screen").rfind("a.rewarded", 0), 0u) << Query("ads.screen");
    Wait(6);  // longer than the seconds that were left
    // About 4.6 s were left at the press and 7 have passed since. Had the countdown run on under
    // the ad, the loading scene would have taken over by now.
    Run("expect scene 1\nexpect dungeon.time 4");
    Wait(1.5f);  // the ad is over
    ASSERT_TRUE(Logged("HandleUserEarnedRewardNetAAds event received for 1 Reward"));
    EXPECT_EQ(SavedOnDisk(StatusKey(0)), "1,1,1,0,0,0,0,0,0,0,0");
    ExpectCard(2, {true, false, false});
    EXPECT_TRUE(Ads().myRefClass.expired());
    // The countdown goes on from where the ad found it.
    EXPECT_NEAR(SecondsUntilLoadingScene(6), 3.5f, 0.6f);
}

TEST_F(DungeonMenu, ShowingThePanelAgainStartsOverAndAHiddenPanelStartsNoDuel) {
    Preset({{StatusKey(0), std::string("1,1,1,0,0,0,0,0,0,0,0")}});
    StartGame();
    EnterDungeon();
    Wait(5);
    // Position 2 is open in this status, so the card can be pressed.
    Run("press " + Card(2));
    Run("expect dungeon.position 2\nexpect dungeon.time 14");

    Back();  // to the mode menu: the countdown stops
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"ModeMenu"});
    // Longer than a whole countdown, so one still running behind the mode menu would have left
    // scene 1.
    Wait(25);
    Run("expect scene 1");

    EnterDungeon();
    // The pick is gone and the time starts over, while the current opponent still shows foe 2, now
    // as the default of the highest open position and not as the earlier pick.
    Run("expect dungeon.position -1\nexpect dungeon.time 19\nexpect text " + At("DungeonMenu/TimeLeft") +
        " Time Left : 19\nexpect sprite " + At("DungeonMenu/FightingOpponent") + " portrait_empty\n" +
        "expect sprite " + At("DungeonMenu/CurrentOpponent") + " portrait_2");
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(Query("active " + Card(p) + "/Chosen"), "false") << p;
    // 20 s less the 0.4 s of settling: the countdown is a full one, with nothing taken off for the
    // earlier visit.
    EXPECT_NEAR(SecondsUntilLoadingScene(21), 19.6f, 0.05f);
    // The highest open position happens to equal the earlier pick, so the position of -1 checked
    // above is what proves the pick was dropped.
    EXPECT_EQ(Query("dungeon.position"), "2");
}

TEST_F(DungeonMenu, TheNextActionAfterADuelOpensTheDungeonMenuWithAFreshCountdown) {
    StartGame();
    EnterDungeon();
    SecondsUntilLoadingScene(21);
    // At most ten seconds of frames; the assertion after the loop tells a slow load from a
    // finished one.
    for (int i = 0; i < 600 && Engine().scenes().activeIndex() != 2; ++i) Frames(1);
    ASSERT_EQ(Engine().scenes().activeIndex(), 2) << "the duel's scene did not load";
    // The next action is called directly, so the duel need not be won first.
    Run("call HUD.showNextLevel");
    for (int i = 0; i < 600 && Engine().scenes().activeIndex() != 1; ++i) Frames(1);
    ASSERT_EQ(Engine().scenes().activeIndex(), 1);
    Run(kSettle);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"DungeonMenu"});
    Run("expect state.isLevelSelectionMenu false\nexpect dungeon.position -1\nexpect dungeon.time 19");
    // Reached this way, the panel goes back to the main menu; entered from the mode menu, it goes
    // back there.
    Back();
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"MainMenu"});
}

TEST_F(DungeonMenu, AMalformedSavedStatusShowsTheDefaultAndStaysStoredUntilAnUnlockRepairsIt) {
    // A valid status has exactly eleven entries, each a plain 0 or 1, with entries 0 and 1 both
    // open. Each case breaks one of these rules.
    const char* cases[] = {
        "1,1,0",                    // too few
        "1,1,1,0,0,0,0,0,0,0,0,0",  // too many
        "1,1,2,0,0,0,0,0,0,0,0",    // not 0 or 1
        "1,1, 1,0,0,0,0,0,0,0,0",   // a blank in an entry
        "0,1,1,0,0,0,0,0,0,0,0",    // the fighter's own slot closed
        "1,0,0,0,0,0,0,0,0,0,0",    // the first foe closed
        "",
    };
    for (const char* stored : cases) {
        SCOPED_TRACE(std::string("\"") + stored + "\"");
        PresetSelected(8, {{StatusKey(8), std::string(stored)}});
        StartGame();
        EnterDungeon();
        ExpectLadderOpenTo(1);
        EXPECT_EQ(Query("dungeon.status"), kDefaultStatus);
        // The warning quotes the stored text as it stands, and one showing gives it once.
        EXPECT_EQ(LoggedCount("DungeonMenu: UNLOCK_OPPONENT_STATUS8 holds \"" + std::string(stored) + "\""), 1);
        // The status line is not logged when the default merely stands in for a bad value.
        EXPECT_EQ(LoggedCount("UOrder:::"), 0);
        EXPECT_EQ(SavedOnDisk(StatusKey(8)), stored);

        Back();
        EnterDungeon();  // every showing reads it again, and again leaves it
        EXPECT_EQ(SavedOnDisk(StatusKey(8)), stored);
    }
    // The player unlocks the next foe: the repaired status is what gets saved.
    Run("call DungeonMenuController.WatchedVideoReward");
    // The unlock builds on the default that was shown, so position 2 opens and the stored text
    // becomes valid again.
    EXPECT_EQ(SavedOnDisk(StatusKey(8)), "1,1,1,0,0,0,0,0,0,0,0");
}

TEST_F(DungeonMenu, AStatusSavedAsANumberAndASelectionWithoutALadderReadAsDefaults) {
    // Two defaults meet here: fighter 3 has no ladder, so fighter 0's is used, and with it fighter
    // 0's status key, which holds an integer where text is expected.
    PresetSelected(3, {{StatusKey(0), 7}});  // bought, though the shop never offers it
    StartGame();
    EnterDungeon();
    EXPECT_TRUE(Logged("DungeonMenu: fighter 3 has no opponent ladder; showing fighter 0's"));
    EXPECT_EQ(Query("dungeon.order"), "0,1,2,3,4,5,6,7,8,9,10");
    Run("expect sprite " + At("DungeonMenu/CurrentPlayer") + " portrait_0");
    ExpectLadderOpenTo(1);
    // The number is read as the text "7", which is not eleven entries, so it is treated like any
    // other malformed status and left in place.
    EXPECT_EQ(LoggedCount("DungeonMenu: UNLOCK_OPPONENT_STATUS0 holds \"7\""), 1);
    EXPECT_EQ(SavedOnDisk(StatusKey(0)), "7");
}

TEST_F(DungeonMenu, TheDriversDungeonQueriesOutsideTheMenu) {
    PresetSelected(7, {{StatusKey(7), std::string("1,1,1,1,1,0,0,0,0,0,0")}});
    StartGame();
    // Order and status are answered from the saved selection, so they work before the panel has
    // ever been shown.
    EXPECT_EQ(Query("dungeon.order"), "7,0,4,1,3,5,6,8,2,9,10");
    EXPECT_EQ(Query("dungeon.status"), "1,1,1,1,1,0,0,0,0,0,0");
    EXPECT_EQ(Query("dungeon.position"), "0");  // the game state's start value
    std::string error;
    // The time exists only while the panel counts, so the query is refused with a reason and does
    // not answer 0.
    EXPECT_FALSE(TryRun("print dungeon.time", &error));
    EXPECT_EQ(error, "no countdown: the dungeon menu is not on screen");
    EXPECT_FALSE(TryRun("print dungeon.status now", &error));
    EXPECT_EQ(error, "print dungeon.status takes no argument");
}
