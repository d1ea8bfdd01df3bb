// The bot plays the story levels through the real menu and scene, with the
// inputs a player has: a fully upgraded fighter with the best weapons clears
// every level on Medium before the countdown runs out, a fresh fighter clears
// the first level on Easy (blocking only, too), one with a player's gear level four (from a seed
// where it once hung on a ladder) and the eighth parrying and dodging the
// captains' blows, a level it cannot win is abandoned at its time limit, and
// the same level played twice from the same seed comes out the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "LevelFixture.h"
#include "kit/character/Character.h"

namespace {

using testsupport::LevelFixture;

class BotLevels : public LevelFixture {
protected:
    void PresetBestFighter() { Preset(BestFighterProfile()); }
    // What the campaign's player has bought by level 4 and keeps from then on
    // (the Easy campaign, seed 1): the walls' and the yards' captains are more
    // than a fighter with nothing bought can take.
    void PresetPlayersGear() {
        Preset({{"PLAYER_STATES_VALUES0", std::string("100,100,50,100")},
                {"UNLOCK_SIMPLE_SWORD4", 1},
                {"SIMPLE_SWORD_SELECTED", 4},
                {"SIMPLE_SWORD_STATES_VALUES4", std::string("90,100")},
                {"SHIELD_STATES_VALUES0", std::string("80")},
                {"UNLOCK_SHURIKEN2", 1},
                {"SHURIKEN_SELECTED", 2},
                {"SHURIKEN_STATES_VALUES2", std::string("50,100")}});
    }
    std::string FighterHealth() {
        engine::GameObject* fighter = Hud().mPlayer.get();
        return fighter ? Query("kit." + fighter->path() + ".health") : "no fighter";
    }
    // Enters the level from the level menu and lets the bot play it to its
    // first result (the bot would restart a lost level: that is not a clear).
    std::string BotPlays(int level) {
        EnterLevel(level);
        Run("autoplay on");
        // Far more than any level's countdown: a level that is not won fails first.
        // Frame by frame: the bot must not go on to the next level before it is looked at.
        for (int frame = 0; frame < 1500 * 60 && Query("autoplay.result") == "none"; ++frame) Frames(1);
        const std::string told = Query("autoplay.last");
        if (getenv("BOT_TELL")) std::cout << DriverOutput();  // BOT_TELL=1 shows what the bot told
        Run("autoplay off");
        return told;
    }
};

class BotClearsEachLevel : public BotLevels, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(BotClearsEachLevel, WithTheBestFighterOnMediumWithinTheCountdown) {
    const int level = GetParam();
    PresetBestFighter();
    StartWith(level, Mode::Medium);
    const std::string told = BotPlays(level);
    // "with N s left": cleared before the countdown ran out.
    EXPECT_NE(told.find("level " + std::to_string(level + 1) + " complete with "), std::string::npos)
        << told << "; the bot told:\n"
        << DriverOutput();
    EXPECT_EQ(Query("level.result"), "complete");
}

INSTANTIATE_TEST_SUITE_P(Levels, BotClearsEachLevel, ::testing::Range(0, GameContants::Total_Levels),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });

TEST_F(BotLevels, AFreshFighterClearsTheFirstLevelOnEasyAndIsPaid) {
    StartWith(0, Mode::Easy);
    const std::string coinsBefore = Query("state.coinsInHand");
    const std::string told = BotPlays(0);
    EXPECT_NE(told.find("level 1 complete: paid 500 coins"), std::string::npos) << told;
    EXPECT_EQ(std::stoi(Query("state.coinsInHand")), std::stoi(coinsBefore) + 500);
    EXPECT_EQ(Query("state.UnlockedLevel"), "1");
}

// The first level asks for no more than the attack and the block: a fresh
// fighter whose only defence is the held block clears it, parrying and
// dodging nothing.
TEST_F(BotLevels, AFreshFighterWhoOnlyAttacksAndBlocksClearsTheFirstLevelOnEasy) {
    StartWith(0, Mode::Easy);
    App().autoplay().reflexes().blockOnly = true;
    const std::string told = BotPlays(0);
    EXPECT_NE(told.find("level 1 complete"), std::string::npos) << told;
    const std::string fight = Query("fight");
    auto count = [&](const std::string& what) {
        const size_t at = fight.find(what + " ");
        return at == std::string::npos ? -1 : std::stoi(fight.substr(at + what.size() + 1));
    };
    EXPECT_EQ(count("parried"), 0) << fight;
    EXPECT_EQ(count("dodged"), 0) << fight;
    EXPECT_EQ(count("kills"), 4) << fight;
}

// From this seed a fresh fighter on Easy once walked into the wall ladder's
// foot on its way to the last guard below and hung there for ever ("going for
// 0" at 2 of 4 kills); now it climbs off and, where it cannot get nearer,
// gives the guard up for a while and looks again. (The wall is held by
// captains now: the fighter has a player's gear.)
TEST_F(BotLevels, AFighterClearsLevelFourOnEasyFromTheSeedWhereItOnceHungOnALadder) {
    options.seed = 13;
    PresetPlayersGear();
    StartWith(3, Mode::Easy);
    const std::string told = BotPlays(3);
    EXPECT_NE(told.find("level 4 complete: paid 650 coins"), std::string::npos) << told;
}

// A level nobody can win (every guard and the fighter too strong to fall): on
// Easy, with no countdown to end it, the bot ends it at the countdown's length
// and says why, instead of playing on for ever.
TEST_F(BotLevels, OnEasyALevelItCannotWinIsAbandonedAtItsTimeLimitSayingWhy) {
    StartWith(0, Mode::Easy);
    EnterLevel(0);
    Run("autoplay on");
    WaitForDialog("objective", 12);
    for (int frame = 0; frame < 5 * 60 && Query("level.dialog") != "none"; ++frame) Frames(1);
    ASSERT_EQ(Query("state.currentGameState"), "1") << "the bot started play";
    const double started = Engine().time().time();
    ASSERT_EQ(engine::scenes().live<kit::Character>().size(), 5u) << "the fighter and four guards";
    for (kit::Character* body : engine::scenes().live<kit::Character>()) body->maxHealth = body->currentHealth = 1e9f;
    // Long frames, as a slow machine's: the limit is game time.
    for (int frame = 0; frame < 4000 && Query("autoplay.result") == "none"; ++frame) Frame(0.1f);
    EXPECT_EQ(Query("autoplay.result"), "abandoned");
    EXPECT_EQ(Query("autoplay.last"), "level 1 abandoned");
    // Counted from when the controls first showed, before the cut scene.
    EXPECT_NEAR(Engine().time().time() - started, 300, 5);
    EXPECT_NE(DriverOutput().find("bot: level 1 abandoned: not won within its 300 s (0 of 4 kills; "), std::string::npos)
        << DriverOutput();
    EXPECT_EQ(Query("autoplay"), "off") << "it stops playing";
    EXPECT_EQ(Query("level.result"), "none");
}

// With what the campaign's player has bought by then, level 8's walkway, where the captains
// come on in a line with no room to step round them, is won parrying some
// blows and dodging others (the cleaves that go through a block).
TEST_F(BotLevels, OnLevelEightOnEasyAFighterWithAPlayersGearParriesAndDodgesTheCaptainsBlowsAndWins) {
    PresetPlayersGear();
    StartWith(7, Mode::Easy);
    const std::string told = BotPlays(7);
    EXPECT_NE(told.find("level 8 complete"), std::string::npos) << told;
    // "fighter landed 24, guards landed 1, ..., parried 4, dodged 1, ripostes 2, ..."
    const std::string fight = Query("fight");
    auto count = [&](const std::string& what) {
        const size_t at = fight.find(what + " ");
        return at == std::string::npos ? -1 : std::stoi(fight.substr(at + what.size() + 1));
    };
    EXPECT_GE(count("parried"), 1) << fight;
    EXPECT_GE(count("dodged"), 1) << fight;
    EXPECT_GE(count("ripostes"), 1) << fight;
    EXPECT_EQ(count("kills"), 7) << fight;
    EXPECT_NE(DriverOutput().find("bot: fight: " + fight), std::string::npos) << "told with its result";
}

TEST_F(BotLevels, TheSameLevelPlayedTwiceFromTheSameSeedComesOutTheSame) {
    PresetBestFighter();
    StartWith(1, Mode::Medium);
    const std::string first = BotPlays(1);
    const std::string firstHealth = FighterHealth();
    // A new run on the profile as it was: the second play is a first clear too.
    PresetBestFighter();
    StartWith(1, Mode::Medium);
    const std::string second = BotPlays(1);
    EXPECT_NE(first.find("level 2 complete with "), std::string::npos) << first;
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstHealth, FighterHealth());
}

