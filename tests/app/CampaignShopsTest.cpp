// The campaign's buying rule over the real shops' tables, and its purchases
// made through the real shop panels: what adds most to the blow times the
// health per coin comes first, an upgrade that adds nothing alone is weighed
// with those after it, then the thrown blade, the block and stamina, and what
// adds nothing (katanas, a sword's attack) is never bought.
#include <gtest/gtest.h>

#include <string>

#include "app/campaign/CampaignHands.h"
#include "app/campaign/GearShops.h"
#include "game/state/PlaySession.h"
#include "support/GameFixture.h"

namespace {

using app::campaign::NextPurchase;
using app::campaign::ReadGear;

class CampaignShops : public testsupport::GameFixture {
protected:
    // What the rule would buy next with `coins` ("" for nothing).
    std::string Next(int coins) {
        auto p = NextPurchase(ReadGear(), coins);
        return p ? p->label : "";
    }
};

}  // namespace

// Worked by hand from the tables: 10 more health is +25% for 250 coins, the
// best rate; then, with 2250 left, Khopesh (base 125) with one damage upgrade
// (its 70 + 10) takes the blow from 35 to 110.
TEST_F(CampaignShops, OnAFreshProfileItBuysWhatAddsMostPerCoinThroughTheShopPanelsAndKeepsNothingBack) {
    StartGame();
    app::campaign::CampaignHands hands(App());
    const std::string bought = app::campaign::SpendByTheRule(hands);
    EXPECT_EQ(bought, "health +10; Khopesh bought, its damage +10");
    EXPECT_EQ(session().coinsInHand, 0);
    Run("expect pref.PLAYER_STATES_VALUES0 50,50,50,50\n"
        "expect pref.UNLOCK_SIMPLE_SWORD3 1\n"
        "expect pref.SIMPLE_SWORD_SELECTED 3\n"
        "expect pref.SIMPLE_SWORD_STATES_VALUES3 80,80\n"
        "expect active Canvas/MenuRoot/MainMenu true");
    EXPECT_EQ(Next(0), "");
}

TEST_F(CampaignShops, ItGoesDownTheMeasuresOnlyWhenNothingBeforeThemAddsAndNeverBuysWhatAddsNothing) {
    // The fighter's health and attack and the best sword at their cap: with 500
    // coins the blow still gains from nothing more, so the blade comes first.
    Preset({{"PLAYER_STATES_VALUES0", std::string("100,100,50,50")},
            {"UNLOCK_SIMPLE_SWORD4", 1},
            {"SIMPLE_SWORD_SELECTED", 4},
            {"SIMPLE_SWORD_STATES_VALUES4", std::string("100,100")}});
    StartGame();
    EXPECT_EQ(Next(250), "Kunais damage +10");
    // A shield's first upgrade writes its own 40 + 10, the default it plays
    // already: only with the next one does the block gain.
    Preset({{"UNLOCK_SHURIKEN2", 1}, {"SHURIKEN_SELECTED", 2}, {"SHURIKEN_STATES_VALUES2", std::string("100,100")}});
    Restart();
    EXPECT_EQ(Next(250), "defence +10");
    EXPECT_EQ(Next(500), "Great Shield defend +20");
    Preset({{"PLAYER_STATES_VALUES0", std::string("100,100,100,50")},
            {"UNLOCK_SHIELD1", 1},
            {"SHIELD_SELECTED", 1},
            {"SHIELD_STATES_VALUES1", std::string("100")}});
    Restart();
    EXPECT_EQ(Next(250), "stamina +10");
    // Everything the fighter fights with at its cap: no katana, no sword's
    // attack (the shield blocks, never the sword), no other fighter.
    Preset({{"PLAYER_STATES_VALUES0", std::string("100,100,100,100")}});
    Restart();
    EXPECT_EQ(Next(100000), "");
}

// With the fighter at its cap and 500 coins, the Broadsword's first damage
// upgrade alone adds nothing (the loadout's 50 becomes the shop's 40 + 10): the
// rule buys two.
TEST_F(CampaignShops, AnUpgradeThatAddsNothingAloneIsBoughtWithTheOneAfterIt) {
    Preset({{"PLAYER_STATES_VALUES0", std::string("100,100,50,50")}});
    StartGame();
    auto p = NextPurchase(ReadGear(), 500);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->label, "Broadsword damage +20");
    EXPECT_EQ(p->cost, 500);
    EXPECT_EQ(Next(250), "Kunais damage +10") << "one upgrade of the sword adds nothing: the blade's does";
}
