// A profile holding anything at all: every key with values the game never
// writes (wrong type, negative, huge, beyond 32 bits, NaN and infinities,
// malformed tuples, absurd indices). The game starts, every panel opens, the
// state it reads is in range, and nothing bad is written back.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/driver/Driver.h"
#include "game/menu/SpecialOfferMenuController.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "game/state/StoredValues.h"
#include "support/GameFixture.h"

namespace {

using G = GameContants;

// A row as a foreign or damaged file could hold it: any type, any value.
struct RawRow {
    std::string key;
    std::string type;  // "int", "real", "text" or anything else
    std::string valueSql;
};

// Writes rows straight into the profile's table, past the store's own checks.
void WriteRawRows(const std::string& path, const std::vector<RawRow>& rows) {
    { engine::SqliteStore make(path); }  // the table, as the game makes it
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The game's CHECK refuses mismatched rows; a foreign tool would not have one.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA writable_schema=ON; DROP TABLE prefs;"
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)"
                           " WITHOUT ROWID;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    for (const RawRow& r : rows) {
        std::string sql = "INSERT OR REPLACE INTO prefs VALUES ('" + r.key + "', '" + r.type + "', " + r.valueSql + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

// What the game itself would write under the key.
bool SaneText(const std::string& key, const std::string& text) {
    auto starts = [&](const char* prefix) { return key.rfind(prefix, 0) == 0; };
    if (key == "MUSIC_VOL" || key == "SOUND_VOL") {
        const double v = std::strtod(text.c_str(), nullptr);
        return v >= 0 && v <= 1;
    }
    if (starts("UNLOCK_OPPONENT_STATUS")) return text.size() == 21 && text.find_first_not_of("01,") == std::string::npos;
    if (key.find("STATES_VALUES") != std::string::npos) {
        auto parts = SplitInts(text, std::count(text.begin(), text.end(), ',') + 1);
        if (!parts) return false;
        for (int v : *parts)
            if (v < 0 || v > 100) return false;
        return true;
    }
    auto v = SplitInts(text, 1);
    if (!v) return false;
    const int n = (*v)[0];
    if (key == "COINS_IN_HAND" || key == "SPIN_IN_HAND") return n >= 0;
    if (key == "UNLOCK_LEVEL") return n >= 0 && n <= 9;
    if (key == "GAME_QUALITY_LEVEL") return n >= 0 && n <= 5;
    if (key == "GAME_DIFFICULTY_LEVEL") return n >= 0 && n <= 2;
    if (key.find("SELECTED") != std::string::npos) return n >= 0 && n <= 10;
    return n == 0 || n == 1;  // the flags
}

class StoredValues : public testsupport::GameFixture {
protected:
    // Opens every main-menu panel in turn and goes back to the main menu.
    void OpenEveryPanel() {
        for (int state = 2; state < 17; ++state) {
            if (state == 11) continue;  // the exit panel's yes would quit
            Run("call HeaderMenuController.ChangeMenuTitle " + std::to_string(state));
            Run("wait 1.2");
            Run("call HeaderMenuController.ChangeMenuTitle 1");
            Run("wait 1.2");
        }
    }
    void ExpectStateInRange() {
        EXPECT_GE(session().coinsInHand, 0);
        EXPECT_GE(session().spinInHand, 0);
        EXPECT_GE(session().UnlockedLevel, 0);
        EXPECT_LE(session().UnlockedLevel, G::Total_Levels - 1);
        EXPECT_GE(session().currentLevel, 0);
        EXPECT_LE(session().currentLevel, G::Total_Levels - 1);
        EXPECT_GE(session().currentPlayer, 0);
        EXPECT_LT(session().currentPlayer, G::Total_Players);
        EXPECT_TRUE(session().currentSimpleSword >= 0 && session().currentSimpleSword <= 4) << session().currentSimpleSword;
        EXPECT_TRUE(session().currentKatanaSword >= 0 && session().currentKatanaSword <= 3) << session().currentKatanaSword;
        EXPECT_TRUE(session().currentShuriken >= 0 && session().currentShuriken <= 2) << session().currentShuriken;
        EXPECT_TRUE(session().currentShield >= 0 && session().currentShield <= 1) << session().currentShield;
        EXPECT_TRUE(session().currentGameQualityLevel >= 0 && session().currentGameQualityLevel <= 5);
    }
};

TEST_F(StoredValues, EveryKeyWithABadValueLoadsSaneAndIsNotWrittenBack) {
    const std::string big = "1099511627776";  // 2^40
    // Each case: one key holding one bad value; what the game must read instead.
    struct Case {
        RawRow row;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {{"COINS_IN_HAND", "int", "-1"}, [] { EXPECT_EQ(session().coinsInHand, 0); }},
        {{"COINS_IN_HAND", "int", big}, [] { EXPECT_EQ(session().coinsInHand, std::numeric_limits<int>::max()); }},
        {{"COINS_IN_HAND", "int", "-" + big}, [] { EXPECT_EQ(session().coinsInHand, 0); }},
        {{"COINS_IN_HAND", "text", "'lots'"}, [] { EXPECT_EQ(session().coinsInHand, G::Default_Coins_In_Hand); }},
        {{"COINS_IN_HAND", "int", "'12'"}, [] { EXPECT_EQ(session().coinsInHand, G::Default_Coins_In_Hand); }},
        {{"COINS_IN_HAND", "blob", "x'00'"}, [] { EXPECT_EQ(session().coinsInHand, G::Default_Coins_In_Hand); }},
        {{"SPIN_IN_HAND", "int", "-5"}, [] { EXPECT_EQ(session().spinInHand, 0); }},
        {{"UNLOCK_LEVEL", "int", "10"}, [] { EXPECT_EQ(session().UnlockedLevel, 9); }},
        {{"UNLOCK_LEVEL", "int", "2147483647"}, [] { EXPECT_EQ(session().UnlockedLevel, 9); }},
        {{"UNLOCK_LEVEL", "int", "-3"}, [] { EXPECT_EQ(session().UnlockedLevel, 0); }},
        {{"UNLOCK_LEVEL", "real", "3.5"}, [] { EXPECT_EQ(session().UnlockedLevel, 0); }},
        {{"PLAYER_SELECTED", "int", "102"}, [] { EXPECT_EQ(session().currentPlayer, 0); }},
        {{"PLAYER_SELECTED", "int", "-1"}, [] { EXPECT_EQ(session().currentPlayer, 0); }},
        {{"SIMPLE_SWORD_SELECTED", "int", "102"}, [] { EXPECT_EQ(session().currentSimpleSword, 0); }},
        {{"KATANA_SWORD_SELECTED", "int", "-1"}, [] { EXPECT_EQ(session().currentKatanaSword, 0); }},
        {{"SHURIKEN_SELECTED", "int", big}, [] { EXPECT_EQ(session().currentShuriken, 0); }},
        {{"SHIELD_SELECTED", "int", "2"}, [] { EXPECT_EQ(session().currentShield, 0); }},
        {{"GAME_QUALITY_LEVEL", "int", "99"}, [] { EXPECT_EQ(session().currentGameQualityLevel, 5); }},
        {{"GAME_QUALITY_LEVEL", "int", "-4"}, [] { EXPECT_EQ(session().currentGameQualityLevel, 0); }},
        {{"GAME_DIFFICULTY_LEVEL", "int", "7"}, [] { EXPECT_EQ(session().currentGPMOde, G::GamePlayMode::Easy); }},
        {{"REMOVE_ADS", "int", "2"}, [] {}},
        {{"UNLOCK_ALL", "int", "-1"}, [] { EXPECT_FALSE(session().isAllGameUnlocked); }},
        {{"MUSIC_STATUS", "int", "5"}, [] {}},
        {{"RATE_US", "text", "'yes'"}, [] {}},
        {{"MUSIC_VOL", "real", "-1.0"}, [] {}},
        {{"MUSIC_VOL", "real", "1e38"}, [] {}},
        {{"MUSIC_VOL", "real", "9e999"}, [] {}},   // +inf
        {{"SOUND_VOL", "real", "-9e999"}, [] {}},  // -inf
        {{"SOUND_VOL", "int", "1"}, [] {}},
        {{"PLAYER_STATES_VALUES0", "text", "'100000,50,50,50'"}, [] {}},
        {{"PLAYER_STATES_VALUES3", "text", "'-5,-5,-5,-5'"}, [] {}},
        {{"PLAYER_STATES_VALUES1", "text", "'1,2,3'"}, [] {}},
        {{"SIMPLE_SWORD_STATES_VALUES0", "text", "'99999999999,5'"}, [] {}},
        {{"KATANA_SWORD_STATES_VALUES2", "text", "',,'"}, [] {}},
        {{"SHURIKEN_STATES_VALUES1", "int", "7"}, [] {}},
        {{"SHIELD_STATES_VALUES0", "text", "'500'"}, [] {}},
        {{"UNLOCK_OPPONENT_STATUS0", "text", "'1,1,2,0,0,0,0,0,0,0,0'"}, [] {}},
        {{"UNLOCK_PLAYER3", "int", big}, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.key + " = " + c.row.valueSql + " as " + c.row.type);
        const std::string path = options.profile + "." + std::to_string(&c - cases.data());
        options.profile = path;
        // Another key the game reads, to show one odd row costs nothing else.
        WriteRawRows(path, {{"SPIN_IN_HAND", "int", "7"}, c.row});
        StartGame();
        if (::testing::Test::HasFatalFailure()) return;
        const std::string heldAtStart = Engine().store().textOf(c.row.key).value_or("(none)");
        if (c.row.key != "SPIN_IN_HAND") {
            EXPECT_EQ(session().spinInHand, 7) << "another key lost";
        }
        c.check();
        ExpectStateInRange();
        OpenEveryPanel();
        ExpectStateInRange();

        // The key holds what the file held, or a value the game wrote, which is sane.
        const std::string now = Engine().store().textOf(c.row.key).value_or("(none)");
        EXPECT_TRUE(now == heldAtStart || SaneText(c.row.key, now)) << now;
    }
}

// The settings panel writes its volumes when it closes: the sane ones, never a
// stored -1 or infinity played back as it was.
TEST_F(StoredValues, VolumesOutOfRangePlayClampedAndTheSettingsWriteBackOnlySaneOnes) {
    struct Case {
        const char* sql;
        float expected;
    };
    const std::vector<Case> cases = {{"-1.0", 0.0f}, {"5.0", 1.0f}, {"1e38", 1.0f}, {"9e999", 1.0f}, {"-9e999", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        options.profile += "v";
        WriteRawRows(options.profile, {{"MUSIC_VOL", "real", c.sql}, {"SOUND_VOL", "real", c.sql}});
        StartGame();
        Run("call HeaderMenuController.ChangeMenuTitle 9\nwait 1.2");
        EXPECT_EQ(Query("value Canvas/MenuRoot/SettingMenu/MusicVolumeSlider"), app::FormatFloat(c.expected));
        Run("call HeaderMenuController.ChangeMenuTitle 1\nwait 1.2");
        EXPECT_EQ(Engine().store().getFloat("MUSIC_VOL", -2.0f), c.expected);
        EXPECT_EQ(Engine().store().getFloat("SOUND_VOL", -2.0f), c.expected);
        Restart();
        EXPECT_EQ(Engine().store().getFloat("MUSIC_VOL", -2.0f), c.expected);
    }
}

// The shop shows a repaired stats tuple but keeps the stored text until the
// player upgrades that fighter.
TEST_F(StoredValues, AShopKeepsAStoredStatsTextItRepairedUntilTheItemChanges) {
    WriteRawRows(options.profile, {{"PLAYER_STATES_VALUES0", "text", "'100000,50,50,50'"},
                                   {"SIMPLE_SWORD_STATES_VALUES0", "text", "'-7,60'"}});
    StartGame();
    Run("call HeaderMenuController.ChangeMenuTitle 6\nwait 1.2");
    Run("call HeaderMenuController.ChangeMenuTitle 13\nwait 1.2");
    EXPECT_TRUE(Logged("profile: PLAYER_STATES_VALUES0 holds \"100000,50,50,50\", out of its range; reading "
                       "\"100,50,50,50\" (the stored value is kept until it changes)"));
    Restart();
    EXPECT_EQ(Query("pref.PLAYER_STATES_VALUES0"), "100000,50,50,50");
    EXPECT_EQ(Query("pref.SIMPLE_SWORD_STATES_VALUES0"), "-7,60");
}

// Counters that are added to stop at their ends, and the shops' browse steps
// take any step without overflowing.
TEST_F(StoredValues, CountersSaturateAndBrowseStepsTakeAnyInteger) {
    Preset({{"UNLOCK_LEVEL", 8}, {"COINS_IN_HAND", std::numeric_limits<int>::max()}});
    StartGame();
    SpecialOfferMenuController* offers = nullptr;
    for (auto& c : Engine().liveComponents())
        if (auto* o = dynamic_cast<SpecialOfferMenuController*>(c.get())) offers = o;
    if (!offers) {
        Run("call HeaderMenuController.ChangeMenuTitle 8\nwait 2");
        for (auto& c : Engine().liveComponents())
            if (auto* o = dynamic_cast<SpecialOfferMenuController*>(c.get())) offers = o;
    }
    ASSERT_NE(offers, nullptr);
    offers->UnlockedLevels(std::numeric_limits<int>::max());
    EXPECT_EQ(session().UnlockedLevel, 9);
    offers->UnlockedLevels(std::numeric_limits<int>::min());
    EXPECT_EQ(session().UnlockedLevel, 0);
    Run("call HeaderMenuController.ChangeMenuTitle 6\nwait 1.2");
    for (const char* step : {"2147483647", "-2147483648", "1", "-1"}) {
        Run(std::string("call PlayerMenuController.ShowNextOrPreviousPlayer ") + step);
        EXPECT_GE(session().currentPlayer, 0);
        EXPECT_LT(session().currentPlayer, G::Total_Players);
    }
    Run("call HeaderMenuController.ChangeMenuTitle 13\nwait 1.2");
    for (const char* step : {"2147483647", "-2147483648"}) {
        Run(std::string("call SimpleSwordMenuController.ShowNextOrPreviousSimpleSword ") + step);
        EXPECT_TRUE(session().currentSimpleSword >= 0 && session().currentSimpleSword <= 4);
    }
}

}  // namespace

namespace {

class SaveRefusals : public testsupport::GameFixture {};

// A profile the disk refuses is not silent: the player is told once (headless,
// on standard error), every refusal is logged, the game plays on, and the
// refused writes go with the first save the disk takes.
TEST_F(SaveRefusals, ThePlayerIsToldOnceAndEveryRefusedSaveIsRetried) {
    StartGame();
    const std::string journal = options.profile + "-journal";
    std::filesystem::create_directory(journal);  // in the way of every save
    ::testing::internal::CaptureStderr();
    Run("call HeaderMenuController.ChangeMenuTitle 6\nwait 1.2");
    Run("call PlayerMenuController.UpgradePlayerStatus 0\ncall PlayerMenuController.UpgradePlayerStatus 1");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(session().coinsInHand, 2000);

    const std::string notice = "Progress cannot be saved: the disk refused the save (" + options.profile;
    ASSERT_EQ(Engine().notices().shown().size(), 1u);
    EXPECT_EQ(Engine().notices().shown()[0].rfind(notice, 0), 0u) << Engine().notices().shown()[0];
    EXPECT_EQ(Query("notice"), Engine().notices().shown()[0]);
    size_t told = 0;
    for (size_t at = err.find(notice); at != std::string::npos; at = err.find(notice, at + 1)) ++told;
    EXPECT_EQ(told, 1u) << err;
    int refused = 0;
    for (const std::string& line : Engine().log().recent()) refused += line.rfind("profile: save failed: ", 0) == 0;
    EXPECT_GE(refused, 2);

    std::filesystem::remove(journal);
    Run("call PlayerMenuController.UpgradePlayerStatus 2");
    Restart();
    EXPECT_EQ(session().coinsInHand, 1750);
    EXPECT_EQ(Query("pref.PLAYER_STATES_VALUES0"), "50,60,60,50");
}

}  // namespace
