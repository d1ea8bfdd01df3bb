// The weak-attack combo as the combat input plays it: a press starts the
// first swing; a press once the swing's blade has cut (its "HitOpen") and
// before it ends queues the next, up to the third; a press before the blade
// cuts is not kept; each swing costs its stamina.
#include <gtest/gtest.h>

#include "KitFixture.h"

namespace {

using kittest::KitTest;

class Combo : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        Arena([](engine::Scene& s) { Swordsman(s, "Fighter"); });
        Frames(10);  // on the floor
        ASSERT_TRUE(Fighter().isGrounded());
        Fighter().staminaRecovery = 0;  // what the swings cost stays to be read
    }
    kit::ThirdPersonController& Fighter() { return *S().findRoot("Fighter")->getComponent<kit::ThirdPersonController>(); }
    kit::MeleeCombatInput& Input() { return *S().findRoot("Fighter")->getComponent<kit::MeleeCombatInput>(); }
    // Each swing that begins to play while `frames` frames run, in order.
    std::string SwingsOver(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const std::string& now = Input().currentSwing();
            if (!now.empty() && now != last_) seen += " " + now;
            last_ = now;
        }
        return seen;
    }
    std::string last_;
};

}  // namespace

TEST_F(Combo, EachPressOnceTheBladeHasCutQueuesTheNextSwingUpToTheThird) {
    std::string swings;
    for (int press = 0; press < 4; ++press) {
        front->keyTap("RB");
        // Past the blade's cut of the swing that plays (or the first one starting).
        swings += SwingsOver(static_cast<int>((kittest::kHitOpenSeconds + 0.1f) * 60));
    }
    swings += SwingsOver(120);
    EXPECT_EQ(swings, " Attack1 Attack2 Attack3") << "the fourth press, in the third swing, starts nothing";
    EXPECT_EQ(Input().swingsStarted(), 3);
    EXPECT_FALSE(Input().isAttacking);
    EXPECT_FLOAT_EQ(Fighter().currentStamina, Fighter().maxStamina - 3 * 8) << "a weak swing costs 8";
}

TEST_F(Combo, APressBeforeTheBladeCutsIsNotKept) {
    front->keyTap("RB");
    Seconds(0.1f);
    ASSERT_EQ(Input().currentSwing(), "Attack1");
    front->keyTap("RB");  // too early: the swing has not cut yet
    EXPECT_EQ(SwingsOver(90), " Attack1");
    EXPECT_EQ(Input().swingsStarted(), 1);
    // Once the swing is over, a press starts the combo again from its first swing.
    front->keyTap("RB");
    EXPECT_EQ(SwingsOver(10), " Attack1");
    EXPECT_EQ(Input().swingsStarted(), 2);
}

TEST_F(Combo, AStrongAttackEndsTheComboAndASwingNeedsItsStamina) {
    front->keyTap("RB");
    Seconds(0.3f);
    front->keyTap("RT");
    EXPECT_EQ(SwingsOver(120), " Attack1 StrongAttack");
    EXPECT_FLOAT_EQ(Fighter().currentStamina, Fighter().maxStamina - 8 - 20);

    Fighter().currentStamina = 7;  // less than a weak swing costs
    front->keyTap("RB");
    EXPECT_EQ(SwingsOver(30), "");
    EXPECT_FALSE(Input().isAttacking);
}

TEST_F(Combo, NoSwordInHandNoSwing) {
    S().findRoot("Fighter")->getComponent<kit::MeleeManager>()->SetRightWeapon(nullptr);
    front->keyTap("RB");
    EXPECT_EQ(SwingsOver(30), "");
    EXPECT_EQ(Input().swingsStarted(), 0);
}
