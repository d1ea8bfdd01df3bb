// A blow through an attack object: only while its window is open, only a
// character of the other side, once per window however often the blade passes
// it; the blow is the holder's default damage plus the weapon's, and the
// holder's melee manager counts it.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/combat/HitBox.h"

namespace {

using kittest::KitTest;

class Blow : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        Arena([](engine::Scene& s) {
            engine::GameObject& fighter = Swordsman(s, "Fighter");
            fighter.getComponent<kit::MeleeManager>()->defaultDamage.damageValue = 10;
            engine::GameObject& blade = fighter.findChild("Sword")->createChild("Blade");
            blade.addComponent<engine::Collider>(engine::BoxShape{{0.1f, 0.1f, 1}}, true);
            blade.addComponent<kit::HitBox>();
            Swordsman(s, "Friend", {3, 0, 0});
            engine::GameObject& guard = Swordsman(s, "Guard", {0, 0, 1.5f});
            guard.getComponent<kit::ThirdPersonController>()->faction = kit::Faction::Guard;
        });
        Frames(2);
    }
    kit::MeleeWeapon& Sword() { return *S().findPath("Fighter/Sword")->getComponent<kit::MeleeWeapon>(); }
    kit::HitBox& Blade() { return *S().findPath("Fighter/Sword/Blade")->getComponent<kit::HitBox>(); }
    kit::Character& Who(const char* name) { return *S().findRoot(name)->getComponent<kit::Character>(); }
    void Touch(const char* name) { Sword().OnHit(Blade(), *S().findRoot(name)); }
};

}  // namespace

TEST_F(Blow, OnlyAnOpenWindowHurtsAndOnlyTheOtherSideOncePerWindow) {
    Touch("Guard");
    EXPECT_EQ(Who("Guard").hitsTaken(), 0) << "the window is shut";

    Sword().SetActiveDamage(true);
    Touch("Friend");
    Touch("Guard");
    Touch("Guard");
    EXPECT_EQ(Who("Friend").hitsTaken(), 0) << "the fighter's own side";
    EXPECT_EQ(Who("Guard").hitsTaken(), 1) << "once per window";
    EXPECT_EQ(Who("Guard").lastResult().taken, 30) << "the default 10 and the sword's 20";
    EXPECT_EQ(Who("Fighter").meleeManager()->blowsLanded(), 1);

    Sword().SetActiveDamage(false);
    Sword().SetActiveDamage(true);  // the next swing's window
    Touch("Guard");
    EXPECT_EQ(Who("Guard").hitsTaken(), 2);
}
