// The menus' feedback as the window draws it: a button held down, the shops'
// owned and equipped marks, a ten-digit coin count, and a full-screen ad that
// keeps the back key from the menu beneath it.
#ifdef BLADEKEEP_HAS_DESKTOP
#include "DesktopFixture.h"
#include "engine/ui/Button.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

namespace {

using namespace desktoptest;

// Drives the real menus in a window on a virtual display and checks both what is drawn and what
// state the game is in. Driver lines given to Run move time on and open menus, while Mouse and Key
// push SDL events that take effect only when a later frame runs. Shot reads the screen back as
// pixels, and BoxOf says which of them belong to an element. The fixture starts with player input
// off, so a test that pushes events must turn it on first.
class MenuFeedbackWindow : public DesktopTest {
protected:
    void Key(SDL_Scancode code) {
        // Press and release are both queued before the one frame below, so the game gets a whole
        // keystroke at once.
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = code;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
        }
        Run("frames 1");
    }
    // The path must lead to an object that has a Button, as neither lookup is checked here.
    std::string Look(const std::string& path) {
        return engine::Button::NameOf(app_->engine().scenes().findPath(path)->getComponent<engine::Button>()->look());
    }
};

TEST_F(MenuFeedbackWindow, AButtonLightsUnderTheMouseSinksWhileHeldAndClicksWhenLetGo) {
    front_->setPlayerInput(true);
    Run("wait 1.2");
    const std::string play = "Canvas/MenuRoot/MainMenu/PlayButton";
    // The inset of 14 keeps the button's edges out of the measurement. All three pictures are
    // measured over this same box, so their means can be compared.
    PixelBox face = BoxOf(play, 14);
    double normal = MeanLuminance(Shot("40_button_normal"), face);

    Mouse(SDL_MOUSEMOTION, WindowPoint(CentreOf(play)));
    Run("frames 2");
    EXPECT_EQ(Look(play), "hovered");
    double hovered = MeanLuminance(Shot("41_button_hovered"), face);

    Mouse(SDL_MOUSEBUTTONDOWN, WindowPoint(CentreOf(play)));
    Run("frames 2");
    EXPECT_EQ(Look(play), "pressed");
    double pressed = MeanLuminance(Shot("42_button_pressed"), face);
    // Brightness runs from 0 to 255. With a normal face of 100, hovering must give more than 104
    // and holding less than 75.
    EXPECT_GT(hovered, normal + 4) << "normal " << normal << ", hovered " << hovered;
    EXPECT_LT(pressed, normal - 25) << "normal " << normal << ", pressed " << pressed;
    Run("expect active Canvas/MenuRoot/ModeMenu false");  // held, not yet clicked

    Mouse(SDL_MOUSEBUTTONUP, WindowPoint(CentreOf(play)));
    Run("wait 0.5\nexpect active Canvas/MenuRoot/ModeMenu true");
}

TEST_F(MenuFeedbackWindow, AShopMarksTheOwnedAndEquippedItemAndGreysALockedOnesUpgrades) {
    Run("call HeaderMenuController.ChangeMenuTitle 13\nwait 1.5");
    Picture owned = Shot("43_shop_owned_equipped");
    // Green must lead both red and blue by more than 40: 60, 160, 70 counts, while 120, 150, 90
    // does not, being only 30 above red.
    auto green = [](auto c) { return c[1] > c[0] + 40 && c[1] > c[2] + 40; };
    EXPECT_GT(Share(owned, BoxOf("Canvas/MenuRoot/SimpleSwordMenu/OwnedBadge", 4), green), 0.25);
    const std::array<int, 3> gold{242, 189, 64};
    EXPECT_GT(Share(owned, BoxOf("Canvas/MenuRoot/SimpleSwordMenu/InUseBadge", 6), [&](auto c) { return Near(c, gold, 50); }),
              0.05)
        << "no gold \"Equipped\" where select would stand";
    const std::string up = "Canvas/MenuRoot/SimpleSwordMenu/UpgradeAttackButton";
    // Taken from the first picture, while the owned item is shown, as the yardstick for the greyed
    // button after NextButton.
    double live = MeanLuminance(owned, BoxOf(up, 6));

    Run("press Canvas/MenuRoot/SimpleSwordMenu/NextButton\nwait 0.3");
    Picture locked = Shot("44_shop_locked");
    EXPECT_LT(MeanLuminance(locked, BoxOf(up, 6)), live - 40) << "a locked item's upgrade is not greyed";
    // The badge's place is measured again: under a twentieth of it may be green now, against over
    // a quarter for the owned item.
    EXPECT_LT(Share(locked, BoxOf("Canvas/MenuRoot/SimpleSwordMenu/OwnedBadge", 4), green), 0.05);
}

TEST_F(MenuFeedbackWindow, TenDigitsOfCoinsStayClearOfTheCoinIconAndTheFreeCoinsButton) {
    Run("wait 1.2");
    Picture few = Shot("45_four_digit_coins");
    // Adds the difference, so the total is exact whatever was there: from 2500 it adds 1234565390.
    // The sum still fits a 32-bit int.
    GameContants::AddedCoins(1234567890 - session().coinsInHand);
    Run("call HeaderMenuController.UpdateCoins\nwait 1.6\nexpect text Canvas/MenuRoot/Header/CoinText 1234567890");
    Picture many = Shot("46_ten_digit_coins");
    // The icon and the button look the same whatever the count: the digits stay off them.
    for (const char* neighbour : {"Canvas/MenuRoot/Header/CoinIcon", "Canvas/MenuRoot/Header/FreeCoinsButton"}) {
        PixelBox b = BoxOf(neighbour);
        // A tolerance of 12 for each colour channel lets slight drawing differences pass.
        auto changed = [&](int x, int y) { return !Near(few.at(x, y), many.at(x, y), 12); };
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) n += changed(x, y);
        EXPECT_EQ(n, 0) << neighbour << " was drawn over";
    }
    // Between them the digits run most of the way, at a readable size.
    PixelBox icon = BoxOf("Canvas/MenuRoot/Header/CoinIcon"), button = BoxOf("Canvas/MenuRoot/Header/FreeCoinsButton");
    PixelBox text = BoxOf("Canvas/MenuRoot/Header/CoinText");
    const std::array<int, 3> parchment{245, 232, 199};
    // These starting values make the width negative when no digit pixel is found, so the check
    // below fails instead of passing by accident.
    int left = many.w, right = -1;
    for (int y = text.y0; y < text.y1; ++y)
        for (int x = icon.x1; x < button.x0; ++x)
            if (Near(many.at(x, y), parchment, 30)) left = std::min(left, x), right = std::max(right, x);
    // Over ten digits, 180 pixels come to about 18 for each.
    EXPECT_GT(right - left, 180) << "ten digits at a readable size";
}

TEST_F(MenuFeedbackWindow, AFullScreenAdTakesTheBackKeyAndTheExitPanelStaysShut) {
    front_->setPlayerInput(true);
    Run("wait 1\ncall HeaderMenuController.WatchVideoToGetFreeCoins\nwait 1.5");
    // Empties the output gathered so far, so the search below sees only this print.
    out_.str("");
    Run("print ads.screen");
    // An assertion that ends the test, because without an ad the Escape below would go to the menu
    // and the later checks would mean nothing.
    ASSERT_EQ(out_.str().find("ads.screen = none"), std::string::npos) << "no ad came up: " << out_.str();
    Shot("46_ad_up");

    Key(SDL_SCANCODE_ESCAPE);
    Run("wait 0.5");
    Picture after = Shot("47_ad_took_escape");
    // Escape must close the ad and do nothing else: no exit panel, the same menu title, and no
    // coins paid for an ad that was cut short.
    Run("expect ads.screen none\nexpect active Canvas/MenuRoot/ExitMenu false\n"
        "expect text Canvas/MenuRoot/Header/TitleText Main Menu\nexpect state.coinsInHand 2500");
    // The main menu is back on screen, bright, with no dialog over it.
    EXPECT_GT(MeanLuminance(after, BoxOf("Canvas/MenuRoot/MainMenu/PlayButton", 14)), 120);

    // The ad gone, the back key is the menu's again.
    Key(SDL_SCANCODE_ESCAPE);
    Run("wait 0.5\nexpect active Canvas/MenuRoot/ExitMenu true");
}

}  // namespace
#endif
