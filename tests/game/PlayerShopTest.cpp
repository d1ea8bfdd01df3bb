// The fighter shop on the real menu and profile: browsing, unlocking, upgrades,
// unlock-all and the selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/anim/PoseAnimator.h"

using testsupport::ShopFixture;
using PlayerShop = ShopFixture;

namespace {
// Works the fighter shop through its buttons and script calls, then checks the panel, the values
// in memory and the stored profile against one another. A test presets the profile first, starts
// the game and opens panel 6, because the shop takes coins, unlock flags and stats from what is
// stored. Browsing moves a shared current fighter that the unlock, upgrade and select actions work
// on. Parameterized cases cover prices, stat upgrades, the two ways to unlock everything and
// stored stat strings.
constexpr const char* kPanel = "PlayerMenu";
// Gives a path relative to the menu root. Script lines need At around it, while ExpectActive takes
// it as it is.
std::string In(const std::string& part) { return std::string(kPanel) + "/" + part; }
// The trailing space is needed, since the direction is appended directly.
const std::string kBrowse = "call PlayerMenuController.ShowNextOrPreviousPlayer ";
}  // namespace

TEST_F(PlayerShop, BrowsingVisitsOnlyTheNamedFightersAndWrapsBothWays) {
    struct Step {
        int direction, player;
        const char* name;
    };
    // The ring is 0, 4, 7, 8. The walk starts at 0, steps back over the edge to 8, goes once round
    // forwards and then back down to 0.
    const Step steps[] = {
        {-1, 8, "Fiji"}, {1, 0, "DiMaggio"}, {1, 4, "Fajita"},  {1, 7, "Ziggy"},
        {1, 8, "Fiji"},  {-1, 7, "Ziggy"},   {-1, 4, "Fajita"}, {-1, 0, "DiMaggio"},
    };
    StartGame();
    Open(6);
    EXPECT_EQ(ShownModels(kPanel), std::vector<int>{0});
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.direction) + " to " + s.name);
        // The same ids come round twice, so an old line would satisfy the log check below if the
        // log were not cleared.
        Engine().log().clearRecent();
        Run(kBrowse + std::to_string(s.direction));
        Run("expect state.currentPlayer " + std::to_string(s.player));
        Run("expect text " + At(In("NameText")) + " " + s.name);
        EXPECT_TRUE(Logged("CP:::::" + std::to_string(s.player)));
        EXPECT_EQ(ShownModels(kPanel), std::vector<int>{s.player});
    }
    // Leaving the panel puts the models away.
    Open(1);
    EXPECT_TRUE(ShownModels(kPanel).empty());
    EXPECT_FALSE(LockShown(kPanel));
}

class PlayerUnlock : public ShopFixture, public ::testing::WithParamInterface<int> {};

// Fajita costs "6,000": exactly that is enough, one coin short sends the player to the store.
TEST_P(PlayerUnlock, TakesThePriceOrSendsThePlayerToTheStore) {
    const int coins = GetParam();
    // The price itself is enough: 6000 unlocks and 5999 does not.
    const bool unlocks = coins >= 6000;
    Preset({{"COINS_IN_HAND", coins}});
    StartGame();
    Open(6);
    // One step forward from fighter 0 lands on fighter 4, Fajita, so the flag checked below is
    // UNLOCK_PLAYER4.
    Run(kBrowse + "1\nexpect text " + At(In("PriceText")) + " 6,000");
    EXPECT_TRUE(LockShown(kPanel));
    Run("press " + At(In("UnlockButton")));
    if (unlocks) {
        // The state value is the one in memory and the pref the one stored. Both have to change,
        // or the purchase would be lost or undone on the next start.
        Run("expect state.coinsInHand 0\nexpect pref.COINS_IN_HAND 0\nexpect pref.UNLOCK_PLAYER4 1");
        Run("expect text " + At("Header/CoinText") + " 0");
        ExpectActive(In("UnlockButton"), false);
        ExpectActive(In("SelectButton"), true);
        EXPECT_FALSE(LockShown(kPanel));
        Run(std::string("expect active ") + kToast + " false");
    } else {
        Run(std::string("expect text ") + kToast + " Sorry! You've not enough coins for it!");
        Run(kSettle);
        EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"StoreMenu"});
        // A refused purchase must leave no trace: the coins stay at 5999 in both places, and
        // (none) means the flag was never written.
        Run("expect state.coinsInHand 5999\nexpect pref.COINS_IN_HAND 5999\nexpect pref.UNLOCK_PLAYER4 (none)");
        Open(6);
        ExpectActive(In("UnlockButton"), true);
        EXPECT_TRUE(LockShown(kPanel));
    }
}

// Names the cases With6000 and With5999 in test listings.
INSTANTIATE_TEST_SUITE_P(Coins, PlayerUnlock, ::testing::Values(6000, 5999),
                         [](const auto& info) { return "With" + std::to_string(info.param); });

namespace {
struct UpgradeCase {
    const char* name;
    int coins;
    const char* storedBefore;  // fighter 0's stats key, or null for none
    // The number passed to UpgradePlayerStatus: 0 health, 1 attack, 2 defence, 3 stamina. It is
    // also the position in the stored string.
    int type;
    const char* bar;
    const char* fillAfter;
    const char* storedAfter;
    int coinsAfter;
    const char* toast;  // null: nothing shown
};
// Test listings name the case instead of dumping its bytes.
void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }

// With no stored key the fighter has 40,50,50,50. An upgrade takes 250 coins and adds 10 to one
// number, so attack gives 40,60,50,50 and a fill of 60 / 100 = 0.6. The refused cases, too few
// coins, a stat already at 100 and an unknown type, change neither coins nor key and show no
// toast.
const UpgradeCase kUpgrades[] = {
    {"one coin short", 249, nullptr, 0, "HealthBar", "0.4", "(none)", 249, nullptr},
    {"health", 250, nullptr, 0, "HealthBar", "0.5", "50,50,50,50", 0, "Your health has been updated successfully!"},
    {"attack", 250, nullptr, 1, "AttackBar", "0.6", "40,60,50,50", 0, "Your attack has been updated successfully!"},
    {"defence", 250, nullptr, 2, "DefenceBar", "0.6", "40,50,60,50", 0, "Your defence has been updated successfully!"},
    {"stamina", 250, nullptr, 3, "StaminaBar", "0.6", "40,50,50,60", 0, "Your stema has been updated successfully!"},
    {"a stat at 100", 1000, "100,50,50,50", 0, "HealthBar", "1", "100,50,50,50", 1000, nullptr},
    {"no such stat", 1000, nullptr, 4, "HealthBar", "0.4", "(none)", 1000, nullptr},
};
}  // namespace

class PlayerUpgrades : public ShopFixture, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(PlayerUpgrades, CostTwoHundredFiftyCoinsForTenPoints) {
    const UpgradeCase& c = GetParam();
    Preset({{"COINS_IN_HAND", c.coins}});
    // Written only when the case has a value, so the other cases run with the key absent and start
    // from the built-in stats.
    if (c.storedBefore) Preset({{"PLAYER_STATES_VALUES0", std::string(c.storedBefore)}});
    StartGame();
    Open(6);
    // Called directly and not through a button, so that a type with no stat behind it can be
    // passed too.
    Run("call PlayerMenuController.UpgradePlayerStatus " + std::to_string(c.type));
    Run("expect fill " + At(In(std::string(c.bar) + "/Fill")) + " " + c.fillAfter);
    Run(std::string("expect pref.PLAYER_STATES_VALUES0 ") + c.storedAfter);
    Run("expect state.coinsInHand " + std::to_string(c.coinsAfter));
    Run("expect text " + At("Header/CoinText") + " " + std::to_string(c.coinsAfter));
    if (c.toast)
        Run(std::string("expect text ") + kToast + " " + c.toast);
    else
        Run(std::string("expect active ") + kToast + " false");
    // What was bought is kept for the next run.
    Restart();
    // After the restart the bar can only come from the stored profile, not from values left in
    // memory.
    Open(6);
    Run("expect fill " + At(In(std::string(c.bar) + "/Fill")) + " " + c.fillAfter);
}

INSTANTIATE_TEST_SUITE_P(Stats, PlayerUpgrades, ::testing::ValuesIn(kUpgrades),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlayerShop, UpgradingALockedFighterDoesNothing) {
    Preset({{"COINS_IN_HAND", 1000}});
    StartGame();
    Open(6);
    // Fighter 4 is still locked. Its health bar has to stay at 0.5, its coins unspent and its
    // stats key unwritten, though 1000 coins would pay for the upgrade.
    Run(kBrowse + "1\ncall PlayerMenuController.UpgradePlayerStatus 0");
    Run("expect state.coinsInHand 1000\nexpect pref.PLAYER_STATES_VALUES4 (none)");
    Run("expect fill " + At(In("HealthBar/Fill")) + " 0.5");
}

TEST_F(PlayerShop, BuyingTheLastLockedFighterSwapsUnlockAllForTheSpecialOffer) {
    // Fighters 4 and 7 are already owned, which leaves 8 as the last one to buy. The coins match
    // its price exactly, as the zero below shows.
    Preset({{"COINS_IN_HAND", 17500}, {"UNLOCK_PLAYER4", 1}, {"UNLOCK_PLAYER7", 1}});
    StartGame();
    Open(6);
    ExpectActive(In("UnlockAllButton"), true);
    ExpectActive(In("SpecialOfferButton"), false);
    // One step back from fighter 0 wraps round to 8.
    Run(kBrowse + "-1\npress " + At(In("UnlockButton")));
    Run("expect state.coinsInHand 0\nexpect pref.UNLOCK_PLAYER8 1");
    ExpectActive(In("UnlockAllButton"), false);
    ExpectActive(In("SpecialOfferButton"), true);
    Run("press " + At(In("SpecialOfferButton")) + "\n" + kSettle);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"SpecialOfferMenu"});
}

class PlayerUnlockAll : public ShopFixture, public ::testing::WithParamInterface<bool> {};

// By its button, or by the unlock-all offer when the panel is next shown.
TEST_P(PlayerUnlockAll, WritesAllElevenFlagsAndSwapsTheButtons) {
    const bool byOffer = GetParam();
    // In this case nothing is pressed: the stored offer has to take effect by itself when the
    // panel opens.
    if (byOffer) Preset({{"UNLOCK_ALL", 1}});
    StartGame();
    Open(6);
    if (!byOffer) Run("press " + At(In("UnlockAllButton")));
    // The flags run from 0 to 10, so they include fighters that browsing never visits.
    for (int i = 0; i < 11; ++i) Run("expect pref.UNLOCK_PLAYER" + std::to_string(i) + " 1");
    ExpectActive(In("UnlockAllButton"), false);
    ExpectActive(In("SpecialOfferButton"), true);
    // Unlocking everything here costs no coins. The 2500 is the starting amount, and it has still
    // not been written to the profile.
    Run("expect state.coinsInHand 2500\nexpect pref.COINS_IN_HAND (none)");
    Run(kBrowse + "1");
    ExpectActive(In("UnlockButton"), false);
    ExpectActive(In("SelectButton"), true);
    EXPECT_FALSE(LockShown(kPanel));
}

INSTANTIATE_TEST_SUITE_P(Ways, PlayerUnlockAll, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByTheOffer" : "ByTheButton"; });

namespace {
struct StoredStats {
    const char* stored;
    // Differs from the stored string only where the shop filled in numbers and wrote them back.
    const char* after;  // the key once the shop is created
    const char* healthFill;
    bool malformed;
};
void PrintTo(const StoredStats& c, std::ostream* os) { *os << c.stored; }
// In the first case 60 beats the built-in health of 40, so the stored set is taken and its zeros
// become the built-in 50s. Zeros alone raise nothing, so the key stays and the bar shows 0.4. A
// string with a bad number or only three numbers is refused whole, which is why its 60 does not
// count, and the key is left untouched.
const StoredStats kStoredStats[] = {
    {"60,0,0,0", "60,50,50,50", "0.6", false},
    {"0,0,0,0", "0,0,0,0", "0.4", false},
    {"60,x,0,0", "60,x,0,0", "0.4", true},
    {"60,50,50", "60,50,50", "0.4", true},
};
}  // namespace

class PlayerStoredStats : public ShopFixture, public ::testing::WithParamInterface<StoredStats> {};

TEST_P(PlayerStoredStats, ReplaceOnlyTheBuiltInStatsTheyRaise) {
    const StoredStats& c = GetParam();
    Preset({{"PLAYER_STATES_VALUES0", std::string(c.stored)}});
    StartGame();
    Open(6);
    Run(std::string("expect pref.PLAYER_STATES_VALUES0 ") + c.after);
    Run("expect fill " + At(In("HealthBar/Fill")) + " " + c.healthFill);
    // Attack reads 0.5 in all four cases: it is filled in, not raised, refused, or refused
    // although it says 50.
    Run("expect fill " + At(In("AttackBar/Fill")) + " 0.5");
    // The key has to appear in the log when the string is malformed and must not appear otherwise.
    EXPECT_EQ(LoggedContaining("PLAYER_STATES_VALUES0"), c.malformed);
}

INSTANTIATE_TEST_SUITE_P(Strings, PlayerStoredStats, ::testing::ValuesIn(kStoredStats),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlayerShop, TheSelectButtonShowsOnlyForAnOwnedFighterNotYetSelected) {
    Preset({{"UNLOCK_PLAYER4", 1}});
    StartGame();
    Open(6);
    ExpectActive(In("SelectButton"), false);  // DiMaggio is the selected one
    Run(kBrowse + "1");
    ExpectActive(In("SelectButton"), true);
    // Shown, the figure presents itself; selecting it plays that again from the start.
    auto* fajita = Get<engine::PoseAnimator>(At(In("Models/Fajita")));
    // An assertion, because the figure is dereferenced from here on.
    ASSERT_NE(fajita, nullptr);
    Run("wait 1");
    EXPECT_EQ(fajita->currentState(), "MenuPlay");
    // The animation has to be well under way first, or the near-zero phase after selecting would
    // not prove a restart.
    EXPECT_GT(fajita->currentPhase(), 0.2);
    // Only one frame passes after the press, so a restarted animation is still below 0.01.
    Run("press " + At(In("SelectButton")) + "\nframes 1");
    ExpectActive(In("SelectButton"), false);
    Run("expect pref.PLAYER_SELECTED 4\nexpect sprite " + At("Header/Portrait") + " portrait_4");
    EXPECT_EQ(fajita->currentState(), "MenuPlay");
    EXPECT_LT(fajita->currentPhase(), 0.01);
    EXPECT_TRUE(fajita->getBool("isMenuPlay"));
    Run(kBrowse + "1");  // Ziggy, locked
    ExpectActive(In("SelectButton"), false);
    ExpectActive(In("UnlockButton"), true);
    // Two steps back from Ziggy, past Fajita, to fighter 0.
    Run(kBrowse + "-1\n" + kBrowse + "-1");  // DiMaggio, owned and no longer selected
    ExpectActive(In("SelectButton"), true);
    // The selection, not the browsing, is what the next run knows.
    Restart();
    Open(6);
    // The shop opens on fighter 0 again while the stored selection is 4. The select button shows
    // for that reason; had the selection been lost, it would be hidden as at the start of the
    // test.
    Run("expect state.currentPlayer 0");
    ExpectActive(In("SelectButton"), true);
}
