// Rigid bodies: falling and resting, forces in the body's own frame, teleports,
// hiding and showing, kinematic bodies, determinism.
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physicstest;

TEST_F(PhysicsTest, ABoxFallsOntoTheFloorAndComesToRestOnIt) {
    Floor();
    RigidBody& box = DynamicBox("Box", {0, 5, 0});
    Seconds(3);
    EXPECT_NEAR(box.position().y, 0.5f, 0.05f);
    EXPECT_NEAR(box.gameObject().transform().worldPosition().y, 0.5f, 0.05f);
    EXPECT_LT(box.velocity().length(), 0.05f);
}
