// Navigation: building the mesh of a castle-sized level and of a duel arena,
// and one crowd update of 16 agents crossing the castle.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/store/MemoryStore.h"
#include "tests/support/SyntheticCastle.h"

namespace {

using engine::Vec3;

// The engine owns the scene that root points into, so root is good only while eng lives. Moving a
// Level moves the pointer, not the engine, and leaves root valid.
struct Level {
    std::unique_ptr<engine::Engine> eng;
    engine::GameObject* root = nullptr;
};

// Registers build as the maker of scene 1 and gives it an empty root named World; the same object
// is then looked up by that name for the caller.
Level LevelOf(std::function<void(engine::GameObject&)> build) {
    Level l;
    l.eng = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>(),
                                             std::make_unique<engine::LoggingLinkOpener>());
    l.eng->log().setEchoToStderr(false);
    l.eng->scenes().registerBuilder(1, "Bench", [build](engine::Scene& s) { build(s.createRoot("World")); });
    l.eng->scenes().loadScene(1);
    // A frame of zero length gets the requested scene built without advancing the game; the root
    // can only be found after it.
    engine::FrontEnd(*l.eng).runFrame(0);
    l.root = l.eng->scenes().active()->findRoot("World");
    return l;
}

// A duel arena: a 30 m square floor, a low wall round it and eight pillars.
void Arena(engine::GameObject& world) {
    auto box = [&](const Vec3& at, const Vec3& size) {
        engine::GameObject& o = world.createChild("Block");
        o.transform().setLocalPosition(at);
        o.addComponent<engine::Collider>(engine::BoxShape{size});
    };
    // The floor's top lies at y = 0 (centre -0.5, thickness 1). The walls are centred 15.5 m out
    // and 1 m thick, so they stand from 15 to 16 m and leave 30 m clear between them.
    box({0, -0.5f, 0}, {32, 1, 32});
    box({0, 1, 15.5f}, {32, 2, 1});
    box({0, 1, -15.5f}, {32, 2, 1});
    box({15.5f, 1, 0}, {1, 2, 32});
    box({-15.5f, 1, 0}, {1, 2, 32});
    for (int i = 0; i < 8; ++i) {
        // The step is an eighth of a turn in radians, so the pillars ring the centre at 9 m: i = 2
        // gives about 1.571 and a pillar at (0, 2, 9).
        float a = i * 0.785398f;
        box({9 * std::cos(a), 2, 9 * std::sin(a)}, {1.2f, 4, 1.2f});
    }
}

void BuildMesh(benchmark::State& state, const Level& level, engine::NavBuildSettings settings = {}) {
    int polygons = 0;
    size_t triangles = 0;
    // Gathering the triangles is timed together with building the mesh. The counters keep the
    // figures of the last iteration.
    for (auto _ : state) {
        engine::TriangleSoup soup;
        engine::GatherStaticGeometry(*level.root, soup);
        std::string error;
        auto mesh = engine::NavMesh::build(soup, settings, error);
        if (!mesh) state.SkipWithError(error.c_str());
        // SkipWithError does not leave the loop body, so a failed build still gets here and the
        // null mesh has to be checked.
        polygons = mesh ? mesh->polygonCount() : 0;
        triangles = soup.triangleCount();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["polygons"] = polygons;
}

// The temporary Level lives until BuildMesh returns, which keeps the engine and its root alive for
// the whole run.
void NavMeshBuildCastle(benchmark::State& state) { BuildMesh(state, LevelOf(testsupport::SyntheticCastle::Build)); }
BENCHMARK(NavMeshBuildCastle)->Unit(benchmark::kMillisecond);

void NavMeshBuildCastleMonotone(benchmark::State& state) {
    engine::NavBuildSettings monotone;
    monotone.partition = engine::NavBuildSettings::Partition::Monotone;
    BuildMesh(state, LevelOf(testsupport::SyntheticCastle::Build), monotone);
}
BENCHMARK(NavMeshBuildCastleMonotone)->Unit(benchmark::kMillisecond);

void NavMeshBuildArena(benchmark::State& state) { BuildMesh(state, LevelOf(Arena)); }
BENCHMARK(NavMeshBuildArena)->Unit(benchmark::kMillisecond);

// 16 agents crossing the courtyard to points on the far side, each moved
// exactly as it wished (as a mover on open ground would), given a new goal
// when it arrives.
void CrowdUpdate16Agents(benchmark::State& state) {
    Level level = LevelOf(testsupport::SyntheticCastle::Build);
    engine::TriangleSoup soup;
    engine::GatherStaticGeometry(*level.root, soup);
    std::string error;
    auto mesh = engine::NavMesh::build(soup, {}, error);
    engine::NavCrowd crowd(*mesh);
    std::vector<engine::NavCrowd::AgentId> ids;
    std::vector<Vec3> goals;
    // Points on a circle of 20 m radius about (-25, -25). The index turns by the golden angle,
    // which spreads neighbours apart, and each round adds one radian: index 0 in round 0 is (-5,
    // 0, -25).
    auto goalOf = [](int i, int round) {
        float a = (i * 2.39996f) + round;
        return Vec3{-25 + 20 * std::cos(a), 0, -25 + 20 * std::sin(a)};
    };
    for (int i = 0; i < 16; ++i) {
        // Eight index steps turn 19.2 rad, about 0.35 more than three full turns, so an agent
        // starts some 7 m along the circle from its first goal.
        ids.push_back(crowd.add(goalOf(i + 8, 0), {}));
        goals.push_back(goalOf(i, 0));
        crowd.requestMoveTarget(ids.back(), goals.back());
    }
    const float dt = 1.0f / 60.0f;
    int round = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < ids.size(); ++i) {
            // The move uses the velocity the crowd wished for as of the last update, and is
            // reported back before the next one.
            Vec3 at = crowd.position(ids[i]) + crowd.desiredVelocity(ids[i]) * dt;
            crowd.setActual(ids[i], at, crowd.desiredVelocity(ids[i]));
            if (engine::distance(at, goals[i]) < 0.5f) {
                // All agents share the round counter, so two that arrive in the same frame are
                // still turned by different amounts.
                goals[i] = goalOf(static_cast<int>(i), ++round);
                crowd.requestMoveTarget(ids[i], goals[i]);
            }
        }
        crowd.update(dt);
    }
    state.counters["agents"] = crowd.agentCount();
}
BENCHMARK(CrowdUpdate16Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
