// The game state's currency operations, its start values, the key registry and
// the one-time profile load.
#include <gtest/gtest.h>

#include <climits>

#include "engine/runtime/Engine.h"
#include "engine/store/MemoryStore.h"
#include "game/state/GameContants.h"
#include "game/state/GameStateFields.h"
#include "game/state/PlayPrefs.h"
#include "game/state/PlaySession.h"
#include "game/state/ProfileLoad.h"

namespace {
using G = GameContants;

// Builds a fresh engine over an in-memory store for each test. The store is never passed to the
// game-state calls, yet what they write turns up in it, so they find the running engine by
// themselves and need it alive throughout a test.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<engine::MemoryStore>();
        // The raw pointer must be taken before the move, which leaves owned null. The engine then
        // owns the store, so this pointer is good only until TearDown resets the engine.
        store = owned.get();
        eng = std::make_unique<engine::Engine>(std::move(owned), std::make_unique<engine::LoggingLinkOpener>());
        eng->log().setEchoToStderr(false);
    }
    void TearDown() override { eng.reset(); }
    engine::MemoryStore* store = nullptr;
    std::unique_ptr<engine::Engine> eng;
};
}  // namespace

TEST_F(GameStateTest, AddedCoinsAndSpinsClampAtZeroStoreAndSave) {
    struct Case {
        int start, add, expected;
    };
    // The cases sit at both ends of the range: 100 - 250 would be -150 and gives 0, while INT_MAX
    // - 10 + 100 would overflow an int and stops at INT_MAX.
    for (const Case& c : {Case{100, -250, 0}, Case{100, 0, 100}, Case{100, 50, 150},
                          Case{INT_MAX - 10, 100, INT_MAX}, Case{INT_MAX, INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.add));
        session().coinsInHand = c.start;
        session().spinInHand = c.start;
        int saves = store->saveCount();
        EXPECT_EQ(G::AddedCoins(c.add), c.expected);
        EXPECT_EQ(G::AddedSpins(c.add), c.expected);
        EXPECT_EQ(session().coinsInHand, c.expected);
        // The -1 fallback tells a key that was never written from a stored 0, which is what the
        // first case expects.
        EXPECT_EQ(store->getInt("COINS_IN_HAND", -1), c.expected);
        EXPECT_EQ(store->getInt("SPIN_IN_HAND", -1), c.expected);
        EXPECT_EQ(store->saveCount(), saves + 2) << "each operation saves, even for 0";
    }
}

TEST_F(GameStateTest, StartValuesAndLevelTable) {
    EXPECT_EQ(session().currentLevel, 3);
    EXPECT_EQ(session().currentScene, 1);
    EXPECT_EQ(session().currentGameState, 1);
    EXPECT_EQ(session().currentGameQualityLevel, 4);
    EXPECT_EQ(session().coinsInHand, 0);
    EXPECT_EQ(session().spinInHand, 0);
    EXPECT_FALSE(session().isPrefInitialized);
    EXPECT_EQ(G::Enemy_Death_Required_Counter[4], 7);
    EXPECT_EQ(G::objectivesText[9], "It is final challange for you, kill the King of Castle!");
    // A duel against opponent 10 uses the countdown of level index 9.
    EXPECT_EQ(G::TimeForLevel(10), 600);
    // Index 0 is valid and gives 300, so the lookup does not shift every index down by one, as 10
    // using index 9 might suggest.
    EXPECT_EQ(G::TimeForLevel(0), 300);
}

namespace {
// The fields are held in a tuple because their member types differ. The comma fold calls fn on
// them in tuple order, the same order on each call, and fn must be generic to take every field
// type.
template <class Fn>
void ForEachLiveField(Fn fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, LiveStateFields());
}
}  // namespace

// Every listed field: the driver prints it by its name, and a reset puts back
// its start value whatever the run did to it.
TEST_F(GameStateTest, AResetRestoresEveryLiveFieldAndEachPrintsByItsName) {
    std::vector<std::string> before;
    PlaySession& s = session();
    ForEachLiveField([&](const auto& field) {
        // An unknown name gives nullopt, so this check has to leave the lambda before the next
        // line dereferences the result.
        ASSERT_TRUE(GameStateField(field.name)) << field.name;
        before.push_back(*GameStateField(field.name));
        // A reference into the session itself, so the change below alters live state and gives the
        // reset something to undo.
        auto& value = s.*field.member;
        using T = std::remove_reference_t<decltype(value)>;
        // Adding 1 to true would still give true, so a bool is flipped. Other types, enums
        // included, go through int: a start value of 3 becomes 4.
        if constexpr (std::is_same_v<T, bool>) value = !value;
        else value = static_cast<T>(static_cast<int>(value) + 1);
        // The printed text must follow the change, which shows that the name is tied to this
        // member and not to another one.
        EXPECT_NE(*GameStateField(field.name), before.back()) << field.name;
    });
    s.reset();
    size_t i = 0;
    // The running index pairs each field with its earlier text only because both passes visit the
    // fields in the same order.
    ForEachLiveField([&](const auto& field) { EXPECT_EQ(GameStateField(field.name), before[i++]) << field.name; });
    EXPECT_EQ(GameStateField("currentGPMOde"), "0");
    EXPECT_EQ(GameStateField("isPrefInitialized"), "false");
    EXPECT_EQ(GameStateField("noSuchField"), std::nullopt);
}

// The stored key is the enumerator's spelling with the index added directly, so renaming an
// enumerator would cut a profile off from its saved value.
TEST(PlayPrefs, KeysAreTheMemberNamesWithTheIndexAppended) {
    EXPECT_EQ(PrefKey(PlayPrefName::COINS_IN_HAND), "COINS_IN_HAND");
    EXPECT_EQ(PrefKey(PlayPrefName::UNLOCK_PLAYER, 3), "UNLOCK_PLAYER3");
    EXPECT_EQ(PrefKey(PlayPrefName::SHURIKEN_STATES_VALUES, 10), "SHURIKEN_STATES_VALUES10");
    EXPECT_EQ(static_cast<int>(PlayPrefName::UNLOCK_ALL), 27000);
}

TEST(PlayPrefs, SplitIntsAcceptsOnlyTheExpectedCountOfDecimalIntegers) {
    EXPECT_EQ(SplitInts("40,50,50,50", 4), (std::vector<int>{40, 50, 50, 50}));
    EXPECT_EQ(SplitInts("-5,0", 2), (std::vector<int>{-5, 0}));
    // In order: too few values, too many, an empty item, a trailing letter, a leading space, empty
    // text, a plus sign and a number too large for int.
    for (const char* bad : {"40,50,50", "40,50,50,50,1", "40,,50,50", "40,5x,50,50", " 40,50,50,50", "", "+4,0,0,0",
                            "99999999999,0,0,0"})
        EXPECT_FALSE(SplitInts(bad, 4)) << bad;
    EXPECT_EQ(JoinInts({60, 50, 50, 50}), "60,50,50,50");
}

TEST_F(GameStateTest, AMalformedStoredCompositeReadsAsTheDefaultAndIsLeftAlone) {
    store->setString("PLAYER_STATES_VALUES0", "60,abc");
    EXPECT_EQ(ReadInts("PLAYER_STATES_VALUES0", "0,0,0,0", 4), (std::vector<int>{0, 0, 0, 0}));
    // Reading falls back without repairing, so the stored text must still be there afterwards.
    EXPECT_EQ(store->getString("PLAYER_STATES_VALUES0", ""), "60,abc");
    EXPECT_TRUE(eng->log().contains(
        "profile: PLAYER_STATES_VALUES0 holds \"60,abc\", not 4 comma-separated values; using \"0,0,0,0\""));
}

TEST_F(GameStateTest, TheProfileLoadReadsEachSavedFieldOnceAndSaves) {
    store->setInt("GAME_DIFFICULTY_LEVEL", 2);
    store->setInt("UNLOCK_LEVEL", 6);
    store->setInt("COINS_IN_HAND", 123);
    store->setInt("SHURIKEN_SELECTED", 1);
    store->setInt("PLAYER_SELECTED", 7);
    store->setInt("UNLOCK_ALL", 1);
    store->setInt("GAME_QUALITY_LEVEL", 2);
    int portrait = -1, sounds = 0;
    // The hooks are, in order, the portrait, the ad removal and the sounds. The middle one is null
    // here, and REMOVE_ADS is not stored.
    ProfileLoadHooks hooks{[&](int p) { portrait = p; }, nullptr, [&] { ++sounds; }};
    // Counted after the values are stored, so the difference below is the load's own single save.
    int saves = store->saveCount();
    EXPECT_TRUE(RunOneTimeProfileLoad(hooks));
    EXPECT_EQ(session().currentGPMOde, G::GamePlayMode::Hard);
    EXPECT_EQ(session().UnlockedLevel, 6);
    EXPECT_EQ(session().coinsInHand, 123);
    // SPIN_IN_HAND is not stored, so this 2 is the load's default and not the session's start
    // value of 0.
    EXPECT_EQ(session().spinInHand, 2);
    EXPECT_EQ(session().currentShuriken, 1);
    EXPECT_TRUE(session().isAllGameUnlocked);
    EXPECT_EQ(eng->qualityLevel(), 2);
    EXPECT_EQ(portrait, 7);
    EXPECT_EQ(session().currentPlayer, 0) << "the load shows the portrait only";
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(store->saveCount(), saves + 1);
    EXPECT_FALSE(RunOneTimeProfileLoad(hooks)) << "once per run";
    EXPECT_EQ(sounds, 1);
}

TEST_F(GameStateTest, OutOfRangeDifficultyAndAdRemovalFlagsCountOnlyTheirExactValues) {
    struct Case {
        int difficulty, removeAds;
        G::GamePlayMode mode;
        bool removed;
    };
    // Difficulties 7 and -1 both fall back to Easy, and a REMOVE_ADS of 2 does not count as
    // removed: only 1 does.
    for (const Case& c : {Case{7, 2, G::GamePlayMode::Easy, false}, Case{1, 1, G::GamePlayMode::Medium, true},
                          Case{-1, 0, G::GamePlayMode::Easy, false}}) {
        SCOPED_TRACE(c.difficulty);
        // The load runs once per run, so without this reset the second and third cases would keep
        // the first one's mode.
        session().reset();
        store->setInt("GAME_DIFFICULTY_LEVEL", c.difficulty);
        store->setInt("REMOVE_ADS", c.removeAds);
        bool removed = false;
        RunOneTimeProfileLoad({nullptr, [&] { removed = true; }, nullptr});
        EXPECT_EQ(session().currentGPMOde, c.mode);
        EXPECT_EQ(removed, c.removed);
    }
}
