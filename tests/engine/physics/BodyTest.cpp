// Rigid bodies: falling and resting, forces in the body's own frame, teleports,
// hiding and showing, kinematic bodies, determinism.
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physicstest;

TEST_F(PhysicsTest, ABoxFallsOntoTheFloorAndComesToRestOnIt) {
    Floor();
    RigidBody& box = DynamicBox("Box", {0, 5, 0});
    Seconds(3);
    // The position is the box's centre, so at rest it is half the box's height above the floor.
    EXPECT_NEAR(box.position().y, 0.5f, 0.05f);
    EXPECT_NEAR(box.gameObject().transform().worldPosition().y, 0.5f, 0.05f);
    EXPECT_LT(box.velocity().length(), 0.05f);
}

TEST_F(PhysicsTest, AKinematicBodyMovedByGameCodePushesDynamicBodiesAndIsNotMovedByThem) {
    Floor();
    GameObject& door = StaticBox("Door", {-2, 1, 0}, {0.5f, 2, 3});
    auto& doorBody = door.addComponent<RigidBody>();
    doorBody.type = RigidBody::Type::Kinematic;
    RigidBody& crate = DynamicBox("Crate", {0, 0.5f, 0}, 5);
    struct Slide : engine::Component {
        const char* className() const override { return "Slide"; }
        void onPhysicsStep() override {
            auto* b = gameObject().getComponent<RigidBody>();
            // The target is set anew in each step, 2 m/s times the step. Over 2 s that is 4 m,
            // from x = -2 to x = 2.
            b->movePosition(b->position() + Vec3{2 * engine::time().fixedDeltaTime(), 0, 0});
        }
    };
    door.addComponent<Slide>();
    Seconds(2);
    EXPECT_NEAR(doorBody.position().x, 2, 0.1f);
    // A kinematic body does not fall and gets no lift from the crate it shoves, so its height must
    // not change.
    EXPECT_NEAR(door.transform().worldPosition().y, 1, 1e-4f);
    // 0.25 is half the door's thickness, so the crate's centre has to be beyond the door's front
    // face.
    EXPECT_GT(crate.position().x, doorBody.position().x + 0.25f);  // shoved ahead of the door
}

TEST_F(PhysicsTest, AHiddenBodyLeavesTheWorldAndComesBackAtRestWhereItWas) {
    GameObject& shelf = StaticBox("Shelf", {0, 2, 0}, {2, 0.2f, 2});
    RigidBody& pot = DynamicBox("Pot", {0, 2.6f, 0}, 1, {0.4f, 0.4f, 0.4f});
    Seconds(1);
    // The shelf's top is at 2.1 and the pot is 0.4 high, so its centre rests at 2.3.
    ASSERT_NEAR(pot.position().y, 2.3f, 0.02f);

    shelf.setActive(false);  // the pot's support goes: it falls
    // A free fall of 0.3 s drops the pot about 0.44 m, to near 1.86, and it is still moving at
    // almost 3 m/s when it is hidden.
    Seconds(0.3f);
    EXPECT_LT(pot.position().y, 2.0f);

    pot.gameObject().setActive(false);
    Vec3 where = pot.gameObject().transform().worldPosition();
    Seconds(1);
    ExpectNear(pot.gameObject().transform().worldPosition(), where, 1e-5f);
    EXPECT_FALSE(Physics().raycast({where.x, 10, where.z}, {0, -1, 0}, 20));  // nothing there while hidden

    pot.gameObject().setActive(true);
    Frames(1);
    // One frame of gravity adds about 0.16 m/s. Had the speed from before hiding been kept, it
    // would be far above this limit.
    EXPECT_LT(pot.velocity().length(), 0.5f);  // starts again from rest
    EXPECT_TRUE(Physics().raycast({where.x, 10, where.z}, {0, -1, 0}, 20));
}
