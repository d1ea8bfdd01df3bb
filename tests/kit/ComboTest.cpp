// The weak-attack combo as the combat input plays it: a press starts the
// first swing; a press at any moment of a swing is kept (the last one of
// several) and runs the moment the swing may be left: the next swing at its
// "Chain", a block or a dodge once its blade is done ("HitClose"); the third
// swing ends the combo, so a press there starts the next one as it ends;
// each swing costs its stamina.
#include <gtest/gtest.h>

#include "KitFixture.h"

namespace {

using kittest::FramesOf;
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
    // One frame; the swing that began to play in it, if one did.
    std::string Step() {
        Frames(1);
        ++frame_;
        const std::string now = Input().currentSwing();
        const bool began = !now.empty() && (now != last_ || Input().swingsStarted() != started_);
        last_ = now;
        started_ = Input().swingsStarted();
        return began ? now : "";
    }
    // Each swing that begins while `frames` frames run, with the frame it began in.
    std::string SwingsOver(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i)
            if (std::string s = Step(); !s.empty()) seen += " " + s + "@" + std::to_string(frame_);
        return seen;
    }
    int frame_ = 0, started_ = 0;
    std::string last_;
};

}  // namespace

TEST_F(Combo, ATapEarlyInEachSwingIsKeptAndTheNextSwingStartsAtItsChainUpToTheThird) {
    const int chain = FramesOf(kittest::kChainSeconds);
    front->keyTap("RB");
    std::string swings = SwingsOver(2);  // the first swing has barely begun
    front->keyTap("RB");
    swings += SwingsOver(chain + 1);     // the second has barely begun
    front->keyTap("RB");
    swings += SwingsOver(chain + 1);     // and the third
    // A tap in the third swing starts the combo again as that swing ends.
    front->keyTap("RB");
    swings += SwingsOver(FramesOf(kittest::kSwingSeconds) + 4);
    // The chain's event falls in the frame after `chain` of them; the next swing starts in the one after.
    const std::string a1 = "@1", a2 = "@" + std::to_string(1 + chain + 1), a3 = "@" + std::to_string(1 + 2 * (chain + 1));
    EXPECT_EQ(swings.substr(0, swings.rfind(' ')), " Attack1" + a1 + " Attack2" + a2 + " Attack3" + a3)
        << "each swing follows one frame after the last one's chain";
    EXPECT_EQ(swings.substr(swings.rfind(' ') + 1, 7), "Attack1") << swings;
    EXPECT_EQ(Input().swingsStarted(), 4);
    EXPECT_FLOAT_EQ(Fighter().currentStamina, Fighter().maxStamina - 4 * 8) << "a weak swing costs 8";
}

TEST_F(Combo, OfSeveralTapsInASwingTheLastIsKeptAndABlockCutsTheSwingOnceItsBladeIsDone) {
    front->keyTap("RB");
    Frames(2);
    front->keyTap("RB");
    Frames(2);
    front->keyTap("LB");  // replaces the kept swing
    int blocking = -1;
    for (int f = 4; f < 60 && blocking < 0; ++f) {
        Frames(1);
        if (Input().isBlocking) blocking = f + 1;
    }
    EXPECT_EQ(blocking, FramesOf(kittest::kHitCloseSeconds) + 1) << "up the frame after the blade is done";
    EXPECT_FALSE(Input().isAttacking) << "the swing's recovery is cut short";
    EXPECT_EQ(Input().swingsStarted(), 1) << "the swing tapped before the block was not kept";
}

TEST_F(Combo, ADodgeTappedInASwingStepsAwayOnceItsBladeIsDone) {
    front->keyTap("RB");
    Frames(2);
    front->keyTap("Dodge");
    const engine::Vec3 from = Fighter().position();
    Frames(FramesOf(kittest::kHitCloseSeconds) - 3);
    EXPECT_TRUE(Input().isAttacking);
    EXPECT_FALSE(Input().IsDodging()) << "not while the blade cuts";
    Frames(3);
    EXPECT_TRUE(Input().IsDodging());
    EXPECT_FALSE(Input().isAttacking);
    Frames(FramesOf(Input().defence.dodgeSeconds) + 2);
    const engine::Vec3 moved = Fighter().position() - from;
    EXPECT_NEAR(moved.z, -Input().defence.dodgeDistance, 0.3f) << "backwards, the stick at rest";
    EXPECT_FALSE(Input().IsDodging());
    EXPECT_FLOAT_EQ(Fighter().currentStamina, Fighter().maxStamina - 8 - Input().defence.dodgeStaminaCost);
}

TEST_F(Combo, AStrongAttackEndsTheComboAndASwingNeedsItsStamina) {
    front->keyTap("RB");
    std::string swings = SwingsOver(3);
    front->keyTap("RT");
    swings += SwingsOver(120);
    EXPECT_EQ(swings.substr(0, 10), " Attack1@1") << swings;
    EXPECT_NE(swings.find(" StrongAttack@" + std::to_string(1 + FramesOf(kittest::kChainSeconds) + 1)),
              std::string::npos)
        << "at the first swing's chain: " << swings;
    EXPECT_EQ(Input().swingsStarted(), 2);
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
