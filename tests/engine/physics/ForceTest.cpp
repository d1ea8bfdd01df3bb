// Forces: one in the body's own frame given as an acceleration speeds bodies
// of any mass up alike, along the way each one faces.
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {
// A thrown blade's push: (0, 0, 300) in its own frame every physics step.
class Propeller : public engine::Component {
    BK_COMPONENT(Propeller)
public:
    void onPhysicsStep() override {
        gameObject().getComponent<RigidBody>()->addRelativeForce({0, 0, 300}, engine::ForceMode::Acceleration);
    }
};
}  // namespace

TEST_F(PhysicsTest, ALocalForceAppliedAsAnAccelerationSpeedsUpLightAndHeavyBodiesAlikeAlongTheirOwnForward) {
    struct Case {
        float mass;
        float yawDegrees;
    };
    const Case cases[] = {{0.05f, 0}, {1, 90}, {250, -135}};
    std::vector<RigidBody*> bodies;
    float x = 0;
    for (const Case& c : cases) {
        RigidBody& b = DynamicBox("Blade", {x += 5, 10, 0}, c.mass, {0.2f, 0.02f, 0.2f});
        b.useGravity = false;
        b.lockRotationX = b.lockRotationY = b.lockRotationZ = true;
        b.gameObject().transform().setLocalRotation(Quat::fromAxisAngle({0, 1, 0}, c.yawDegrees));
        b.gameObject().addComponent<Propeller>();
        bodies.push_back(&b);
    }
    Seconds(0.5f);
    float elapsed = 0.5f - 0.02f;  // the first frame's step runs before the push is added
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE("mass " + std::to_string(cases[i].mass));
        Vec3 forward = Quat::fromAxisAngle({0, 1, 0}, cases[i].yawDegrees).forward();
        Vec3 v = bodies[i]->velocity();
        EXPECT_NEAR(v.length(), 300 * elapsed, 300 * 0.021f);
        EXPECT_GT(engine::dot(v.normalized(), forward), 0.999f);
    }
    EXPECT_NEAR(bodies[0]->velocity().length(), bodies[2]->velocity().length(), 1e-3f);
}

TEST_F(PhysicsTest, ForceModesScaleByMassOrNotAsTheirNamesSay) {
    RigidBody& heavy = DynamicBox("Heavy", {0, 10, 0}, 4);
    heavy.useGravity = false;
    Frames(1);
    heavy.addForce({8, 0, 0}, engine::ForceMode::Impulse);         // 8 N s on 4 kg: +2 m/s
    heavy.addForce({0, 3, 0}, engine::ForceMode::VelocityChange);  // +3 m/s whatever the mass
    Frames(2);
    ExpectNear(heavy.velocity(), {2, 3, 0}, 1e-3f);
}
