// The gameplay scene's set-up through the real menu and scene: the saved
// fighter is the one that plays, with the loadout its saved stats give it, in
// the castle, followed by the camera and the minimap; the other fighters and
// the set-up itself are gone; a saved choice that names no fighter plays
// fighter 0; the fighter's fall fails the level it plays.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "content/gameplay/GameplayScene.h"
#include "engine/core/Scene.h"
#include "game/state/PlaySession.h"
#include "engine/ui/Minimap.h"
#include "kit/camera/ThirdPersonCamera.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/combat/MeleeManager.h"

namespace {

class SceneSetUp : public testsupport::LevelFixture {
protected:
    engine::GameObject& Playing() {
        engine::GameObject* fighter = Hud().mPlayer.get();
        if (!fighter) throw std::runtime_error("the HUD was handed no fighter");
        return *fighter;
    }
    kit::ThirdPersonController& Body() { return *Playing().getComponent<kit::ThirdPersonController>(); }
};

}  // namespace

TEST_F(SceneSetUp, TheSavedFighterPlaysTheLevelWithItsSavedLoadoutAndTheOthersGo) {
    Preset({{"PLAYER_SELECTED", 0},
            {"PLAYER_STATES_VALUES0", std::string("100,80,70,60")},
            {"SHURIKEN_SELECTED", 2},
            {"SHURIKEN_STATES_VALUES2", std::string("50,70")}});
    StartWith(0);
    EnterLevel(0);
    Frames(1);
    engine::GameObject& fighter = Playing();
    EXPECT_EQ(fighter.name(), "Fighter0");
    EXPECT_EQ(fighter.parent(), nullptr) << "a root of the scene";
    EXPECT_TRUE(fighter.activeInHierarchy());
    EXPECT_EQ(Find("MyGameController"), nullptr) << "the set-up and the fighters not chosen are gone";
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Find("Fighter" + std::to_string(i)), nullptr) << i;

    // The numbers of the saved stats (base 500 health, 200 stamina, 20 damage, 30 defence).
    EXPECT_FLOAT_EQ(Body().maxHealth, 500);
    EXPECT_FLOAT_EQ(Body().maxStamina, 120);
    EXPECT_EQ(Body().meleeManager()->defaultDamage.damageValue, 16);
    EXPECT_EQ(Body().meleeManager()->defaultDefenseRate, 21);

    // On level 1's start point, in the castle, followed by the camera and the map.
    const engine::Vec3 at = fighter.transform().localPosition(), start = Find("PlayerPositions/Level1")->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, start.x);
    EXPECT_FLOAT_EQ(at.z, start.z);
    EXPECT_NEAR(at.y, start.y, 0.01f) << "standing on the ground there";
    EXPECT_TRUE(Find("Environments/Castle")->activeSelf());
    EXPECT_FALSE(Find("Environments/Dungeon")->activeSelf());
    EXPECT_EQ(Get<kit::ThirdPersonCamera>("MainCamera")->target.get(), &fighter);
    EXPECT_EQ(Get<engine::Minimap>("HUD/MiniMapPanel/MiniMap")->target.get(), &fighter);
    EXPECT_TRUE(Find("HUD/MiniMapPanel")->activeInHierarchy());
}

TEST_F(SceneSetUp, ASavedChoiceThatNamesNoFighterPlaysFighterZero) {
    struct Case {
        int saved;
        const char* plays;
        bool logged;
    };
    for (const Case& c : {Case{7, "Fighter7", false}, Case{11, "Fighter0", true}, Case{-1, "Fighter0", true}}) {
        SCOPED_TRACE(c.saved);
        Preset({{"PLAYER_SELECTED", c.saved}, {"UNLOCK_PLAYER7", 1}});
        StartWith(0);
        EnterLevel(0);
        EXPECT_EQ(Playing().name(), c.plays);
        EXPECT_EQ(Logged("profile: PLAYER_SELECTED holds " + std::to_string(c.saved) +
                         ", out of its range; reading 0 (the stored value is kept until it changes)"),
                  c.logged);
        EXPECT_EQ(Engine().store().getInt("PLAYER_SELECTED", 99), c.saved) << "the saved choice is not rewritten";
    }
}

// A profile that names a fighter and weapons never bought (fighter 1, sword 4
// on a fresh profile): the level and the duel are played with what the player
// owns, and the stored choice stays as it is.
TEST_F(SceneSetUp, ASavedChoiceOfSomethingNeverBoughtPlaysTheFirstItemInALevelAndADuel) {
    const std::vector<std::pair<std::string, PresetValue>> tampered = {
        {"PLAYER_SELECTED", 1}, {"SIMPLE_SWORD_SELECTED", 4}, {"KATANA_SWORD_SELECTED", 3},
        {"SHURIKEN_SELECTED", 2}, {"SHIELD_SELECTED", 1}, {"UNLOCK_KATANA_SWORD3", 1}};
    for (bool duel : {false, true}) {
        SCOPED_TRACE(duel ? "a duel" : "a level");
        Preset(tampered);
        StartWith(0);
        if (duel) Run("press Canvas/MenuRoot/MainMenu/PlayButton\nwait 1.2\npress Canvas/MenuRoot/ModeMenu/DungeonButton\nwait 20.5");
        else EnterLevel(0);
        WaitForScene(2);
        Frames(1);
        EXPECT_EQ(Playing().name(), "Fighter0");
        const std::string swords = Playing().findDescendant("SimpleSwordHolder")->child(0).name();
        EXPECT_EQ(swords, "Sword0") << "sword 4 was never bought";
        EXPECT_EQ(Playing().findDescendant("KatanaHolder")->child(0).name(), "Sword3") << "katana 3 was";
        for (const char* line :
             {"profile: PLAYER_SELECTED holds 1, an item not bought (UNLOCK_PLAYER1 is not set); reading 0 (the stored "
              "value is kept until it changes)",
              "profile: SIMPLE_SWORD_SELECTED holds 4, an item not bought (UNLOCK_SIMPLE_SWORD4 is not set); reading 0 "
              "(the stored value is kept until it changes)"})
            EXPECT_TRUE(Logged(line)) << line;
        EXPECT_EQ(Engine().store().getInt("PLAYER_SELECTED", 99), 1);
        EXPECT_EQ(Engine().store().getInt("SIMPLE_SWORD_SELECTED", 99), 4);
    }
    // The unlock-all offer owns everything: the choice plays as saved.
    Preset({{"UNLOCK_ALL", 1}});
    StartWith(0);
    EnterLevel(0);
    Frames(1);
    EXPECT_EQ(Playing().name(), "Fighter1");
}

TEST_F(SceneSetUp, TheFightersFallFailsTheLevel) {
    StartWith(0);
    EnterAndPlay(0);
    kit::Damage blow;
    blow.damageValue = 100000;
    blow.ignoreDefense = true;
    Body().TakeDamage(blow);
    EXPECT_TRUE(Body().isDead);
    WaitForDialog("failed");
    Run("expect level.result failed");
}

// The set-up hands every part its references itself, so it no longer has to
// come before the HUD's object: made last, the level is set up all the same.
TEST_F(SceneSetUp, TheSetUpWorksWhereverItsObjectStandsAmongTheRoots) {
    StartOnScene(
        2, "GamePlay",
        [](engine::Scene& s) {
            content::BuildGameplayScene(s);
            engine::GameObject& setUp = *s.findRoot("MyGameController");
            s.adoptRoot(s.releaseRoot(setUp));  // now the last root, after the HUD and the cut scene
        },
        [] { session().currentLevel = 0; });
    Frames(2);
    engine::GameObject& fighter = Playing();
    const engine::Vec3 at = fighter.transform().localPosition(), start = Find("PlayerPositions/Level1")->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, start.x);
    EXPECT_FLOAT_EQ(at.z, start.z);
    EXPECT_NE(Find("Level1CastleGate(Clone)"), nullptr) << "the level's content is made";
    Run("expect level.kills 0\nexpect text HUD/KillCounter 0/4");
    Wait(2.1f);
    Run("expect camera CutSceneController/CutSceneCamera");
}
