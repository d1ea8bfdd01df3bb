// What the game adds to the fighter kit, seen in a fight: swords that take
// their saved stats as they are drawn, the holster swap and the weapon
// button, guards' health and pressure by difficulty, the duel's hidden lock-on marker, the
// camera lock carried over, the trail behind a sprinting fighter.
#include "content/fighters/GuardTemplates.h"
#include "engine/ui/Image.h"
#include "game/level/FighterCamera.h"
#include "game/level/FighterEquipmentDisplay.h"
#include "game/level/FighterMeleeWeapon.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "kit/ai/AttackTokens.h"
#include "kit/core/TrailEffect.h"
#include "kit/items/ItemManager.h"
#include "kit/lockon/LockOn.h"
#include "tests/support/FightFixture.h"

using namespace testsupport;
using G = GameContants;

// Adds lookups for the fighter's items and holstered swords to the fight fixture. They search the
// running scene by path or name and use what they find unchecked, so StartArena must come first.
class KitExtensions : public FightFixture {
protected:
    kit::ItemManager& Items() { return *Get<kit::ItemManager>(FighterPath()); }
    // Runs frames until the fighter holds a weapon of this attack id (at most two seconds).
    FighterMeleeWeapon* DrawnWith(int attackID) {
        for (int i = 0; i < 120; ++i) {
            // The cast gives null both for an empty hand and for another kind of weapon, and
            // either way the loop goes on waiting. If the time runs out the caller gets nullptr
            // and has to check for it.
            auto* w = dynamic_cast<FighterMeleeWeapon*>(Items().heldWeapon());
            if (w && w->attackID == attackID) return w;
            Frames(1);
        }
        return nullptr;
    }
    // Returns the first child of the holder's first live child, or nullptr if there is none.
    // Destroyed children can still be listed under the holder, so they are passed over.
    engine::GameObject* Holstered(const char* holder) {
        engine::GameObject* h = Find(FighterPath())->findDescendant(holder);
        for (auto& c : h->children())
            if (!c->isDestroyed()) return c->childOrNull(0);
        return nullptr;
    }
};

TEST_F(KitExtensions, DrawingASimpleSwordAppliesItsSavedStatsAtOnceAndAKatanaA12thOfASecondLater) {
    // Each stored pair is the defense rate and then the damage as a percentage of the weapon's
    // base. "70,60" gives defense 70 and damage 100 x 60 / 100 = 60; the katana's "60,80" gives 60
    // and 80.
    Preset({{"UNLOCK_SIMPLE_SWORD2", 1}, {"SIMPLE_SWORD_SELECTED", 2}, {"SIMPLE_SWORD_STATES_VALUES2", std::string("70,60")},
            {"UNLOCK_KATANA_SWORD1", 1}, {"KATANA_SWORD_SELECTED", 1}, {"KATANA_SWORD_STATES_VALUES1", std::string("60,80")}});
    StartArena({});
    Run("tap Weapon");
    FighterMeleeWeapon* drawn = DrawnWith(1);
    ASSERT_NE(drawn, nullptr);
    // Kept past the sheathe that removes it, to see the flag it leaves.
    auto sword = std::static_pointer_cast<FighterMeleeWeapon>(drawn->shared_from_this());
    EXPECT_TRUE(sword->isEquipedWeapon);
    EXPECT_EQ(sword->defenseRate, 70);
    EXPECT_EQ(sword->damage.damageValue, 60);  // Claymore, base 100, ratio 60
    engine::GameObject* models = sword->gameObject().child(0).findChild("Models");
    ASSERT_NE(models, nullptr);
    // Only the model at the selected sword's index, 2, may show.
    for (size_t i = 0; i < models->childCount(); ++i) EXPECT_EQ(models->child(i).activeSelf(), i == 2);

    Seconds(1);
    Run("tap Weapon");  // on to the katana
    FighterMeleeWeapon* katana = DrawnWith(4);
    ASSERT_NE(katana, nullptr);
    EXPECT_EQ(katana->damage.damageValue, 35) << "not yet: the katana's stats come 0.12 s later";
    // The two waits stand on either side of the 0.12 s delay: 0.1 s after the draw is seen the
    // damage is still 35, and at 0.15 s it has become 80.
    Seconds(0.1f);
    EXPECT_EQ(katana->damage.damageValue, 35);
    Seconds(0.05f);
    EXPECT_EQ(katana->damage.damageValue, 80);  // base 100, ratio 80
    EXPECT_EQ(katana->defenseRate, 60);
    EXPECT_FALSE(sword->isEquipedWeapon) << "sheathing cleared it";
}

TEST_F(KitExtensions, TheHolsteredSwordsAndTheWeaponButtonFollowTheSlotIdentifier) {
    StartArena({});
    auto& display = *Get<FighterEquipmentDisplay>("EquipmentPanel");
    engine::Image& button = *Get<engine::Image>("EquipmentPanel/WeaponBtn");
    struct Case {
        int identifier;
        bool swordShown, katanaShown;
        const char* sprite;
    };
    // The order matters, as each case starts from what the one before left. 2 hides the simple
    // sword, 3 swaps the two, 0 brings the katana back, and 7, which names neither sword, must act
    // like 0.
    for (const Case& c : {Case{2, false, true, "weapon_drawn"}, Case{3, true, false, "weapon_drawn"},
                          Case{0, true, true, "weapon_sheathed"}, Case{7, true, true, "weapon_sheathed"}}) {
        // Read before the identifier is set, so the check at 0.3 s compares with the previous
        // case's result. The further 0.1 s then passes the 0.35 s mark.
        const bool swordBefore = Holstered("SimpleSwordHolder")->activeSelf();
        const bool katanaBefore = Holstered("KatanaHolder")->activeSelf();
        display.ItemIdentifier(c.identifier);
        Seconds(0.3f);
        EXPECT_EQ(Holstered("SimpleSwordHolder")->activeSelf(), swordBefore) << "nothing changes before 0.35 s";
        EXPECT_EQ(Holstered("KatanaHolder")->activeSelf(), katanaBefore);
        Seconds(0.1f);
        EXPECT_EQ(Holstered("SimpleSwordHolder")->activeSelf(), c.swordShown) << "identifier " << c.identifier;
        EXPECT_EQ(Holstered("KatanaHolder")->activeSelf(), c.katanaShown) << "identifier " << c.identifier;
        EXPECT_EQ(button.sprite, c.sprite) << "identifier " << c.identifier;
    }
    // A cleared identifier swaps nothing.
    display.ItemIdentifier(2);
    // Long enough for identifier 2 to take effect and hide the simple sword. Clearing must then
    // leave it hidden even after 0.5 s, whereas identifier 0 would have shown it again.
    Seconds(0.4f);
    display.ClearItemIdentifier();
    Seconds(0.5f);
    EXPECT_FALSE(Holstered("SimpleSwordHolder")->activeSelf());
}

// Goes through the weapon button instead of setting identifiers by hand. Three taps make the full
// round: simple sword, katana, empty hands.
TEST_F(KitExtensions, DrawingAndSheathingShowTheSwordInTheHandOrOnTheBackNeverBoth) {
    StartArena({});
    Run("tap Weapon\nwait 1.2");
    ASSERT_NE(Items().heldWeapon(), nullptr);
    EXPECT_FALSE(Holstered("SimpleSwordHolder")->activeSelf());
    EXPECT_TRUE(Holstered("KatanaHolder")->activeSelf());
    Run("tap Weapon\nwait 2");  // the sword goes back, the katana comes out
    EXPECT_EQ(Items().equippedIdentifier(), 3);
    EXPECT_TRUE(Holstered("SimpleSwordHolder")->activeSelf());
    EXPECT_FALSE(Holstered("KatanaHolder")->activeSelf());
    Run("tap Weapon\nwait 1.2");
    EXPECT_EQ(Items().heldWeapon(), nullptr);
    EXPECT_TRUE(Holstered("SimpleSwordHolder")->activeSelf());
    EXPECT_TRUE(Holstered("KatanaHolder")->activeSelf());
}

// Health follows the game's multipliers in story levels only; Medium and Hard
// press harder than Easy in more than health: quicker turns, more blocks and
// more guards at the fighter at once (its attack tokens), in duels too.
TEST_F(KitExtensions, AGuardsHealthCadenceAndTheFightersTokensFollowTheDifficulty) {
    struct Case {
        G::GamePlayMode mode;
        bool duel;
        float health;
    };
    struct Pressure {
        float minCooldown, maxCooldown, blockChance;
        int tokens;
    };
    std::vector<Pressure> story;
    // The duel has to come last and on Hard, because its cooldown is compared with the latest
    // story entry, which is then Hard's. Its health of 100 against 400 shows that the multiplier
    // is left out in duels.
    for (Case c : {Case{G::GamePlayMode::Easy, false, 100}, Case{G::GamePlayMode::Medium, false, 200},
                   Case{G::GamePlayMode::Hard, false, 400}, Case{G::GamePlayMode::Hard, true, 100}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.duel ? " duel" : ""));
        Plan plan;
        plan.guards.push_back({});
        plan.guards.back().position = {0, 0, 20};
        // The mode must be in place before the guard starts, since that is when it takes its
        // health and sets the fighter's tokens.
        plan.beforeStart = [c] {
            session().currentGPMOde = c.mode;
            session().isDungeonModeActivated = c.duel;
        };
        StartArena(plan);
        const kit::AIController& guard = *Guards()[0];
        EXPECT_FLOAT_EQ(guard.maxHealth, c.health);
        EXPECT_FLOAT_EQ(guard.currentHealth, c.health);
        // The tokens sit on the fighter, not on the guard: they limit how many guards may attack
        // that one target at once.
        auto* tokens = Find(FighterPath())->getComponent<kit::AttackTokens>();
        ASSERT_NE(tokens, nullptr) << "the guard set the fighter's tokens as it started";
        const Pressure p{guard.minAttackCooldown, guard.maxAttackCooldown, guard.blockChance, tokens->maxAttackers};
        if (c.duel) {
            EXPECT_FLOAT_EQ(p.maxCooldown, story.back().maxCooldown) << "a duel keeps the difficulty's cadence";
            // Keeps the duel out of the list, so that index 0 is Easy, 1 is Medium and 2 is Hard
            // in the checks below.
            continue;
        }
        story.push_back(p);
    }
    const content::GuardStats& guard = content::StatsOf(content::GuardKind::Guard);
    EXPECT_FLOAT_EQ(story[0].minCooldown, guard.minCooldown) << "Easy plays the template";
    EXPECT_FLOAT_EQ(story[0].maxCooldown, guard.maxCooldown);
    EXPECT_FLOAT_EQ(story[0].blockChance, guard.blockChance);
    EXPECT_EQ(story[0].tokens, 2);
    // Each difficulty is compared with the one below it. Medium and Hard may share a token count,
    // but both must be above Easy's 2, so at least 3.
    for (size_t i = 1; i < story.size(); ++i) {
        SCOPED_TRACE(i == 1 ? "Medium" : "Hard");
        EXPECT_LT(story[i].maxCooldown, story[i - 1].maxCooldown) << "turns come sooner";
        EXPECT_LT(story[i].minCooldown, story[i - 1].minCooldown);
        EXPECT_GT(story[i].blockChance, story[i - 1].blockChance);
        EXPECT_GE(story[i].tokens, story[i - 1].tokens);
        EXPECT_GT(story[i].tokens, story[0].tokens) << "more guards at once than on Easy";
    }
}

// Locking on works the same in both modes; only the image differs. In a duel the marker object is
// active while its image is disabled, so both are checked.
TEST_F(KitExtensions, TheLockOnMarkerIsNamedForTheHudAndItsImageStartsOffInADuel) {
    for (bool duel : {false, true}) {
        Plan plan;
        plan.guards.push_back({});
        plan.guards.back().position = {0, 0, 6};
        plan.beforeStart = [duel] { session().isDungeonModeActivated = duel; };
        StartArena(plan);
        Run("tap LockOn\nframes 2");
        EXPECT_EQ(Query("kit." + FighterPath() + ".locked"), "Guard(Clone)");
        engine::GameObject* marker = Find("AimCanvas/lockOnSprite(Clone)");
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->activeInHierarchy());
        EXPECT_EQ(marker->getComponent<engine::Image>()->enabled(), !duel);
        // The second tap releases the lock. The marker is switched off and not destroyed, so the
        // pointer found earlier can still be read.
        Run("tap LockOn\nframes 2");
        EXPECT_EQ(Query("kit." + FighterPath() + ".locked"), "none");
        EXPECT_FALSE(marker->activeInHierarchy());
    }
}

// The flag is set before the arena starts, yet the camera reports unlocked until its follow is
// activated. The first query shows that the later call is what applies the choice.
TEST_F(KitExtensions, TheCameraTakesTheLockChosenEarlierWhenItsFollowStarts) {
    Plan plan;
    plan.beforeStart = [] { session().isGPCameraFixed = true; };
    StartArena(plan);
    EXPECT_EQ(Query("kit.MainCamera.cameraLocked"), "false");
    Run("call FighterCamera.SmoothFollowActivated");
    EXPECT_EQ(Query("kit.MainCamera.cameraLocked"), "true");
}

TEST_F(KitExtensions, TheTrailShowsExactlyWhileTheFighterSprints) {
    StartArena({});
    const std::string f = "kit." + FighterPath() + ".";
    // Moving without the sprint key comes first, to show that movement alone leaves no trail.
    Run("move 0 1\nwait 0.5");
    EXPECT_EQ(Query(f + "trail"), "false");
    Run("hold LeftShift\nwait 0.5");
    EXPECT_EQ(Query(f + "sprinting"), "true");
    EXPECT_EQ(Query(f + "trail"), "true");
    Run("release LeftShift\nwait 0.2");
    EXPECT_EQ(Query(f + "sprinting"), "false");
    EXPECT_EQ(Query(f + "trail"), "false");
    // Out of stamina the sprint ends, and the trail with it.
    Run("hold LeftShift\nwait 0.3");
    // The trail has to be on at this point, or its absence after the stamina runs out would prove
    // nothing.
    ASSERT_EQ(Query(f + "trail"), "true");
    // LeftShift is still held, so it is the nearly empty stamina that ends the sprint here and not
    // a released key.
    Fighter().currentStamina = 0.5f;
    Run("wait 0.2");
    EXPECT_EQ(Query(f + "sprinting"), "false");
    EXPECT_EQ(Query(f + "trail"), "false");
}

TEST_F(KitExtensions, WhileADialogHoldsTheGameNeitherTheFighterNorTheGuardsAct) {
    Plan plan;
    plan.guards.push_back({});
    plan.guards.back().position = {0, 0, 4};
    StartArena(plan);
    // Set once the arena is running, with a guard only 4 units away, so that both sides would have
    // something to do if the pause did not hold them.
    session().currentGameState = static_cast<int>(G::GameStates::Pause);
    Run("move 0 1\ntap Weapon\nwait 2");
    EXPECT_NEAR(Fighter().position().z, 0, 0.01f);
    EXPECT_EQ(Query("kit." + FighterPath() + ".drawn"), "0");
    EXPECT_NEAR(Guards()[0]->position().z, 4, 0.01f);
    EXPECT_FLOAT_EQ(Fighter().currentHealth, Fighter().maxHealth);

    session().currentGameState = static_cast<int>(G::GameStates::GamePlay);
    // No new move is sent: the stick is still held from before the pause, so the fighter walking
    // past 1 shows that the held input takes effect once play resumes.
    Run("wait 1");
    EXPECT_GT(Fighter().position().z, 1);
}
