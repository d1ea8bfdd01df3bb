// The menu navigator: panel changes, the back key, the header's back sprite,
// putting panels away, and the return from a level.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuPanelExit.h"
#include "game/state/GameContants.h"
#include "MenuFixture.h"
#include "game/state/PlaySession.h"

using testsupport::MenuFixture;
using Navigator = MenuFixture;
using Panels = std::vector<std::string>;

// Exercises the menu navigator through the same calls, button presses and back key that the game
// uses, and reads the outcome from which panels are active and what the header shows. Open and
// Back from the fixture each wait long enough for the old panel to close, so a check can compare
// the whole list: exactly one panel must be visible. Tests that run several cases in a loop mostly
// start the game afresh for each, so that no history leaks from one into the next.
TEST_F(Navigator, StartsOnTheMainMenuWithItsTitleTypedLetterByLetter) {
    StartGame();
    EXPECT_EQ(VisiblePanels(), Panels{"MainMenu"});
    Open(5);
    std::string partial = Get<engine::Text>(At("Header/TitleText"))->text;
    EXPECT_LT(partial.size(), std::string("Weapon").size());
    EXPECT_EQ(partial, std::string("Weapon").substr(0, partial.size()));
    Run("wait 1\nexpect text " + At("Header/TitleText") + " Weapon");
    Run("expect text " + At("Header/CoinText") + " 2500");
}

// The second press comes five frames after the first, inside the time in which the navigator
// ignores input. Two seconds later a press that was merely delayed would have shown the store.
TEST_F(Navigator, ASecondPressWithinAQuarterSecondIsDropped) {
    StartGame();
    Run("press " + At("MainMenu/WeaponsButton") + "\nframes 5\npress " + At("MainMenu/StoreButton"));
    Run("wait 2");
    EXPECT_EQ(VisiblePanels(), Panels{"WeaponMenu"});
    Run("expect text " + At("Header/TitleText") + " Weapon");
    // The dropped press left the history alone: back returns to the main menu.
    Back();
    EXPECT_EQ(VisiblePanels(), Panels{"MainMenu"});
}

// Each case is a walk of opened panels and back keys, checked after every step. Going back twice
// must end on the main menu and not swing between two panels.
TEST_F(Navigator, TheBackKeyReturnsWhereThePlayerCameFromWithoutBouncing) {
    struct Step {
        int open;  // a panel to open, or -1 for the back key
        const char* shows;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"back on the main menu asks to exit; back again returns", {{-1, "ExitMenu"}, {-1, "MainMenu"}}},
        {"weapon shop, back, back", {{5, "WeaponMenu"}, {13, "SimpleSwordMenu"}, {-1, "WeaponMenu"}, {-1, "MainMenu"}}},
        {"mode, level, back, back", {{2, "ModeMenu"}, {3, "LevelMenu"}, {-1, "ModeMenu"}, {-1, "MainMenu"}}},
        {"a shop opened from the main menu goes back to the weapon menu",
         {{14, "KatanaSwordMenu"}, {-1, "WeaponMenu"}, {-1, "MainMenu"}}},
        {"settings, rating and the wheel go back to the main menu",
         {{9, "SettingMenu"}, {-1, "MainMenu"}, {10, "RatingMenu"}, {-1, "MainMenu"}, {12, "FreeSpinMenu"},
          {-1, "MainMenu"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame();
        for (const Step& s : c.steps) {
            if (s.open < 0) Back();
            else Open(s.open);
            // Comparing the full list also catches an old panel that stayed open under the new
            // one.
            EXPECT_EQ(VisiblePanels(), Panels{s.shows}) << "after " << (s.open < 0 ? "back" : "opening ") << s.open;
        }
    }
}

TEST_F(Navigator, TheBackButtonShowsItsMainMenuSpriteOnlyOnTheMainMenu) {
    StartGame();
    struct Case {
        int open;
        const char* sprite;
        const char* shows;
    };
    // States 99 and -3 belong to no panel and must land on the main menu, with its sprite, instead
    // of leaving the screen empty.
    for (const Case& c : {Case{5, "back_other", "WeaponMenu"}, Case{1, "back_main", "MainMenu"},
                          Case{7, "back_other", "StoreMenu"}, Case{99, "back_main", "MainMenu"},
                          Case{-3, "back_main", "MainMenu"}}) {
        SCOPED_TRACE(c.open);
        Open(c.open);
        Run(std::string("expect sprite ") + At("Header/BackButton") + " " + c.sprite);
        EXPECT_EQ(VisiblePanels(), Panels{c.shows});
    }
    // The header's own back button is the back key.
    Open(8);
    Run("press " + At("Header/BackButton") + "\n" + kSettle);
    EXPECT_EQ(VisiblePanels(), Panels{"MainMenu"});
}

namespace {
// Stands in for a panel that must put things away when the player leaves it.
class LeaveRecorder : public engine::Component, public MenuPanelExit {
    BK_COMPONENT(LeaveRecorder)
public:
    // Counts the notices, so a panel told twice fails as surely as one never told.
    int left = 0;
    void OnMenuPanelLeft() override { ++left; }
};
}  // namespace

TEST_F(Navigator, LeavingAShopOrTheSettingsLetsThemPutThingsAway) {
    StartGame();
    struct Case {
        int state;
        const char* panel;
        int expectedCalls;
    };
    // Settings, the sword shop and the player menu are told when they are left. The store and
    // weapon menus are not, even though they carry a recorder here too. Each row uses another
    // panel, so every count starts at zero.
    for (const Case& c : {Case{9, "SettingMenu", 1}, Case{13, "SimpleSwordMenu", 1}, Case{6, "PlayerMenu", 1},
                          Case{7, "StoreMenu", 0}, Case{5, "WeaponMenu", 0}}) {
        SCOPED_TRACE(c.panel);
        auto& recorder = Find(At(c.panel))->addComponent<LeaveRecorder>();
        Open(c.state);
        // Opening the panel must not count as leaving it; only the move to state 1 may.
        EXPECT_EQ(recorder.left, 0);
        Open(1);
        EXPECT_EQ(recorder.left, c.expectedCalls);
    }
}

// The request to reopen a menu travels in the session, which outlives the scene change. It is used
// once: isLevelSelectionMenu is cleared on arrival, or every later visit would skip the main menu.
// The dungeon flag only chooses which menu opens, and it stays as it was.
TEST_F(Navigator, ComingBackFromALevelWithNextOpensTheLevelOrDungeonMenu) {
    struct Case {
        bool dungeon;
        const char* shows;
    };
    for (const Case& c : {Case{false, "LevelMenu"}, Case{true, "DungeonMenu"}}) {
        SCOPED_TRACE(c.shows);
        StartGame();
        // Both flags must be set before the scene loads, since the menu reads them as it starts.
        session().isLevelSelectionMenu = true;
        session().isDungeonModeActivated = c.dungeon;
        Engine().scenes().loadScene(static_cast<int>(GameContants::SceneNames::MainMenu));
        Frames(1);
        Run(kSettle);
        EXPECT_EQ(VisiblePanels(), Panels{c.shows});
        EXPECT_FALSE(session().isLevelSelectionMenu);
        EXPECT_EQ(session().isDungeonModeActivated, c.dungeon);
        // After such a return, back leads straight to the main menu, while a level menu reached
        // through the mode menu goes back there first.
        Back();
        EXPECT_EQ(VisiblePanels(), Panels{"MainMenu"});
    }
}
