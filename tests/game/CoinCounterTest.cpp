// The header's coin counter: the new number at once, and the change floating
// up from it for a moment, whichever panel changed the coins.
#include "MenuFixture.h"
#include "engine/ui/Text.h"

namespace {

using testsupport::MenuFixture;

class CoinCounter : public MenuFixture {
protected:
    engine::Text& Change() { return *Get<engine::Text>(At("Header/CoinChange")); }
};

TEST_F(CoinCounter, AChangeOfCoinsFloatsItsDifferenceAndFadesWhileTheNumberChangesAtOnce) {
    StartGame();
    Run("wait 1");
    EXPECT_EQ(Change().color.a, 0) << "the starting number floated as a change: " << Change().text;

    struct Case {
        std::string action;
        std::string counter, change;
    };
    // The cases share one game, so the balance carries over: 5000 coins take it from 2500 to 7500,
    // and spending 6000 then leaves 1500. In the other order the 6000 could not be paid.
    const Case cases[] = {
        {"call HeaderMenuController.ChangeMenuTitle 8\nwait 0.4\npress " + At("SpecialOfferMenu/Offer1"), "7500",
         "+5000"},
        {"call HeaderMenuController.ChangeMenuTitle 6\nwait 0.4\npress " + At("PlayerMenu/NextButton") + "\npress " +
             At("PlayerMenu/UnlockButton"),
         "1500", "-6000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A single frame after the press, the number must already be final while the change is
        // still mostly opaque.
        Run(c.action + "\nframes 1");
        EXPECT_EQ(Query("text " + At("Header/CoinText")), c.counter);
        EXPECT_EQ(Change().text, c.change);
        EXPECT_GT(Change().color.a, 0.5f);
        // The number is read again after the fade to show that the fade leaves it alone.
        Run("wait 1.5");
        EXPECT_EQ(Change().color.a, 0) << "the change is still showing";
        EXPECT_EQ(Query("text " + At("Header/CoinText")), c.counter);
    }
}

}  // namespace
