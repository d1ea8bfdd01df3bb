// The coin store and the special offers, through the real panels and profile.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManager.h"
#include "game/state/GameContants.h"
#include "MenuFixture.h"

using testsupport::MenuFixture;
using StoreAndOffers = MenuFixture;

namespace {
struct OfferCase {
    const char* name;
    int storedLevel;  // -1: a fresh profile
    std::vector<int> offers;
    // Totals expected after all the case's offers, not the amounts granted.
    int level, coins, spins;
    // Compared as text, so that "(none)" can stand for a key that was not written.
    const char* storedLevelAfter;
};
// Test listings show the case by its name.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

// Coins and spins count up from the defaults of 2500 and 2. Offer 1 adds 5000 coins, 2 spins and 2
// levels: 7500, 4 and 3 + 2 = 5. Offer 3 adds 15000 coins and 5 spins each time, so twice gives
// 32500 and 12, while the level stops at 9.
const OfferCase kOfferCases[] = {
    {"offer 1 at level 3", 3, {1}, 5, 7500, 4, "5"},
    {"offer 2 on a fresh profile", -1, {2}, 3, 12500, 5, "3"},
    {"offer 3 at level 8 stops at the last level", 8, {3}, 9, 17500, 7, "9"},
    {"offer 3 twice on a fresh profile", -1, {3, 3}, 9, 32500, 12, "9"},
    {"offer 0 grants nothing", -1, {0}, 0, 2500, 2, "(none)"},
};
}  // namespace

class Offers : public MenuFixture, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(Offers, GrantTheirBundleOfCoinsLevelsAndSpins) {
    const OfferCase& c = GetParam();
    // The stored level has to be in the profile before the game starts and reads it. A case with
    // -1 leaves the key absent.
    if (c.storedLevel >= 0) Preset({{"UNLOCK_LEVEL", c.storedLevel}});
    StartGame();
    // The offers panel is opened before its controller is called by name below.
    Run("press " + At("MainMenu/OffersButton") + "\n" + kSettle);
    for (int id : c.offers) Run("call SpecialOfferMenuController.GrantOffer " + std::to_string(id));
    Run("expect state.UnlockedLevel " + std::to_string(c.level));
    Run("expect state.coinsInHand " + std::to_string(c.coins));
    Run("expect state.spinInHand " + std::to_string(c.spins));
    Run(std::string("expect pref.UNLOCK_LEVEL ") + c.storedLevelAfter);
    Run("expect text " + At("Header/CoinText") + " " + std::to_string(c.coins));
    // Only the unlocked level rises; the level to play stays as it was.
    Run("expect state.currentLevel " + std::to_string(c.storedLevel < 0 ? 0 : c.storedLevel));
    // A grant must outlast the run, so level and spins are checked again after a restart.
    Restart();
    Run("expect state.UnlockedLevel " + std::to_string(c.level));
    Run("expect state.spinInHand " + std::to_string(c.spins));
}

INSTANTIATE_TEST_SUITE_P(Bundles, Offers, ::testing::ValuesIn(kOfferCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(StoreAndOffers, TheOfferCardsAreBoundToTheirBundles) {
    StartGame();
    Open(8);
    // Same totals as offer 2 on a fresh profile, but reached through the card's button, which
    // shows that the card passes the right id.
    Run("press " + At("SpecialOfferMenu/Offer2") + "\nexpect state.coinsInHand 12500\nexpect state.UnlockedLevel 3");
}

TEST_F(StoreAndOffers, TheUnlockAllOfferIsSavedAndItsButtonGoesWhenThePanelIsNextShown) {
    StartGame();
    Open(8);
    Run("press " + At("SpecialOfferMenu/UnlockAllButton"));
    Run("expect state.isAllGameUnlocked true\nexpect pref.UNLOCK_ALL 1");
    Run("expect active " + At("SpecialOfferMenu/UnlockAllButton") + " true");
    // Leaving for the main menu and coming back shows the panel anew; until then the pressed
    // button stays active.
    Open(1);
    Open(8);
    Run("expect active " + At("SpecialOfferMenu/UnlockAllButton") + " false");
    // The level is checked only once panel 3 has been opened; 9 is the last level, counted from 0.
    Open(3);
    Run("expect state.UnlockedLevel 9\nexpect pref.UNLOCK_LEVEL 9");
}

TEST_F(StoreAndOffers, ACoinPackAddsItsCoinsAndRemovesAdsForGood) {
    StartGame();
    Run("press " + At("MainMenu/StoreButton") + "\n" + kSettle);
    Run("press " + At("StoreMenu/CoinPack5000"));
    // One purchase does both: 2500 + 5000 = 7500 coins, and the ads flag is stored.
    Run("expect state.coinsInHand 7500\nexpect pref.COINS_IN_HAND 7500\nexpect pref.REMOVE_ADS 1");
    Run("expect text " + At("Header/CoinText") + " 7500");
    Run("expect active " + At("StoreMenu/RemoveAdsButton") + " false");
    // The header's own button stays for this run.
    Run("expect active " + At("Header/RemoveAdsButton") + " true");
    // Stops the test here if there is no manager, since the next line dereferences it.
    ASSERT_NE(AdsManager::Instance(), nullptr);
    EXPECT_TRUE(AdsManager::Instance()->isAdsRemoved);
    // The next start finds ads removed and takes the header's button away.
    Restart();
    Run("expect active " + At("Header/RemoveAdsButton") + " false\nexpect state.coinsInHand 7500");
    EXPECT_TRUE(AdsManager::Instance()->isAdsRemoved);
}

TEST_F(StoreAndOffers, RemovingAdsGreysOutEveryRemoveAdsButton) {
    StartGame();
    Run("press " + At("Header/RemoveAdsButton"));
    Run("expect pref.REMOVE_ADS 1");
    // Only the header's button was pressed, and the store was not opened, yet the store's button
    // must change too.
    for (const char* path : {"Header/RemoveAdsButton", "StoreMenu/RemoveAdsButton"}) {
        SCOPED_TRACE(path);
        engine::GameObject* b = Find(At(path));
        EXPECT_FALSE(b->getComponent<engine::Button>()->interactable);
        EXPECT_EQ(b->getComponent<engine::Image>()->color, (engine::Color{0, 0, 0, 0}));
    }
    EXPECT_TRUE(AdsManager::Instance()->isAdsRemoved);
}
