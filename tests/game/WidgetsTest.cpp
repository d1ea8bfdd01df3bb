// The main menu's small parts: rating, links, the toast, the sliding dialog,
// free coins and exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menu/DialogAnimation.h"
#include "game/state/GameContants.h"
#include "MenuFixture.h"
#include "game/state/PlaySession.h"

using testsupport::MenuFixture;
using Widgets = MenuFixture;

namespace {
// Searches the whole list of links the engine has recorded for an exact match, so a link opened at
// any earlier point in that engine's run counts too.
bool Opened(engine::Engine& e, const std::string& link) {
    auto& opened = e.links().opened();
    return std::find(opened.begin(), opened.end(), link) != opened.end();
}
}  // namespace

TEST_F(Widgets, FourOrFiveStarsAreRememberedAndOpenTheStorePageFewerStarsRecordNothing) {
    struct Case {
        int stars;
        bool rated;
    };
    // The two-star case runs last and expects the store link to be absent, although both earlier
    // passes opened it. That holds only if each pass starts with an empty list of opened links.
    for (const Case& c : {Case{5, true}, Case{4, true}, Case{2, false}}) {
        SCOPED_TRACE(c.stars);
        // Cleared before the game starts, because a rated pass leaves the flag at 1, and the rate
        // button checked next would then be hidden.
        Preset({{"RATE_US", 0}});
        StartGame();
        Run("expect active " + At("MainMenu/RateUsButton") + " true");
        Run("press " + At("MainMenu/RateUsButton") + "\n" + kSettle);
        Run("press " + At("RatingMenu/Star" + std::to_string(c.stars)) + "\n" + kSettle);
        Run("expect active " + At("RatingMenu") + " false\nexpect active " + At("MainMenu") + " true");
        EXPECT_EQ(Opened(Engine(), GameContants::RateUS()), c.rated);
        Run(std::string("expect pref.RATE_US ").append(c.rated ? "1" : "0"));
        // The corner badge goes for this visit whatever the rating.
        Run("expect active " + At("MainMenu/RateUsBadge") + " false");
        // After the restart the saved flag alone decides: at 1 both the button and the badge stay
        // away, at 0 both come back.
        Restart();
        Run(std::string("expect active ") + At("MainMenu/RateUsButton") + (c.rated ? " false" : " true"));
        Run(std::string("expect active ") + At("MainMenu/RateUsBadge") + (c.rated ? " false" : " true"));
    }
}

TEST_F(Widgets, TheLinkButtonsOpenTheirLinks) {
    StartGame();
    Run("press " + At("MainMenu/MoreGamesButton") + "\npress " + At("MainMenu/PrivacyButton"));
    EXPECT_TRUE(Opened(Engine(), GameContants::MoreGames()));
    EXPECT_TRUE(Opened(Engine(), GameContants::PrivacyPolice()));
}

TEST_F(Widgets, AToastShowsItsTextThenHidesByItself) {
    StartGame();
    Run("call HeaderMenuController.ShowToast Not enough coins!");
    Run("expect active " + At("Toast") + " true\nexpect text " + At("Toast/Text") + " Not enough coins!");
    // At the next check 2.5 s have passed since the first message but only 1 s since the second,
    // so a hide still due from the first must not take the second down. The last wait brings the
    // second to 2.2 s, past its time.
    Run("wait 1.5\ncall HeaderMenuController.ShowToast Second message\nwait 1");
    Run("expect active " + At("Toast") + " true\nexpect text " + At("Toast/Text") + " Second message");
    Run("wait 1.2\nexpect active " + At("Toast") + " false");
    Run("call HeaderMenuController.ShowToast Again\ncall ToastController.HideToast\nexpect active " + At("Toast") +
        " false");
}

TEST_F(Widgets, ASlidingDialogSlidesOffAndHidesEachTimeItIsShown) {
    StartGame();
    engine::GameObject& dialog = Find("Canvas")->createChild("Dialog", false);
    dialog.addComponent<engine::UiRect>().place({0.5f, 0.5f}, {0, 0}, {400, 200});
    dialog.addComponent<DialogAnimation>();
    // Two screen heights below the centre: a height of 720 would give -1440.
    const float offScreen = -2.0f * static_cast<float>(Engine().screenHeight());
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        dialog.setActive(true);
        Run("wait 0.6");
        EXPECT_TRUE(dialog.activeSelf());
        // The dialog is placed at y 0, so on the first show a negative y proves it has moved. The
        // first slide leaves it at offScreen, where the same check would prove little.
        if (show == 0) {
            EXPECT_LT(dialog.transform().localPosition().y, 0);
        }
        Run("wait 0.75");
        EXPECT_FALSE(dialog.activeSelf());
        EXPECT_FLOAT_EQ(dialog.transform().localPosition().y, offScreen);
    }
}

TEST_F(Widgets, FreeCoinsAddAHundredToFiveHundredAndShowTheNewBalance) {
    StartGame();
    int before = session().coinsInHand;
    for (int i = 0; i < 12; ++i) {
        Run("call HeaderMenuController.AddedFreeCoins");
        int gained = session().coinsInHand - before;
        EXPECT_TRUE(gained >= 100 && gained <= 500 && gained % 100 == 0) << gained;
        // Moves the baseline on, so each round measures its own gain: 2500 to 2800 is 300.
        before = session().coinsInHand;
        Run("expect text " + At("Header/CoinText") + " " + std::to_string(before));
        Run("expect pref.COINS_IN_HAND " + std::to_string(before));
    }
}

TEST_F(Widgets, YesOnTheExitPanelQuitsNoReturnsToTheMainMenu) {
    StartGame();
    Open(11);
    Run("press " + At("ExitMenu/NoButton") + "\n" + kSettle);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(Engine().quitRequested());
    // Back on the main menu brings the exit panel up again, which the Yes press needs.
    Back();
    Run("press " + At("ExitMenu/YesButton"));
    EXPECT_TRUE(Engine().quitRequested());
}
