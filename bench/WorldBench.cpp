// The castle and the dungeon arena: building each with its colliders filed in
// the physics world and its navigation mesh made (what the first frame of a
// level or a duel pays), and the castle's navigation mesh alone.
// The change from the main menu to a level's first frame is MainMenuToLevel
// (EngineBench.cpp), which includes all of this.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/world/Environments.h"
#include "content/world/WorldParts.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/StaticGeometry.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/store/MemoryStore.h"

namespace {

std::unique_ptr<engine::Engine> MakeEngine() {
    auto eng = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>(),
                                                std::make_unique<engine::LoggingLinkOpener>());
    eng->log().setEchoToStderr(false);
    return eng;
}

// Builds both environments, shows one, and runs the frame that files its
// colliders and builds its navigation mesh.
void EnvironmentReady(benchmark::State& state, bool castle) {
    auto eng = MakeEngine();
    eng->scenes().registerBuilder(1, "Bench", [castle](engine::Scene& s) {
        content::world::Environments env = content::world::BuildEnvironments(s);
        (castle ? env.castle : env.dungeon)->setActive(true);
    });
    engine::FrontEnd front(*eng);
    for (auto _ : state) {
        eng->scenes().loadScene(1);
        front.runFrame(0);                // built and shown: colliders join the world
        front.runFrame(1.0f / 60.0f);     // first update: the navigation mesh
        if (!engine::navigation().ready()) state.SkipWithError("no navigation mesh");
    }
    state.counters["polygons"] = engine::navigation().mesh() ? engine::navigation().mesh()->polygonCount() : 0;
}

void CastleReady(benchmark::State& state) { EnvironmentReady(state, true); }
BENCHMARK(CastleReady)->Unit(benchmark::kMillisecond);

void DungeonArenaReady(benchmark::State& state) { EnvironmentReady(state, false); }
BENCHMARK(DungeonArenaReady)->Unit(benchmark::kMillisecond);

void CastleNavMesh(benchmark::State& state) {
    auto eng = MakeEngine();
    eng->scenes().registerBuilder(1, "Bench", [](engine::Scene& s) {
        content::world::BuildEnvironments(s).castle->setActive(true);
    });
    eng->scenes().loadScene(1);
    engine::FrontEnd(*eng).runFrame(0);
    engine::GameObject& castle = *eng->scenes().findPath("Environments/Castle");
    engine::NavBuildSettings settings;
    settings.layers = engine::layerBit(content::world::EnvironmentLayer());
    engine::TriangleSoup soup;
    engine::GatherStaticGeometry(castle, soup, settings.layers);
    for (auto _ : state) {
        std::string error;
        auto mesh = engine::NavMesh::build(soup, settings, error);
        if (!mesh) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["triangles"] = static_cast<double>(soup.triangleCount());
}
BENCHMARK(CastleNavMesh)->Unit(benchmark::kMillisecond);

}  // namespace
