// The kit's rules that stand alone: the damage formula, inputs of three
// names, the attack tokens.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/store/MemoryStore.h"
#include "kit/ai/AttackTokens.h"
#include "kit/combat/DamageRules.h"
#include "kit/input/GenericInput.h"

namespace {

// Checks three rules of the kit by their results. The damage sum is plain arithmetic and needs no
// engine, while the input and token tests run on this fixture, which starts an empty scene so that
// there is an active one to create objects in. Those two tests work in steps: change an input or
// an object, run a frame, then ask what the kit makes of it.
class KitEngineTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        StartScene([](engine::Scene&) {});
    }
    void Frame() { Frames(1); }
};

class Probe : public engine::Component {
    BK_COMPONENT(Probe)
};

}  // namespace

TEST(DamageRules, ABlowIsTheDefaultPlusTheWeaponAndABlockTakesItsRateOffUpToNinetyPercent) {
    struct Case {
        int defaultDamage, weapon;
        bool strong, blocked;
        int defaultRate, weaponRate, taken;
    };
    // A negative default counts as zero by itself, not within the sum: in the last case -5 and 10
    // give a blow of 10, not 5. Fractions are dropped, so 35 less 30% is 24.5 and takes 24.
    for (const Case& c : {
             Case{10, 25, false, false, 15, 50, 35},   // a fresh fighter's blow, not blocked
             Case{10, 25, false, true, 10, 20, 24},    // ...on a guard's block (30%)
             Case{6, 9, false, true, 15, 50, 5},       // a guard's blow on a fresh fighter's block (65%)
             Case{10, 25, true, false, 0, 0, 52},      // a strong attack: half as much again
             Case{20, 150, false, true, 40, 100, 17},  // the block is capped at 90%
             Case{-5, 10, false, true, -30, 0, 10},    // nothing below zero
         }) {
        const int blow = kit::BlowDamage(c.defaultDamage, c.weapon, c.strong);
        const int rate = kit::BlockDefenseRate(c.defaultRate, c.weaponRate);
        EXPECT_EQ(kit::DamageTaken(blow, c.blocked, rate), c.taken)
            << c.defaultDamage << "+" << c.weapon << (c.blocked ? " blocked" : "");
    }
}

TEST_F(KitEngineTest, AnInputCountsWhicheverOfItsNamesIsUsedAndAnAxisPressesOnceAsItCrosses) {
    kit::GenericInput strong{"Alpha1", "RT", "RT", kit::GenericInput::Axis};
    front->keyDown("RT");  // the on-screen button
    Frame();
    EXPECT_TRUE(strong.GetButtonDown());
    // The button and the axis share the name RT, so the button is let go first; the press below
    // can then come from the axis alone.
    front->keyUp("RT");
    Frame();
    EXPECT_FALSE(strong.GetButton());

    front->setAxis("RT", 0.9f);  // the controller's trigger
    Frame();
    EXPECT_TRUE(strong.GetButtonDown());
    EXPECT_TRUE(strong.GetButtonDown()) << "asked twice in a frame, the same answer";
    Frame();
    EXPECT_FALSE(strong.GetButtonDown());
    EXPECT_TRUE(strong.GetButton());
    // 0.2 already counts as released, though the axis has not gone back to zero.
    front->setAxis("RT", 0.2f);
    Frame();
    EXPECT_TRUE(strong.GetButtonUp());
}

TEST_F(KitEngineTest, AttackTokensGoToTheFirstTwoToAskAndComeBackWhenGivenOrGone) {
    engine::GameObject& target = eng->scenes().active()->createRoot("Fighter");
    std::vector<Probe*> guards;
    for (int i = 0; i < 3; ++i) guards.push_back(&eng->scenes().active()->createRoot("Guard" + std::to_string(i)).addComponent<Probe>());
    Frame();
    kit::AttackTokens& tokens = kit::AttackTokens::Of(target);
    EXPECT_TRUE(tokens.TryTake(*guards[0]));
    EXPECT_TRUE(tokens.TryTake(*guards[1]));
    EXPECT_FALSE(tokens.TryTake(*guards[2]));
    // Guards 0 and 1 hold both tokens here, so asking again must succeed although none is free.
    EXPECT_TRUE(tokens.TryTake(*guards[1])) << "one that holds one keeps it";
    tokens.GiveBack(*guards[0]);
    EXPECT_TRUE(tokens.TryTake(*guards[2]));
    // Guards 1 and 2 are the holders now, and guard 1 never gives its token back, so a count of 1
    // shows that its going freed it.
    engine::destroy(guards[1]->gameObject());
    Frame();
    EXPECT_EQ(tokens.held(), 1) << "a guard that is gone holds none";
    EXPECT_EQ(&kit::AttackTokens::Of(target), &tokens);
}
