// The block: a blow that comes from within 80 degrees of where the blocker
// faces is taken on the block (the block's defence rate off it, its stamina
// spent); one from further round, or one the block has no stamina left for,
// gets through whole. A blow that ignores defence always does.
#include <gtest/gtest.h>

#include <cmath>

#include "KitFixture.h"
#include "kit/character/Character.h"
#include "kit/combat/MeleeFighter.h"

namespace {

using kittest::KitTest;

// A character that holds its block up, whatever happens.
class Blocker : public engine::Component, public kit::MeleeFighter {
    BK_COMPONENT(Blocker)
public:
    bool IsAttacking() const override { return false; }
    bool IsBlocking() const override { return true; }
    void ThrowShuriken() override {}
};

class Block : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        StartScene([](engine::Scene& s) {
            engine::GameObject& o = s.createRoot("Guard");  // faces +z
            o.addComponent<kit::Character>();
            auto& melee = o.addComponent<kit::MeleeManager>();
            melee.defaultDefenseRate = 50;
            melee.blockStaminaCost = 8;
            o.addComponent<Blocker>();
        });
        Frames(1);  // full health and stamina
    }
    kit::Character& Guard() { return *S().findRoot("Guard")->getComponent<kit::Character>(); }
    // A blow of 20 from `degrees` round from where the guard faces, 2 m away.
    kit::DamageResult BlowFrom(float degrees, bool ignoreDefense = false) {
        const float r = degrees * 3.14159265f / 180;
        kit::Damage blow;
        blow.damageValue = 20;
        blow.ignoreDefense = ignoreDefense;
        blow.senderPosition = {2 * std::sin(r), 0, 2 * std::cos(r)};
        return Guard().TakeDamage(blow);
    }
};

}  // namespace

TEST_F(Block, ABlowFromWithinEightyDegreesOfTheFacingIsTakenOnTheBlock) {
    struct Case {
        float degrees;
        bool blocked;
        int taken;
    };
    for (const Case& c : {Case{0, true, 10}, Case{45, true, 10}, Case{-79, true, 10}, Case{81, false, 20},
                          Case{135, false, 20}, Case{180, false, 20}}) {
        SCOPED_TRACE(c.degrees);
        const float stamina = Guard().currentStamina;
        const kit::DamageResult r = BlowFrom(c.degrees);
        EXPECT_EQ(r.blocked, c.blocked);
        EXPECT_EQ(r.taken, c.taken);
        EXPECT_FLOAT_EQ(Guard().currentStamina, stamina - (c.blocked ? 8 : 0)) << "a blow on the block costs its stamina";
        Guard().currentHealth = Guard().maxHealth;
    }
    EXPECT_EQ(Guard().blockedHits(), 3);
}

TEST_F(Block, ABlockWithoutTheStaminaItCostsGivesWayAndDefenceIgnoredGetsThrough) {
    Guard().currentStamina = 5;
    Guard().staminaRecovery = 0;
    kit::DamageResult r = BlowFrom(0);
    EXPECT_FALSE(r.blocked);
    EXPECT_EQ(r.taken, 20);
    EXPECT_FLOAT_EQ(Guard().currentStamina, 5) << "nothing spent on a block that gave way";

    Guard().currentStamina = Guard().maxStamina;
    r = BlowFrom(0, true);
    EXPECT_FALSE(r.blocked);
    EXPECT_EQ(r.taken, 20);
}

TEST_F(Block, TheBlowThatEmptiesHealthKillsOnceAndTheDeadTakeNoMore) {
    int deaths = 0;
    Guard().onDeadCode.push_back([&](engine::GameObject&) { ++deaths; });
    Guard().currentHealth = 15;
    kit::DamageResult r = BlowFrom(180);
    EXPECT_TRUE(r.killed);
    EXPECT_TRUE(Guard().isDead);
    EXPECT_EQ(Guard().currentHealth, 0);
    r = BlowFrom(180);
    EXPECT_EQ(r.taken, 0);
    EXPECT_FALSE(r.killed);
    EXPECT_EQ(deaths, 1);
}
