// The level menu: the unlocked look, unlocking all levels, and starting a level
// through the loading scene.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/state/GameContants.h"
#include "MenuFixture.h"

using testsupport::MenuFixture;

namespace {
// Drives the level menu through its buttons and compares each level button with the highest
// unlocked index. Tests preset a profile before StartGame, open the menu, then check the buttons
// alongside the saved preference and the session state.
class LevelMenu : public MenuFixture {
protected:
    // Takes the zero-based index the game state uses, while the object names count from one: index
    // 2 gives Level3.
    static std::string Level(int index) { return At("LevelMenu/Levels/Level" + std::to_string(index + 1)); }

    void OpenThroughTheMenus() {
        Run("press " + At("MainMenu/PlayButton") + "\n" + kSettle + "\npress " + At("ModeMenu/StoryButton") + "\n" +
            kSettle);
    }
    // Every button's look against the highest unlocked index.
    void ExpectUnlockedUpTo(int unlocked) {
        // With 5 unlocked, indexes 0 to 5 can be pressed, 6 to 9 show their lock parts, and only
        // index 5 has its animator running.
        for (int i = 0; i < GameContants::Total_Levels; ++i) {
            SCOPED_TRACE("level index " + std::to_string(i));
            bool open = i <= unlocked;
            engine::GameObject* b = Find(Level(i));
            // A missing button ends this helper only; the calling test carries on after it.
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->getComponent<engine::Button>()->canPress(), open);
            EXPECT_EQ(b->child(2).getComponent<engine::Image>()->enabled(), !open);
            EXPECT_EQ(b->child(3).getComponent<engine::Image>()->enabled(), !open);
            EXPECT_EQ(b->child(4).activeSelf(), !open);
            EXPECT_EQ(b->getComponent<engine::Animator>()->enabled(), i == unlocked) << "the highlight";
        }
    }
};
}  // namespace

TEST_F(LevelMenu, AFreshProfileShowsOnlyTheFirstLevelPlayableAndHighlighted) {
    StartGame();
    OpenThroughTheMenus();
    ExpectUnlockedUpTo(0);
    Run("expect active " + At("LevelMenu/UnlockAllLevelsButton") + " true");
}

TEST_F(LevelMenu, AfterWinningLevelFiveSixLevelsArePlayableAndTheSixthHighlighted) {
    // The value is an index, so 5 opens six levels, Level1 to Level6.
    Preset({{"UNLOCK_LEVEL", 5}});
    StartGame();
    OpenThroughTheMenus();
    ExpectUnlockedUpTo(5);
    Run("expect active " + At("LevelMenu/UnlockAllLevelsButton") + " true");
}

TEST_F(LevelMenu, UnlockAllLevelsOpensEveryLevelForGood) {
    StartGame();
    Open(3);
    Run("press " + At("LevelMenu/UnlockAllLevelsButton"));
    ExpectUnlockedUpTo(9);
    Run("expect pref.UNLOCK_LEVEL 9\nexpect state.UnlockedLevel 9\nexpect state.currentLevel 9\n"
        "expect active " + At("LevelMenu/UnlockAllLevelsButton") + " false");
    // Starting again shows that the unlock comes from the saved profile and not just from the
    // running session.
    Restart();
    Open(3);
    ExpectUnlockedUpTo(9);
    Run("expect active " + At("LevelMenu/UnlockAllLevelsButton") + " false");
}

TEST_F(LevelMenu, TheUnlockAllOfferOpensEveryLevelWhenTheMenuIsShown) {
    Preset({{"UNLOCK_ALL", 1}, {"UNLOCK_LEVEL", 2}});
    StartGame();
    // Checked before the menu opens: starting the game leaves the saved level at 2, and showing
    // the menu raises it to 9.
    Run("expect pref.UNLOCK_LEVEL 2");
    Open(3);
    ExpectUnlockedUpTo(9);
    Run("expect pref.UNLOCK_LEVEL 9\nexpect active " + At("LevelMenu/UnlockAllLevelsButton") + " false");
}

TEST_F(LevelMenu, PlayingALevelPicksItAndGoesThroughLoadingToTheGameplayScene) {
    Preset({{"UNLOCK_LEVEL", 5}});
    StartGame();
    Open(3);
    Run("press " + Level(2));
    // Both values are set by the press itself, before the gameplay scene is active.
    Run("expect state.currentLevel 2\nexpect state.currentScene 2");
    // Stops as soon as scene 2 is active; if 20 frames are not enough, the expectation below
    // fails.
    for (int i = 0; i < 20 && Engine().scenes().activeIndex() != 2; ++i) Frames(1);
    Run("expect scene 2\nexpect state.currentLevel 2");
}

TEST_F(LevelMenu, ALockedLevelCannotBePressed) {
    StartGame();
    Open(3);
    std::string why;
    // Level2 is the first locked button on a fresh profile. The reason is checked too, so that a
    // mistyped path cannot pass as a refusal.
    EXPECT_FALSE(TryRun("press " + Level(1), &why));
    EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
    Run("expect scene 1");
}
