// The four weapon shops on the real menu and profile: browsing, unlocking,
// upgrading, stored stats and the selection across runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"

using testsupport::ShopFixture;
using WeaponShops = ShopFixture;

namespace {

// Each row holds what the shared test bodies need to reach one shop, so one body runs for all
// four. The panel starts the scene paths, cls and item make up the operation name, and field is
// read as "state.<field>". The row keeps bare pointers, so its strings must outlive it, as
// literals do.
struct Shop {
    // The number handed to Open to bring this shop up; the four rows use 13 to 16.
    int state;
    const char* panel;
    const char* cls;
    const char* item;   // the class's word in its operation names
    const char* field;  // the game-state field of the shown item
    // The highest item index is count - 1, and last must name that item: with 5 swords, index 4 is
    // the Great Sword.
    int count;
    const char* first;
    const char* last;
};
// Test listings name the case instead of dumping its bytes.
void PrintTo(const Shop& s, std::ostream* os) { *os << s.panel; }

const Shop kSwords{13,           "SimpleSwordMenu", "SimpleSwordMenuController", "SimpleSword", "currentSimpleSword", 5,
                   "Broadsword", "Great Sword"};
const Shop kKatanas{
    14,        "KatanaSwordMenu", "KatanaSwordMenuController", "KatanaSword", "currentKatanaSword", 4, "ZS-9494 Shot",
    "O Katana"};
const Shop kShurikens{15,       "ShurikenMenu", "ShurikenMenuController", "Shuriken", "currentShuriken", 3,
                      "Kunais", "Juji Ken"};
const Shop kShields{16, "DefenceMenu",  "DefenceMenuController", "Shield", "currentShield",
                    2,  "Great Shield", "Nord Strom Shield"};

// Callers wrap the result in At for driver lines but pass it bare to ExpectActive. In(kSwords,
// "NameText") gives "SimpleSwordMenu/NameText".
std::string In(const Shop& s, const std::string& part) { return std::string(s.panel) + "/" + part; }
// Only builds the driver line; the caller runs it. There is no newline at the end, so a caller
// that joins more commands must put one between them. Browse(kSwords, -1) gives "call
// SimpleSwordMenuController.ShowNextOrPreviousSimpleSword -1".
std::string Browse(const Shop& s, int direction) {
    return std::string("call ") + s.cls + ".ShowNextOrPrevious" + s.item + " " + std::to_string(direction);
}

}  // namespace

class WeaponBrowsing : public ShopFixture, public ::testing::WithParamInterface<Shop> {};

TEST_P(WeaponBrowsing, WrapsFromTheFirstItemToTheLastAndBack) {
    const Shop& s = GetParam();
    StartGame();
    Open(s.state);
    Run("expect text " + At(In(s, "NameText")) + " " + s.first);
    // The whole list is compared, so a second model left visible fails here as surely as a wrong
    // one.
    EXPECT_EQ(ShownModels(s.panel), std::vector<int>{0});
    // A step back from item 0 has to wrap to count - 1, and the step forward further down has to
    // wrap to 0 again, so both ends are covered without walking through the middle items.
    Run(Browse(s, -1));
    Run("expect text " + At(In(s, "NameText")) + " " + s.last);
    Run("expect state." + std::string(s.field) + " " + std::to_string(s.count - 1));
    EXPECT_EQ(ShownModels(s.panel), std::vector<int>{s.count - 1});
    // Nothing is preset, so the last item must show its lock while the first, checked below, must
    // not.
    EXPECT_TRUE(LockShown(s.panel));
    Run(Browse(s, 1));
    Run("expect text " + At(In(s, "NameText")) + " " + s.first);
    Run("expect state." + std::string(s.field) + " 0");
    EXPECT_FALSE(LockShown(s.panel));
    // Leaving the shop puts its models away.
    Open(5);
    EXPECT_TRUE(ShownModels(s.panel).empty());
}

// The item word serves as the case name because gtest wants unique names without spaces, which
// display names such as "Great Sword" would break.
INSTANTIATE_TEST_SUITE_P(Shops, WeaponBrowsing, ::testing::Values(kSwords, kKatanas, kShurikens, kShields),
                         [](const auto& info) { return std::string(info.param.item); });

namespace {
struct UnlockCase {
    const char* name;
    Shop shop;
    int steps;  // forward from item 0
    // Compared as shown text, so it carries the thousands comma; coins is the same kind of amount
    // as a plain number.
    const char* price;
    // In a row that unlocks, this must equal the price exactly, because the test expects a balance
    // of 0 afterwards.
    int coins;
    bool unlocks;
    // The profile key that a purchase sets to 1. After a refusal it must be absent, not 0.
    const char* flag;
    bool lastLocked;  // buying it leaves nothing locked in its class
};
void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }
const UnlockCase kUnlocks[] = {
    {"Spartan999", kSwords, 1, "1,000", 999, false, "UNLOCK_SIMPLE_SWORD1", false},
    {"Spartan1000", kSwords, 1, "1,000", 1000, true, "UNLOCK_SIMPLE_SWORD1", false},
    // The katanas' prices are not in order: the third costs less than the second.
    {"Long1000", kKatanas, 1, "1,500", 1000, false, "UNLOCK_KATANA_SWORD1", false},
    {"Chisa1000", kKatanas, 2, "1,000", 1000, true, "UNLOCK_KATANA_SWORD2", false},
    {"NordStrom2000", kShields, 1, "2,000", 2000, true, "UNLOCK_SHIELD1", true},
};
}  // namespace

class WeaponUnlock : public ShopFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(WeaponUnlock, TakesThePriceOrSendsThePlayerToTheStore) {
    const UnlockCase& c = GetParam();
    const Shop& s = c.shop;
    Preset({{"COINS_IN_HAND", c.coins}});
    StartGame();
    Open(s.state);
    // The item is reached by browsing, as a player would: Chisa1000 takes two steps, from index 0
    // to 2, which matches the 2 at the end of its flag.
    for (int i = 0; i < c.steps; ++i) Run(Browse(s, 1));
    Run("expect text " + At(In(s, "PriceText")) + " " + c.price);
    Run("press " + At(In(s, "UnlockButton")));
    if (c.unlocks) {
        // The live balance and the stored one are checked apart, so a purchase that is taken but
        // not saved still fails.
        Run("expect state.coinsInHand 0\nexpect pref.COINS_IN_HAND 0");
        Run(std::string("expect pref.") + c.flag + " 1");
        ExpectActive(In(s, "UnlockButton"), false);
        ExpectActive(In(s, "SelectButton"), true);
        EXPECT_FALSE(LockShown(s.panel));
        // The two buttons take turns. Buying the second of two shields leaves nothing locked, so
        // the offer replaces "unlock all"; in the other unlocking rows items remain and it stays.
        ExpectActive(In(s, "UnlockAllButton"), !c.lastLocked);
        ExpectActive(In(s, "SpecialOfferButton"), c.lastLocked);
    } else {
        // The toast is read before kSettle runs, since a toast hides by itself after a while.
        Run(std::string("expect text ") + kToast + " Sorry! You've not enough coins for it!");
        Run(kSettle);
        EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"StoreMenu"});
        Run("expect state.coinsInHand " + std::to_string(c.coins));
        Run(std::string("expect pref.") + c.flag + " (none)");
    }
}

INSTANTIATE_TEST_SUITE_P(Items, WeaponUnlock, ::testing::ValuesIn(kUnlocks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponShops, GreatSwordAttackStopsAtOneHundredWithoutTakingMoreCoins) {
    // The sword is preset as owned, so the coins go to upgrades alone.
    Preset({{"COINS_IN_HAND", 1000}, {"UNLOCK_SIMPLE_SWORD4", 1}});
    StartGame();
    Open(13);
    // One step back from item 0 wraps to index 4, hence the 4 at the end of the keys below.
    Run(Browse(kSwords, -1) + "\npress " + At(In(kSwords, "UpgradeAttackButton")));
    // The pair is attack, then damage. One upgrade costs 250 coins: 1000 - 250 = 750.
    Run("expect state.coinsInHand 750\nexpect pref.SIMPLE_SWORD_STATES_VALUES4 100,80");
    Run("expect fill " + At(In(kSwords, "AttackBar/Fill")) + " 1");
    Run(std::string("expect text ") + kToast + " Your sword's attack has been updated successfully!");
    // With attack at 100, another press must change neither the coins nor the stored pair.
    Run("press " + At(In(kSwords, "UpgradeAttackButton")));
    Run("expect state.coinsInHand 750\nexpect pref.SIMPLE_SWORD_STATES_VALUES4 100,80");
    // The second stat is still open.
    Run("press " + At(In(kSwords, "UpgradeDamageButton")));
    // Damage rises by 10, from 80 to 90, for another 250 coins, and attack keeps its 100.
    Run("expect state.coinsInHand 500\nexpect pref.SIMPLE_SWORD_STATES_VALUES4 100,90");
    Run(std::string("expect text ") + kToast + " Your sword's damage has been updated successfully!");
}

TEST_F(WeaponShops, TheShieldHasOnlyItsDefendToUpgrade) {
    Preset({{"COINS_IN_HAND", 1000}});
    StartGame();
    Open(16);
    // The operation is called directly with 1, and it must do nothing: no coins taken, no key
    // written, no toast. The toast check has to come before the real upgrade, which shows one.
    Run("call DefenceMenuController.UpgradeShieldStatus 1");
    Run("expect state.coinsInHand 1000\nexpect pref.SHIELD_STATES_VALUES0 (none)");
    Run(std::string("expect active ") + kToast + " false");
    Run("press " + At(In(kShields, "UpgradeDefendButton")));
    // A shield stores a single number, not a pair. The first shield's built-in 40 (see the
    // fallback row ShieldPair) goes up by 10 to 50, which fills half the bar.
    Run("expect state.coinsInHand 750\nexpect pref.SHIELD_STATES_VALUES0 50");
    Run("expect fill " + At(In(kShields, "DefendBar/Fill")) + " 0.5");
    Run(std::string("expect text ") + kToast + " Your shield's defend has been updated successfully!");
}

TEST_F(WeaponShops, TheShurikenToastsNameTheShuriken) {
    Preset({{"COINS_IN_HAND", 1000}});
    StartGame();
    Open(15);
    Run("press " + At(In(kShurikens, "UpgradeDamageButton")));
    Run("expect pref.SHURIKEN_STATES_VALUES0 30,60");
    Run(std::string("expect text ") + kToast + " Your shuriken's damage has been updated successfully!");
}

TEST_F(WeaponShops, ASelectedSwordAndShurikenAreWhereTheShopsOpenAfterARestart) {
    Preset({{"UNLOCK_SIMPLE_SWORD3", 1}, {"UNLOCK_SHURIKEN1", 1}});
    StartGame();
    Open(13);
    Run(Browse(kSwords, 1) + "\n" + Browse(kSwords, 1) + "\n" + Browse(kSwords, 1));
    Run("press " + At(In(kSwords, "SelectButton")));
    // The button goes once the shown item is the selected one; the same sign is used after the
    // restart.
    ExpectActive(In(kSwords, "SelectButton"), false);
    Open(15);
    Run(Browse(kShurikens, 1) + "\npress " + At(In(kShurikens, "SelectButton")));
    // Checking the keys before the restart tells a selection that was not saved from one that was
    // not read back.
    Run("expect pref.SIMPLE_SWORD_SELECTED 3\nexpect pref.SHURIKEN_SELECTED 1");
    // Browsing on without selecting is forgotten by the next run.
    Run(Browse(kShurikens, 1));

    // The shuriken shop was left at index 2 with index 1 selected, so finding Hira, index 1, shows
    // that the stored selection decides and not the last item browsed.
    Restart();
    Open(13);
    Run("expect text " + At(In(kSwords, "NameText")) + " Khopesh");
    ExpectActive(In(kSwords, "SelectButton"), false);
    ExpectActive(In(kSwords, "UnlockButton"), false);
    Open(15);
    Run("expect text " + At(In(kShurikens, "NameText")) + " Hira");
    ExpectActive(In(kShurikens, "SelectButton"), false);
}

namespace {
// Each row plants one string under key, then names the string expected there afterwards, the bar
// to read and whether the log must mention the key.
struct StoredStats {
    const char* name;
    Shop shop;
    const char* key;
    const char* stored;
    const char* after;  // the key once the shop is created
    const char* bar;
    const char* fill;
    bool malformed;
};
void PrintTo(const StoredStats& c, std::ostream* os) { *os << c.name; }
// The higher of the stored and built-in value counts, stat by stat. The first sword has 50 and 40
// built in, so "0,70" becomes "50,70". A string of the wrong form, such as "50;70" or a pair for a
// shield, is left as it is and the built-in 40 shows as 0.4.
const StoredStats kStoredStats[] = {
    {"DamageOnly", kSwords, "SIMPLE_SWORD_STATES_VALUES0", "0,70", "50,70", "DamageBar", "0.7", false},
    {"KeepsBuiltInAttack", kSwords, "SIMPLE_SWORD_STATES_VALUES0", "0,70", "50,70", "AttackBar", "0.5", false},
    {"Semicolon", kSwords, "SIMPLE_SWORD_STATES_VALUES0", "50;70", "50;70", "DamageBar", "0.4", true},
    {"ShieldNumber", kShields, "SHIELD_STATES_VALUES0", "60", "60", "DefendBar", "0.6", false},
    {"ShieldPair", kShields, "SHIELD_STATES_VALUES0", "60,10", "60,10", "DefendBar", "0.4", true},
};
}  // namespace

class WeaponStoredStats : public ShopFixture, public ::testing::WithParamInterface<StoredStats> {};

TEST_P(WeaponStoredStats, RaiseTheBuiltInStatsOrFallBackWithoutRewriting) {
    const StoredStats& c = GetParam();
    Preset({{c.key, std::string(c.stored)}});
    StartGame();
    Open(c.shop.state);
    Run(std::string("expect pref.") + c.key + " " + c.after);
    Run("expect fill " + At(In(c.shop, std::string(c.bar) + "/Fill")) + " " + c.fill);
    // Works both ways: a malformed string must be logged under its key, and a well-formed one must
    // not be.
    EXPECT_EQ(LoggedContaining(c.key), c.malformed);
}

INSTANTIATE_TEST_SUITE_P(Strings, WeaponStoredStats, ::testing::ValuesIn(kStoredStats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponShops, UnlockAllInAShopUnlocksItsClassOnly) {
    StartGame();
    Open(14);
    Run("press " + At(In(kKatanas, "UnlockAllButton")));
    // Starts at 0, so the first katana's flag must be written as well.
    for (int i = 0; i < 4; ++i) Run("expect pref.UNLOCK_KATANA_SWORD" + std::to_string(i) + " 1");
    Run("expect pref.UNLOCK_SIMPLE_SWORD1 (none)\nexpect state.coinsInHand 2500");
    ExpectActive(In(kKatanas, "UnlockAllButton"), false);
    ExpectActive(In(kKatanas, "SpecialOfferButton"), true);
    // Wraps back to the last katana, which shows its lock on a new profile, so its missing lock
    // here comes from the unlock.
    Run(Browse(kKatanas, -1));
    EXPECT_FALSE(LockShown(kKatanas.panel));
    ExpectActive(In(kKatanas, "SelectButton"), true);
}
