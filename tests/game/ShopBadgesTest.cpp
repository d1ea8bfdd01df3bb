// What the five shops show of the item on their stage: the owned badge, the
// in-use mark, each stat's number, the greyed upgrades and the price's colour,
// through the real panels and a real profile.
#include "ShopFixture.h"
#include "content/mainmenu/ShopBadges.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using testsupport::ShopFixture;

struct Shop {
    int state;
    const char* panel;
    const char* firstStat;  // the first upgrade row's name
    const char* inUse;
};
const Shop kShops[] = {{6, "PlayerMenu", "Health", "Selected"},
                       {13, "SimpleSwordMenu", "Attack", "Equipped"},
                       {14, "KatanaSwordMenu", "Attack", "Equipped"},
                       {15, "ShurikenMenu", "Attack", "Equipped"},
                       {16, "DefenceMenu", "Defend", "Equipped"}};

class ShopBadges : public ShopFixture {
protected:
    std::string P(const Shop& s, const std::string& part) { return At(std::string(s.panel) + "/" + part); }
    bool PriceTooDear(const Shop& s) {
        auto* price = Get<engine::Text>(P(s, "PriceText"));
        return price && price->color.r == content::ShopBadges::kTooDearColour.r &&
               price->color.g == content::ShopBadges::kTooDearColour.g;
    }
};

TEST_F(ShopBadges, TheFirstItemIsOwnedAndInUseAndTheNextIsLocked) {
    StartGame();
    for (const Shop& s : kShops) {
        SCOPED_TRACE(s.panel);
        Open(s.state);
        const std::string up = std::string("Upgrade") + s.firstStat + "Button";
        // Item 0 comes owned and in use: its badge, its mark, live upgrades with their cost.
        EXPECT_EQ(Query("active " + P(s, "OwnedBadge")), "true");
        EXPECT_EQ(Query("active " + P(s, "InUseBadge")), "true");
        EXPECT_EQ(Query("text " + P(s, "InUseBadge")), s.inUse);
        EXPECT_EQ(Query("active " + P(s, "SelectButton")), "false");
        EXPECT_EQ(Query("button " + P(s, up)), "normal");
        EXPECT_EQ(Query("text " + P(s, up)), "+10 for 250");
        EXPECT_FALSE(PriceTooDear(s));

        // The next item is locked: no badge or mark, greyed upgrades that still
        // take a press (the shop answers with its click and changes nothing).
        Run("press " + P(s, "NextButton") + "\nframes 1");
        EXPECT_EQ(Query("active " + P(s, "OwnedBadge")), "false");
        EXPECT_EQ(Query("active " + P(s, "InUseBadge")), "false");
        EXPECT_EQ(Query("button " + P(s, up)), "disabled");
        const std::string coins = Query("state.coinsInHand");
        EXPECT_TRUE(TryRun("press " + P(s, up)));
        Run("frames 1");
        EXPECT_EQ(Query("state.coinsInHand"), coins);
    }
}

TEST_F(ShopBadges, StatNumbersFollowTheUpgradesAndMaxShowsAtTheCap) {
    Preset({{"COINS_IN_HAND", 5000}, {"SIMPLE_SWORD_STATES_VALUES0", std::string("90,40")}});
    StartGame();
    const Shop& swords = kShops[1];
    Open(swords.state);
    EXPECT_EQ(Query("text " + P(swords, "AttackNumber")), "90/100");
    EXPECT_EQ(Query("text " + P(swords, "DamageNumber")), "40/100");
    Run("press " + P(swords, "UpgradeAttackButton") + "\nframes 1");
    EXPECT_EQ(Query("text " + P(swords, "AttackNumber")), "100/100");
    EXPECT_EQ(Query("text " + P(swords, "UpgradeAttackButton")), "MAX");
    EXPECT_EQ(Query("button " + P(swords, "UpgradeAttackButton")), "disabled");
    EXPECT_EQ(Query("text " + P(swords, "UpgradeDamageButton")), "+10 for 250");
}

TEST_F(ShopBadges, APriceAboveTheCoinsInHandIsDrawnInTheWarningColourUntilItIsBought) {
    struct Case {
        int coins;
        bool tooDear;
    };
    // Fajita, the second fighter, costs 6,000.
    for (const Case& c : {Case{5999, true}, Case{6000, false}}) {
        SCOPED_TRACE(c.coins);
        Preset({{"COINS_IN_HAND", c.coins}});
        StartGame();
        const Shop& fighters = kShops[0];
        Open(fighters.state);
        Run("press " + P(fighters, "NextButton") + "\nframes 1");
        ASSERT_EQ(Query("text " + P(fighters, "NameText")), "Fajita");
        EXPECT_EQ(PriceTooDear(fighters), c.tooDear);
        if (c.tooDear) continue;
        // Bought with every coin: owned now, so the price is no warning though it is above 0 coins.
        Run("press " + P(fighters, "UnlockButton") + "\nframes 1");
        EXPECT_EQ(Query("state.coinsInHand"), "0");
        EXPECT_EQ(Query("active " + P(fighters, "OwnedBadge")), "true");
        EXPECT_EQ(Query("active " + P(fighters, "InUseBadge")), "false");
        EXPECT_FALSE(PriceTooDear(fighters));
        Run("press " + P(fighters, "SelectButton") + "\nframes 1");
        EXPECT_EQ(Query("active " + P(fighters, "InUseBadge")), "true");
    }
}

}  // namespace
