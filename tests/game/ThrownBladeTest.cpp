// The shuriken: thrown by the fighter's combat input, flying as its blade
// flies, hitting the first guard it meets once it is released.
#include "game/level/DestoryWeapon.h"
#include "game/level/FighterCombatInput.h"
#include "kit/combat/MeleeAttackObject.h"
#include "tests/support/FightFixture.h"

using namespace testsupport;

// Puts motionless guards at chosen distances in front of the fighter, presses the throw button by
// script and checks the guards' health, the blade object in the scene and the combat input's blade
// count. The waits are cut close around the throw's timings: 1.25 s of cool-down, which also
// applies from the start of the arena, and 0.5 s from the press until the blade appears. Tests
// that are not about the early refusal therefore start through the helper that waits it out. The
// blade is looked up by name each time, since it disappears during a test.
class ThrownBlade : public FightFixture {
protected:
    // Guards that stand where they are put and notice nothing.
    static GuardPlan StillGuard(const std::string& name, float z, const std::string& tag = "Enemy") {
        GuardPlan g;
        g.name = name;
        g.position = {0.2f, 0, z};
        // The tag is captured by value because the function is stored in the plan and runs after
        // this helper has returned. With all ranges and speeds at zero, the guard stays at its
        // distance and a hit depends on the blade alone.
        g.tune = [tag](kit::AIController& ai) {
            ai.sightRange = ai.hearingRange = ai.sprintHearingRange = ai.fightHearingRange = 0;
            ai.walkSpeed = ai.runSpeed = 0;
            ai.gameObject().setTag(tag);
        };
        return g;
    }
    void Start(std::vector<GuardPlan> guards) {
        Plan plan;
        plan.guards = std::move(guards);
        StartArena(plan);
        Seconds(1.3f);  // past the throw's cool-down at the start
    }
    FighterCombatInput& Input() { return *Get<FighterCombatInput>(FighterPath()); }
    engine::GameObject* Blade() { return Engine().scenes().findWithName("Shuriken(Clone)"); }
    float Health(const std::string& guard) { return Get<kit::AIController>("Guards/" + guard)->currentHealth; }
    // A fresh profile's shuriken: the first one (base 30) at a damage ratio of 50.
    static constexpr float kShuriken = 15;
};

TEST_F(ThrownBlade, OnlyTheFirstGuardInLineIsHitAndTheBladeGoesAtOnce) {
    // Both guards stand on the same line, 2 apart, so a blade that survived its first hit would
    // reach the second one too.
    Start({StillGuard("Near", 8), StillGuard("Far", 10)});
    Run("tap TR\nwait 0.45");
    EXPECT_EQ(Blade(), nullptr) << "the blade comes 0.5 s after the throw";
    Run("wait 0.1");
    ASSERT_NE(Blade(), nullptr);
    Run("wait 1.5");
    EXPECT_FLOAT_EQ(Health("Near"), 100 - kShuriken);
    EXPECT_FLOAT_EQ(Health("Far"), 100);
    EXPECT_EQ(Blade(), nullptr);
}

TEST_F(ThrownBlade, WhatItTouchesBeforeItsReleaseOrThatIsNoEnemyItFliesThrough) {
    struct Case {
        GuardPlan first;
        const char* why;
    };
    // Each case builds a new arena with a second guard at 12. Its loss of 15 proves that the blade
    // flew on through the first guard, rather than missing or vanishing there.
    for (const Case& c : {Case{StillGuard("First", 2.5f), "touched in the first 0.2 s"},
                          Case{StillGuard("First", 7, "Untagged"), "not tagged Enemy"}}) {
        Start({c.first, StillGuard("Behind", 12)});
        Run("tap TR\nwait 2");
        EXPECT_FLOAT_EQ(Health("First"), 100) << c.why;
        EXPECT_FLOAT_EQ(Health("Behind"), 100 - kShuriken) << c.why;
    }
}

TEST_F(ThrownBlade, ABladeThatHitsNothingGoesTenSecondsAfterItWasMade) {
    Start({});
    Run("tap TR\nwait 0.55");
    ASSERT_NE(Blade(), nullptr);
    // The blade is made 0.5 s after the press, so it is due to go at about 10.5 s. The checks fall
    // at about 10.4 s and 10.6 s.
    Run("wait 9.85");
    EXPECT_NE(Blade(), nullptr);
    Run("wait 0.2");
    EXPECT_EQ(Blade(), nullptr);
}

TEST_F(ThrownBlade, TheDamageIsWhatTheShurikenHoldsWhenTheBladeHits) {
    Start({StillGuard("Target", 25)});
    Run("tap TR\nwait 0.6");
    ASSERT_NE(Blade(), nullptr);
    // Changes the shuriken the fighter carries, not the flying clone. The guard stands at 25 so
    // that the blade is still on its way, and 100 - 40 leaves 60.
    Find(FighterPath())->findDescendant("Shuriken")->getComponent<kit::MeleeAttackObject>()->damage.damageValue = 40;
    Run("wait 2");
    EXPECT_FLOAT_EQ(Health("Target"), 60);
}

TEST_F(ThrownBlade, TwoPressesWithinTheCoolDownThrowOnce) {
    Start({});
    // The second press comes about 0.3 s after the first and is refused; the third, about 1.5 s
    // after it, is past the 1.25 s.
    Run("tap TR\nwait 0.3\ntap TR\nwait 1");
    EXPECT_EQ(Input().blades(), 1);
    Run("wait 0.2\ntap TR\nwait 0.6");
    EXPECT_EQ(Input().blades(), 2) << "1.25 s after the first throw the next one goes";
}

TEST_F(ThrownBlade, NoThrowInTheFirstMomentsNorWithASwordDrawnNorWithoutStamina) {
    // Starts the arena directly, without the usual wait, so that the first press falls inside the
    // opening cool-down.
    StartArena({});
    Run("tap TR\nwait 1");
    EXPECT_EQ(Input().blades(), 0) << "refused in the first 1.25 s";

    // By the time of this throw about 2.5 s have passed, so the cool-down is over and only the
    // drawn sword can be the reason for the refusal.
    Run("wait 0.5\ntap Weapon\nwait 1\ntap TR\nwait 1");
    EXPECT_EQ(Query("kit." + FighterPath() + ".drawn"), "2");
    EXPECT_EQ(Input().blades(), 0) << "refused with the sword drawn";
    // The weapon button goes on to the katana, then puts it away: sheathed again, it throws.
    Run("tap Weapon\nwait 1.6\ntap Weapon\nwait 1.2");
    ASSERT_EQ(Query("kit." + FighterPath() + ".drawn"), "0");
    Run("tap TR\nwait 0.6");
    EXPECT_EQ(Input().blades(), 1);

    Run("wait 1.5");
    // Recovery is stopped first, otherwise stamina could climb back from zero before the press.
    // The wait above has already let the cool-down pass.
    Fighter().staminaRecovery = 0;
    Fighter().currentStamina = 0;
    const float counter = Input().shurikenTimeDelay;
    Run("tap TR\nwait 0.6");
    EXPECT_EQ(Input().blades(), 1) << "refused without stamina";
    EXPECT_GT(Input().shurikenTimeDelay, counter + 0.5f) << "the counter keeps running";
}

TEST_F(ThrownBlade, TheCounterStartsAgainAfterAHundredSecondsAndRefusesAThrowThen) {
    StartArena({});
    // One frame at 100.5 is enough to start the counter again from the bottom. The press then
    // meets a value below 1.25 and is refused, and 0.6 s later the counter is still under that
    // limit.
    Input().shurikenTimeDelay = 100.5f;
    Run("frames 1\ntap TR\nwait 0.6");
    EXPECT_EQ(Input().blades(), 0);
    EXPECT_LT(Input().shurikenTimeDelay, 1.25f);
}
