// The same scene and the same inputs give the same poses, bit for bit, run after run.
#include "tests/engine/physics/PhysicsFixture.h"

#include <cstring>

#include "engine/runtime/FrontEnd.h"

using namespace physicstest;

namespace {

class Pusher : public engine::Component {
    BK_COMPONENT(Pusher)
public:
    float fall = 0;
    void onPhysicsStep() override {
        auto* c = gameObject().getComponent<engine::CharacterMover>();
        fall -= 9.81f * engine::time().fixedDeltaTime();
        fall = c->moveAndSlide({3, fall, 1}).y;
    }
};

// A heap of crates dropped on a ramp, a character walking into them and a
// ball thrown across; the poses of everything after four seconds.
std::vector<float> RunOnce() {
    engine::Engine eng(std::make_unique<engine::MemoryStore>(), std::make_unique<engine::LoggingLinkOpener>());
    eng.log().setEchoToStderr(false);
    eng.scenes().registerBuilder(1, "Heap", [](engine::Scene& s) {
        GameObject& world = s.createRoot("World");
        GameObject& floor = world.createChild("Floor");
        floor.transform().setLocalPosition({0, -0.5f, 0});
        floor.addComponent<Collider>(BoxShape{{60, 1, 60}});
        GameObject& ramp = world.createChild("Ramp");
        ramp.transform().setLocalPose({4, 0, 0}, Quat::fromAxisAngle({0, 0, 1}, 15));
        ramp.addComponent<Collider>(BoxShape{{6, 0.4f, 6}});
        for (int i = 0; i < 24; ++i) {
            GameObject& crate = world.createChild("Crate" + std::to_string(i));
            crate.transform().setLocalPose({2.0f + (i % 4) * 0.7f, 2.0f + i * 0.8f, -1.0f + (i % 3) * 0.6f},
                                          Quat::fromAxisAngle({1, 1, 0}, i * 17.0f));
            crate.addComponent<Collider>(i % 2 ? engine::ColliderShape{BoxShape{{0.6f, 0.6f, 0.6f}}}
                                               : engine::ColliderShape{SphereShape{0.35f}});
            crate.addComponent<RigidBody>().mass = 1.0f + i;
        }
        GameObject& hero = world.createChild("Hero");
        hero.transform().setLocalPosition({-3, 0, 0});
        hero.addComponent<engine::CharacterMover>();
        hero.addComponent<Pusher>();
    });
    engine::FrontEnd front(eng);
    eng.scenes().loadScene(1);
    front.runFrame(0);
    for (int i = 0; i < 240; ++i) front.runFrame(1.0f / 60.0f);
    std::vector<float> poses;
    eng.scenes().active()->findRoot("World")->visit([&](GameObject& o) {
        Vec3 p = o.transform().worldPosition();
        Quat q = o.transform().worldRotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    });
    return poses;
}

}  // namespace

TEST_F(PhysicsTest, TheSameRunTwiceGivesTheSamePosesBitForBit) {
    eng.reset();  // the runs make engines of their own
    std::vector<float> first = RunOnce();
    std::vector<float> second = RunOnce();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // And something did happen: the crates moved from where they started.
    EXPECT_NE(first[7 * 3 + 1], 2.0f);
}
