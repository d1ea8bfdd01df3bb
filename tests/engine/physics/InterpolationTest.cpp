// Poses between physics steps: at the dialogs' slow motion (time scale 0.01)
// a step comes every 120 frames, yet what the frame shows glides; game logic
// still reads the stepped pose; a teleport jumps instead of gliding.
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

// Records what onPhysicsStep and onUpdate see of the object's transform.
class PoseWatch : public engine::Component {
    BK_COMPONENT(PoseWatch)
public:
    std::vector<Vec3> seenInSteps, seenInUpdates;
    std::vector<Vec3> truthInSteps;
    void onPhysicsStep() override {
        seenInSteps.push_back(gameObject().transform().worldPosition());
        truthInSteps.push_back(gameObject().getComponent<RigidBody>()->position());
    }
    void onUpdate() override { seenInUpdates.push_back(gameObject().transform().worldPosition()); }
};

float LargestStep(const std::vector<Vec3>& path) {
    float largest = 0;
    for (size_t i = 1; i < path.size(); ++i) largest = std::max(largest, engine::distance(path[i], path[i - 1]));
    return largest;
}

}  // namespace

TEST_F(PhysicsTest, AtATimeScaleOfOneHundredthABodyGlidesFrameByFrameWhilePhysicsStepsRarely) {
    RigidBody& body = DynamicBox("Guard", {0, 5, 0});
    body.useGravity = false;
    auto& watch = body.gameObject().addComponent<PoseWatch>();
    Frames(1);
    body.setVelocity({10, 0, 0});
    eng->time().setTimeScale(0.01f);
    Frames(600);  // 10 real seconds: 0.1 game seconds, five physics steps

    EXPECT_GE(watch.seenInSteps.size(), 5u);
    EXPECT_LE(watch.seenInSteps.size(), 6u);
    // Each step moves the truth 10 m/s x 0.02 s = 0.2 m; a frame shows 1/120 of that.
    EXPECT_NEAR(LargestStep(watch.truthInSteps), 0.2f, 1e-3f);
    EXPECT_LT(LargestStep(watch.seenInUpdates), 0.2f / 120 * 1.5f);
    EXPECT_GT(watch.seenInUpdates.back().x - watch.seenInUpdates.front().x, 0.8f);
    // While the steps run the transform holds the physics pose.
    for (size_t i = 0; i < watch.seenInSteps.size(); ++i) ExpectNear(watch.seenInSteps[i], watch.truthInSteps[i], 1e-5f);
    // What the frame shows trails the truth by less than one step.
    float lag = body.position().x - body.gameObject().transform().worldPosition().x;
    EXPECT_GE(lag, -1e-4f);
    EXPECT_LE(lag, 0.2f + 1e-4f);
}

TEST_F(PhysicsTest, ACharacterGlidesAtSlowMotionToo) {
    Floor();
    engine::CharacterMover& hero = Character("Hero", {0, 0, 0});
    struct Runner : engine::Component {
        const char* className() const override { return "Runner"; }
        std::vector<Vec3> shown;
        void onPhysicsStep() override { gameObject().getComponent<engine::CharacterMover>()->moveAndSlide({5, -1, 0}); }
        void onUpdate() override { shown.push_back(gameObject().transform().worldPosition()); }
    };
    auto& runner = hero.gameObject().addComponent<Runner>();
    Frames(2);
    eng->time().setTimeScale(0.01f);
    Frames(1);
    runner.shown.clear();
    Frames(480);
    EXPECT_GT(hero.position().x, 0.3f);
    EXPECT_LT(LargestStep(runner.shown), 5 * 0.02f / 120 * 1.5f);
}

TEST_F(PhysicsTest, ATeleportJumpsAndStartsTheBlendingAfresh) {
    RigidBody& body = DynamicBox("Crate", {0, 5, 0});
    body.useGravity = false;
    auto& watch = body.gameObject().addComponent<PoseWatch>();
    Frames(1);
    body.setVelocity({10, 0, 0});
    eng->time().setTimeScale(0.01f);
    Frames(300);
    body.gameObject().transform().setWorldPosition({50, 5, 0});  // game code moves it to a start point
    watch.seenInUpdates.clear();
    Frames(300);
    // From the first frame on it is at the new place, never somewhere between.
    ASSERT_FALSE(watch.seenInUpdates.empty());
    EXPECT_GE(watch.seenInUpdates.front().x, 50.0f);
    EXPECT_LT(LargestStep(watch.seenInUpdates), 0.2f / 120 * 1.5f);
    EXPECT_GT(body.position().x, 50.0f);
    ExpectNear(body.velocity(), {10, 0, 0});  // a teleport keeps the motion
}
