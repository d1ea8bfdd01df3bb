// Physics: one step of a busy yard (100 bodies that never sleep, 20 trigger
// zones they cross), and characters moving through the castle.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/store/MemoryStore.h"
#include "tests/support/SyntheticCastle.h"

namespace {

using engine::Vec3;

// Builds the scene under a root named World and returns once a frame of zero length has run, so
// callers get a finished world and start their own FrontEnd on it.
std::unique_ptr<engine::Engine> EngineWith(std::function<void(engine::GameObject&)> build) {
    auto eng = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>(),
                                                std::make_unique<engine::LoggingLinkOpener>());
    eng->log().setEchoToStderr(false);
    eng->scenes().registerBuilder(1, "Bench", [build](engine::Scene& s) { build(s.createRoot("World")); });
    eng->scenes().loadScene(1);
    engine::FrontEnd(*eng).runFrame(0);
    return eng;
}

// Without friction and with full bounce, a body that hits one of these keeps its speed. A trigger
// gets the same settings.
void Solid(engine::GameObject& world, const Vec3& at, const Vec3& size, bool trigger = false) {
    engine::GameObject& o = world.createChild("Block");
    o.transform().setLocalPosition(at);
    auto& c = o.addComponent<engine::Collider>(engine::BoxShape{size}, trigger);
    c.friction = 0;
    c.restitution = 1;
}

// 100 bodies bouncing in a closed 30 x 10 x 30 m hall without gravity, so
// every one of them is awake in every step, through 20 trigger zones.
void PhysicsStep100Bodies20Triggers(benchmark::State& state) {
    auto eng = EngineWith([](engine::GameObject& world) {
        // The six slabs are 1 m thick and centred half a metre outside the hall, so their inner
        // faces lie at y = 0 and 10 and at 15 m on each side.
        Solid(world, {0, -0.5f, 0}, {32, 1, 32});
        Solid(world, {0, 10.5f, 0}, {32, 1, 32});
        Solid(world, {-15.5f, 5, 0}, {1, 10, 32});
        Solid(world, {15.5f, 5, 0}, {1, 10, 32});
        Solid(world, {0, 5, -15.5f}, {32, 10, 1});
        Solid(world, {0, 5, 15.5f}, {32, 10, 1});
        // Five columns by four rows, 5 m apart; i / 5 is a whole-number division. Zone 7 lands at
        // (0, 3, -2.5).
        for (int i = 0; i < 20; ++i) Solid(world, {-10.0f + (i % 5) * 5, 3, -7.5f + (i / 5) * 5}, {2, 2, 2}, true);
        for (int i = 0; i < 100; ++i) {
            engine::GameObject& o = world.createChild("Body" + std::to_string(i));
            // Ten columns, five heights and two banks 14 m apart in z, with i % 7 staggering the
            // rows. Body 57 starts at (6.6, 1, 2).
            o.transform().setLocalPosition({-13.0f + (i % 10) * 2.8f, 1.0f + (i / 10) % 5 * 1.8f, -13.0f + (i / 50) * 14 + (i % 7)});
            // Odd bodies are boxes and even ones spheres. Both are wrapped in ColliderShape
            // because the two branches need a common type.
            auto shape = i % 2 ? engine::ColliderShape{engine::BoxShape{{0.6f, 0.6f, 0.6f}}}
                               : engine::ColliderShape{engine::SphereShape{0.35f}};
            auto& c = o.addComponent<engine::Collider>(shape);
            // Bounce, friction, gravity and damping belong together: a change that drains speed
            // could let bodies fall asleep, and the step would then measure less work.
            c.restitution = 1;
            c.friction = 0;
            auto& b = o.addComponent<engine::RigidBody>();
            b.useGravity = false;
            b.linearDamping = 0;
            b.angularDamping = 0;
            float a = i * 2.39996f;  // the golden angle: directions spread evenly
            // The horizontal speed is 6 m/s for every body, while the vertical part varies between
            // -2 and 2; body 0 sets off at (6, 0, 0).
            b.setVelocity({6 * std::cos(a), 2 * std::sin(a * 0.5f), 6 * std::sin(a)});
        }
    });
    engine::FrontEnd front(*eng);
    for (int i = 0; i < 100; ++i) front.runFrame(0.02f);  // settled into the steady state
    for (auto _ : state) front.runFrame(0.02f);          // exactly one physics step a frame
    // Read once after the timed loop, so the touching pairs are a snapshot of the end and not an
    // average.
    auto stats = eng->physics().stats();
    state.counters["bodies"] = stats.bodies;
    state.counters["triggers"] = stats.triggers;
    state.counters["touching"] = stats.touchingPairs;
}
BENCHMARK(PhysicsStep100Bodies20Triggers)->Unit(benchmark::kMicrosecond);

// Characters walking in circles through the castle's courtyard, one move each a step.
class Circler : public engine::Component {
    BK_COMPONENT(Circler)
public:
    // The heading in radians and the vertical speed in m/s, both carried from step to step.
    float phase = 0, fall = 0;
    void onPhysicsStep() override {
        float dt = engine::time().fixedDeltaTime();
        // Turning at 0.5 rad/s while walking at 4 m/s makes a circle of 8 m radius on open ground,
        // one lap in about 12.6 s.
        phase += dt * 0.5f;
        fall -= 9.81f * dt;
        // Needs a CharacterMover on the same object; CharacterMoves adds one to each guard before
        // the Circler.
        auto* mover = gameObject().getComponent<engine::CharacterMover>();
        // The y that comes back replaces fall, so gravity adds to what the move left over and not
        // to an ever-growing sum.
        fall = mover->moveAndSlide({4 * std::cos(phase), fall, 4 * std::sin(phase)}).y;
    }
};

void CharacterMoves(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    auto eng = EngineWith([count](engine::GameObject& world) {
        testsupport::SyntheticCastle::Build(world);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& g = world.createChild("Guard" + std::to_string(i));
            // Rows of eight, 9 m apart in x and 6 m in z: guard 10 starts at (-21.5, 0.05, -42).
            g.transform().setLocalPosition({-44.0f + (i % 8) * 9.0f + 4.5f, 0.05f, -48.0f + (i / 8) * 6.0f});
            g.addComponent<engine::CharacterMover>();
            g.addComponent<Circler>().phase = i * 0.7f;
        }
    });
    engine::FrontEnd front(*eng);
    // One second of game time goes by untimed, so the drop from the starting height is not
    // measured.
    for (int i = 0; i < 50; ++i) front.runFrame(0.02f);
    for (auto _ : state) front.runFrame(0.02f);
    state.counters["characters"] = count;
}
BENCHMARK(CharacterMoves)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
