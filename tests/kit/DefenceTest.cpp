// The fighter's defence as the kit rules it, on a bare engine: a blow that
// meets the block within its parry window (counted from the frame the block
// came up) is parried, a later one blocked, and an unblockable one only
// parried; a dodge takes every blow, from any side, for its first quarter of
// a second counted from the frame after it began; a held block lets stamina
// come back at a third of its pace.
#include <gtest/gtest.h>

#include <cmath>

#include "KitFixture.h"

namespace {

using kittest::FramesOf;
using kittest::KitTest;

class Defence : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        Arena([](engine::Scene& s) {
            Swordsman(s, "Fighter");
            Swordsman(s, "Guard", {0, 0, 1.5f}).getComponent<kit::ThirdPersonController>()->faction = kit::Faction::Guard;
        });
        Frames(10);
    }
    kit::ThirdPersonController& Fighter() { return *S().findRoot("Fighter")->getComponent<kit::ThirdPersonController>(); }
    kit::MeleeCombatInput& Input() { return *S().findRoot("Fighter")->getComponent<kit::MeleeCombatInput>(); }
    // A blow of 20 from the guard's hand, from `degrees` round from where the fighter faces.
    kit::DamageResult Blow(float degrees = 0, bool unblockable = false) {
        const float r = degrees * 3.14159265f / 180;
        kit::Damage blow;
        blow.damageValue = 20;
        blow.unblockable = unblockable;
        blow.sender = S().findRoot("Guard")->ref();
        blow.senderPosition = Fighter().position() + engine::Vec3{1.5f * std::sin(r), 0, 1.5f * std::cos(r)};
        const kit::DamageResult result = Fighter().TakeDamage(blow, false);  // no flinch to wait out
        Fighter().currentHealth = Fighter().maxHealth;
        return result;
    }
    // The fighter starts afresh (nothing up, nothing under way).
    void Rest() {
        front->keyUp("LB");
        Frames(40);
    }
};

}  // namespace

TEST_F(Defence, ABlowWithinNineFramesOfTheBlockComingUpIsParriedALaterOneBlocked) {
    EXPECT_NEAR(Input().defence.parryWindowSeconds * 60, 9, 1e-3);
    struct Case {
        int framesAfter;  // frames run after the one the block came up in
        bool unblockable;
        bool parried, blocked;
    };
    for (const Case c : {Case{1, false, true, false}, Case{9, false, true, false},
                         Case{10, false, false, true}, Case{9, true, true, false}, Case{10, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.framesAfter << " frames after, unblockable " << c.unblockable);
        Rest();
        front->keyDown("LB");
        Frames(1);
        ASSERT_TRUE(Input().isBlocking);
        Frames(c.framesAfter);
        const kit::DamageResult r = Blow(0, c.unblockable);
        EXPECT_EQ(r.parried, c.parried);
        EXPECT_EQ(r.blocked, c.blocked);
        EXPECT_EQ(r.taken, c.parried ? 0 : c.blocked ? 10 : 20);
    }
    // A parry faces the blow as a block does.
    Rest();
    front->keyDown("LB");
    Frames(2);
    EXPECT_FALSE(Blow(120).parried);
}

TEST_F(Defence, ADodgeTakesEveryBlowFromAnySideForItsFirstFifteenFramesAndCostsStamina) {
    Fighter().staminaRecoveryDelay = 1e9f;  // what the dodges cost stays to be read
    EXPECT_EQ(FramesOf(Input().defence.dodgeInvulnerableSeconds), 15);
    struct Case {
        int framesAfter;  // after the frame the dodge began in
        float degrees;
        bool dodged;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 180, true}, Case{15, 90, true},
                         Case{16, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.framesAfter << " frames after, from " << c.degrees << " degrees");
        Rest();
        const float stamina = Fighter().currentStamina;
        front->keyTap("Dodge");
        Frames(1);
        ASSERT_TRUE(Input().IsDodging());
        EXPECT_FLOAT_EQ(Fighter().currentStamina, stamina - Input().defence.dodgeStaminaCost);
        Frames(c.framesAfter);
        const kit::DamageResult r = Blow(c.degrees);
        EXPECT_EQ(r.dodged, c.dodged);
        EXPECT_EQ(r.taken, c.dodged ? 0 : 20);
    }
    EXPECT_EQ(Fighter().dodgedHits(), 3);
    // Without the stamina it costs, there is no dodge.
    Rest();
    Fighter().currentStamina = Input().defence.dodgeStaminaCost - 1;
    front->keyTap("Dodge");
    Frames(1);
    EXPECT_FALSE(Input().IsDodging());
}

TEST_F(Defence, StaminaComesBackWhileTheBlockIsHeldButAtAThirdOfItsPace) {
    Fighter().staminaRecovery = 30;
    Fighter().staminaRecoveryDelay = 0;
    Fighter().blockingStaminaRecovery = 1.0f / 3;
    auto recovered = [&](bool blocking) {
        Rest();
        if (blocking) front->keyDown("LB");
        Frames(1);
        Fighter().currentStamina = 10;
        Frames(60);
        return Fighter().currentStamina - 10;
    };
    const float idle = recovered(false), held = recovered(true);
    EXPECT_NEAR(idle, 30, 1);
    EXPECT_NEAR(held, 10, 0.5f);
}
