// Trigger and collision events: once per touch, on both sides, never to or
// about a destroyed object, exits when a side leaves, layers respected.
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

// Destroys a chosen object the first time its own object enters a trigger.
class DestroyOnTrigger : public engine::Component {
    BK_COMPONENT(DestroyOnTrigger)
public:
    engine::Ref<GameObject> victim;
    void onTriggerEnter(GameObject&) override {
        if (auto v = victim.lock()) engine::destroy(*v);
    }
};

RigidBody& Ball(PhysicsTest&, GameObject& world, const std::string& name, const Vec3& at) {
    GameObject& o = world.createChild(name);
    o.transform().setLocalPosition(at);
    o.addComponent<Collider>(SphereShape{0.25f});
    o.addComponent<ContactLog>();
    return o.addComponent<RigidBody>();
}

}  // namespace

TEST_F(PhysicsTest, ABallFallingThroughATriggerEntersAndLeavesItOnceAndBothSidesHearIt) {
    Floor();
    GameObject& zone = Trigger("Zone", {0, 2.5f, 0}, {2, 1, 2});
    auto& zoneLog = zone.addComponent<ContactLog>();
    RigidBody& ball = Ball(*this, World(), "Ball", {0, 5, 0});
    Seconds(3);
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"trigger-enter:Ball", "trigger-exit:Ball"}));
    auto& ballLog = *ball.gameObject().getComponent<ContactLog>();
    EXPECT_EQ(ballLog.count("trigger-enter:Zone"), 1);
    EXPECT_EQ(ballLog.count("trigger-exit:Zone"), 1);
    // It landed once and rests: one collision with the floor, not one per step.
    EXPECT_EQ(ballLog.count("collision-enter:Floor"), 1);
    EXPECT_EQ(ballLog.count("collision-exit:Floor"), 0);
}

TEST_F(PhysicsTest, ABodyRestingInsideATriggerEntersItOnlyOnce) {
    Floor();
    GameObject& zone = Trigger("Zone", {0, 0.5f, 0}, {4, 1, 4});
    auto& log = zone.addComponent<ContactLog>();
    DynamicBox("Crate", {0, 0.6f, 0});
    Seconds(4);
    EXPECT_EQ(log.events, std::vector<std::string>{"trigger-enter:Crate"});
}

TEST_F(PhysicsTest, NoEventGoesToOrIsAboutAnObjectDestroyedByAnEarlierCallbackOfTheSameDelivery) {
    GameObject& zone = Trigger("Zone", {0, 2, 0}, {4, 1, 1});
    auto& zoneLog = zone.addComponent<ContactLog>();
    // Two balls start inside the zone, so both touches begin in the first
    // step's delivery; the first to be told destroys the other.
    RigidBody& a = Ball(*this, World(), "A", {-1, 2, 0});
    RigidBody& b = Ball(*this, World(), "B", {1, 2, 0});
    a.useGravity = b.useGravity = false;
    auto& killer = a.gameObject().addComponent<DestroyOnTrigger>();
    killer.victim = b.gameObject().ref();
    auto bLog = engine::refOf(*b.gameObject().getComponent<ContactLog>());
    Seconds(1.5f);
    EXPECT_EQ(zoneLog.count("trigger-enter:A"), 1);
    EXPECT_EQ(zoneLog.count("trigger-enter:B"), 0);
    EXPECT_TRUE(bLog.expired());  // gone, and it never heard of the zone before going
    EXPECT_EQ(zoneLog.count("trigger-exit:B"), 0);
}

TEST_F(PhysicsTest, AnObjectDestroyedInsideATriggerLeavesNoExitAndAHiddenOneDoes) {
    Floor();
    GameObject& zone = Trigger("Zone", {0, 0.5f, 0}, {6, 1, 2});
    auto& log = zone.addComponent<ContactLog>();
    RigidBody& kept = DynamicBox("Kept", {-2, 0.5f, 0});
    RigidBody& gone = DynamicBox("Gone", {2, 0.5f, 0});
    Seconds(0.5f);
    ASSERT_EQ(log.count("trigger-enter:Kept"), 1);
    ASSERT_EQ(log.count("trigger-enter:Gone"), 1);

    engine::destroy(gone.gameObject());
    kept.gameObject().setActive(false);
    Seconds(0.5f);
    EXPECT_EQ(log.count("trigger-exit:Gone"), 0);
    EXPECT_EQ(log.count("trigger-exit:Kept"), 1);

    // Shown again it comes back where it was and enters again.
    kept.gameObject().setActive(true);
    Seconds(0.5f);
    EXPECT_EQ(log.count("trigger-enter:Kept"), 2);
}

TEST_F(PhysicsTest, ADisabledTriggerIsOutOfTheWorldUntilEnabledAgain) {
    Floor();
    GameObject& hitBox = Trigger("HitBox", {0, 0.5f, 0}, {1, 1, 1});
    auto& log = hitBox.addComponent<ContactLog>();
    hitBox.getComponent<Collider>()->setEnabled(false);
    DynamicBox("Guard", {0, 0.5f, 0});
    Seconds(0.5f);
    EXPECT_TRUE(log.events.empty());
    hitBox.getComponent<Collider>()->setEnabled(true);
    Seconds(0.2f);
    EXPECT_EQ(log.events, std::vector<std::string>{"trigger-enter:Guard"});
    hitBox.getComponent<Collider>()->setEnabled(false);
    Seconds(0.2f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"trigger-enter:Guard", "trigger-exit:Guard"}));
}

TEST_F(PhysicsTest, LayersThatDoNotMeetGiveNoEvents) {
    int ghosts = Physics().layers().define("Ghost");
    int walls = Physics().layers().define("Wall");
    Physics().layers().setCollides(ghosts, walls, false);
    GameObject& zone = Trigger("Zone", {0, 2, 0}, {4, 1, 4});
    zone.getComponent<Collider>()->layer = walls;
    auto& log = zone.addComponent<ContactLog>();
    RigidBody& ghost = Ball(*this, World(), "Ghost", {-1, 4, 0});
    ghost.gameObject().getComponent<Collider>()->layer = ghosts;
    Ball(*this, World(), "Solid", {1, 4, 0});
    Seconds(1.5f);
    EXPECT_EQ(log.count("trigger-enter:Solid"), 1);
    EXPECT_EQ(log.count("trigger-enter:Ghost"), 0);
}

TEST_F(PhysicsTest, ChangingTheLayerTableMidGameRefilesEverythingAtTheNextStep) {
    int crates = Physics().layers().define("Crate");
    Floor();
    GameObject& zone = Trigger("Zone", {0, 0.5f, 0}, {4, 1, 4});
    auto& log = zone.addComponent<ContactLog>();
    RigidBody& crate = DynamicBox("Crate", {0, 0.5f, 0});
    crate.gameObject().getComponent<Collider>()->layer = crates;
    Seconds(0.5f);
    ASSERT_EQ(log.events, std::vector<std::string>{"trigger-enter:Crate"});
    Physics().layers().setCollides(crates, 0, false);  // crates no longer meet the default layer: nor the floor
    Seconds(0.5f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"trigger-enter:Crate", "trigger-exit:Crate"}));
    EXPECT_LT(crate.position().y, -0.5f);  // it fell through the floor it no longer meets
}
