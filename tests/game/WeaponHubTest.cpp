// The weapon hub on the real menu and profile: which of its two offers it
// shows, unlocking every weapon, and what the shops make of that.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ShopFixture.h"

using testsupport::ShopFixture;
using WeaponHub = ShopFixture;

namespace {

constexpr const char* kHub = "WeaponMenu";
std::string Hub(const std::string& part) { return std::string(kHub) + "/" + part; }

struct WeaponClass {
    const char* key;
    int count;
    const char* label;
};
// In the order the hub checks them.
const WeaponClass kClasses[] = {
    {"UNLOCK_SHURIKEN", 3, "IsWeapon:S:"},
    {"UNLOCK_SIMPLE_SWORD", 5, "IsWeapon:SS:"},
    {"UNLOCK_KATANA_SWORD", 4, "IsWeapon:KS:"},
    {"UNLOCK_SHIELD", 2, "IsWeapon:SH:"},
};

using Presets = std::vector<std::pair<std::string, std::variant<int, float, std::string>>>;

// Every weapon's flag past item 0 at `value`, one of them (if named) at 0.
Presets AllFlagsBut(const std::string& lockedKey, int value = 1) {
    Presets p;
    for (const WeaponClass& c : kClasses)
        for (int i = 1; i < c.count; ++i) {
            std::string key = c.key + std::to_string(i);
            p.emplace_back(key, key == lockedKey ? 0 : value);
        }
    return p;
}

struct ShownCase {
    const char* name;
    Presets flags;
    const char* label;  // the class logged as the first locked one; null: none locked
};
// Test listings name the case instead of dumping its bytes.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class HubShowing : public ShopFixture, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(HubShowing, LogsTheFirstLockedClassOrSwapsToTheSpecialOffer) {
    const ShownCase& c = GetParam();
    if (!c.flags.empty()) Preset(c.flags);
    StartGame();
    Open(5);
    for (const WeaponClass& k : kClasses)
        EXPECT_EQ(Logged(std::string(k.label) + "False"), c.label && std::string(k.label) == c.label) << k.label;
    ExpectActive(Hub("UnlockAllWeaponsButton"), c.label != nullptr);
    ExpectActive(Hub("SpecialOfferButton"), c.label == nullptr);
}

INSTANTIATE_TEST_SUITE_P(Flags, HubShowing,
                         ::testing::Values(ShownCase{"Fresh", {}, "IsWeapon:S:"},
                                           ShownCase{"OnlyShuriken2", AllFlagsBut("UNLOCK_SHURIKEN2"), "IsWeapon:S:"},
                                           ShownCase{"OnlySword4", AllFlagsBut("UNLOCK_SIMPLE_SWORD4"), "IsWeapon:SS:"},
                                           ShownCase{"OnlyKatana1", AllFlagsBut("UNLOCK_KATANA_SWORD1"),
                                                     "IsWeapon:KS:"},
                                           ShownCase{"OnlyShield1", AllFlagsBut("UNLOCK_SHIELD1"), "IsWeapon:SH:"},
                                           // The hub counts any non-zero flag as bought.
                                           ShownCase{"AllBought", AllFlagsBut("", 2), nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

class HubUnlockAll : public ShopFixture, public ::testing::WithParamInterface<bool> {};

// By its button, or by the unlock-all offer when the hub is shown.
TEST_P(HubUnlockAll, WritesFourteenFlagsAndTouchesNothingElse) {
    const bool byOffer = GetParam();
    if (byOffer) Preset({{"UNLOCK_ALL", 1}});
    StartGame();
    Open(5);
    if (!byOffer) Run("press " + At(Hub("UnlockAllWeaponsButton")));
    for (const WeaponClass& c : kClasses)
        for (int i = 0; i < c.count; ++i) Run(std::string("expect pref.") + c.key + std::to_string(i) + " 1");
    ExpectActive(Hub("UnlockAllWeaponsButton"), false);
    ExpectActive(Hub("SpecialOfferButton"), true);
    Run("expect state.coinsInHand 2500\nexpect pref.COINS_IN_HAND (none)");
    for (const char* key : {"SIMPLE_SWORD_SELECTED", "KATANA_SWORD_SELECTED", "SHURIKEN_SELECTED", "SHIELD_SELECTED"})
        Run(std::string("expect pref.") + key + " (none)");
    // Shown again, it finds nothing locked.
    Engine().log().clearRecent();
    Open(1);
    Open(5);
    EXPECT_FALSE(LoggedContaining("IsWeapon:"));
    ExpectActive(Hub("SpecialOfferButton"), true);
    Run("press " + At(Hub("SpecialOfferButton")) + "\n" + kSettle);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"SpecialOfferMenu"});
}

INSTANTIATE_TEST_SUITE_P(Ways, HubUnlockAll, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByTheOffer" : "ByTheButton"; });

TEST_F(WeaponHub, AShopMadeBeforeUnlockAllKeepsItsFlagsUntilTheNextVisit) {
    StartGame();
    Open(5);
    // The swords' shop is made now, with Spartan locked.
    Run("press " + At(Hub("SimpleSwordsButton")) + "\n" + kSettle);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"SimpleSwordMenu"});
    Back();
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"WeaponMenu"});
    Run("press " + At(Hub("UnlockAllWeaponsButton")));

    Run("press " + At(Hub("SimpleSwordsButton")) + "\n" + kSettle);
    Run("call SimpleSwordMenuController.ShowNextOrPreviousSimpleSword 1");
    ExpectActive("SimpleSwordMenu/UnlockButton", true);
    EXPECT_TRUE(LockShown("SimpleSwordMenu"));
    ExpectActive("SimpleSwordMenu/UnlockAllButton", true);
    Back();

    // The katanas' shop is made after: everything is unlocked there.
    Run("press " + At(Hub("KatanasButton")) + "\n" + kSettle);
    Run("call KatanaSwordMenuController.ShowNextOrPreviousKatanaSword 1");
    ExpectActive("KatanaSwordMenu/UnlockButton", false);
    EXPECT_FALSE(LockShown("KatanaSwordMenu"));
    ExpectActive("KatanaSwordMenu/UnlockAllButton", false);
    ExpectActive("KatanaSwordMenu/SpecialOfferButton", true);

    // The next visit to the main menu makes the swords' shop again.
    Restart();
    Open(13);
    Run("call SimpleSwordMenuController.ShowNextOrPreviousSimpleSword 1");
    ExpectActive("SimpleSwordMenu/UnlockButton", false);
    EXPECT_FALSE(LockShown("SimpleSwordMenu"));
}
