// A thrown blade: a small trigger on a body pushed at 300 m/s^2 crosses more
// than a guard's width between two steps, yet finds every guard on its way,
// the nearest first.
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

class Blade : public engine::Component {
    BK_COMPONENT(Blade)
public:
    bool stopAtFirst = false;
    std::vector<std::string> touched;
    void onPhysicsStep() override {
        gameObject().getComponent<RigidBody>()->addRelativeForce({0, 0, 300}, engine::ForceMode::Acceleration);
    }
    void onTriggerEnter(GameObject& other) override {
        if (other.tag() != "Enemy") return;
        touched.push_back(other.name());
        if (stopAtFirst) engine::destroy(gameObject());
    }
};

}  // namespace

class FastTriggerTest : public PhysicsTest {
protected:
    Blade& Throw() {
        GameObject& blade = World().createChild("Shuriken");
        blade.transform().setLocalPosition({0, 1, 0});
        blade.addComponent<Collider>(SphereShape{0.1f}, true);
        auto& body = blade.addComponent<RigidBody>();
        body.mass = 0.1f;
        body.useGravity = false;
        return blade.addComponent<Blade>();
    }
    void GuardAt(const std::string& name, float z) {
        engine::CharacterMover& g = Character(name, {0, 0, z});
        g.gameObject().setTag("Enemy");
        guardLogs.push_back(&g.gameObject().addComponent<ContactLog>());
    }
    std::vector<ContactLog*> guardLogs;
};

TEST_F(FastTriggerTest, ABladeFasterThanAGuardIsWideFindsEveryGuardInLineNearestFirst) {
    // At 25 m the blade flies about 2.5 m a step, three times a guard's width.
    GuardAt("Second", 26.0f);
    GuardAt("First", 25.0f);
    Blade& blade = Throw();
    Seconds(1);
    EXPECT_EQ(blade.touched, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(guardLogs[1]->count("trigger-enter:Shuriken"), 1);
}

TEST_F(FastTriggerTest, ABladeThatGoesAtItsFirstTouchIsNeverReportedToTheGuardsBehind) {
    GuardAt("Second", 26.0f);
    GuardAt("First", 25.0f);
    Blade& blade = Throw();
    blade.stopAtFirst = true;
    auto bladeRef = engine::refOf(blade);
    Seconds(1);
    EXPECT_TRUE(bladeRef.expired());
    EXPECT_EQ(guardLogs[0]->count("trigger-enter:Shuriken"), 0);
}

namespace {
// Swings the fighter's sword arm round by 60 degrees every physics step.
class Swing : public engine::Component {
    BK_COMPONENT(Swing)
public:
    float degrees = 0;
    void onPhysicsStep() override {
        degrees += 60;
        gameObject().transform().setLocalRotation(Quat::fromAxisAngle({0, 1, 0}, degrees));
    }
};
}  // namespace

class CarriedHitBoxTest : public FastTriggerTest {
protected:
    // A fighter with a 1.2 m hit box held out on an arm at shoulder height.
    ContactLog& Fighter(const Vec3& at, bool swinging) {
        engine::CharacterMover& fighter = Character("Fighter", at);
        GameObject& arm = fighter.gameObject().createChild("Arm");
        arm.transform().setLocalPosition({0, 1, 0});
        if (swinging) arm.addComponent<Swing>();
        GameObject& blade = arm.createChild("HitBox");
        blade.transform().setLocalPosition({0, 0, 0.9f});
        blade.addComponent<Collider>(BoxShape{{0.05f, 0.05f, 1.2f}}, true);
        return blade.addComponent<ContactLog>();
    }
};

TEST_F(CarriedHitBoxTest, ASwingFasterThanTheStepsFindsTheGuardItPassesBetweenTwoOfThem) {
    // The guard stands at 90 degrees; the blade is seen at 60 and at 120 and never overlaps it there.
    Character("Guard", {1.0f, 0, 0});
    ContactLog& hitBox = Fighter({0, 0, 0}, true);
    Seconds(0.2f);
    EXPECT_GE(hitBox.count("trigger-enter:Guard"), 1);
}

TEST_F(CarriedHitBoxTest, AFighterPutSomewhereElseDoesNotSweepItsHitBoxAcrossTheJump) {
    Character("Guard", {5, 0, 0.9f});
    ContactLog& hitBox = Fighter({0, 0, 0}, false);
    Seconds(0.1f);
    World().findChild("Fighter")->transform().setWorldPosition({10, 0, 0});  // to a start point
    Seconds(0.2f);
    EXPECT_EQ(hitBox.count("trigger-enter:Guard"), 0);
}
