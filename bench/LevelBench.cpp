// A story level headless, with the bot playing the fighter through the real
// scene and HUD (the level entered through the loading scene, as the level
// menu does):
// - LevelFrameInAFight: one frame of level 6 (eight guards) on Medium once
//   the fight is on: the fighter swinging and blocking, the guards
//   chasing and fighting on the navigation mesh, blades in flight, the HUD
//   and its countdown. "guards_fighting" and "blades_in_flight" are how many
//   guards are at it and how many thrown blades are in the air, on average.
// - LevelPlayedThrough: level 1 on Medium from the press of its button on
//   the level menu, through the loading scene and the level's load, to its
//   result; "game_s_per_wall_s" is how many seconds of the level's game time
//   (from its first frame) one wall-clock second of all that simulates (the
//   rate is taken over real time, not CPU time).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameApp.h"
#include "bench/BenchGame.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/menu/Loading.h"
#include "game/level/FighterCombatInput.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "kit/ai/AIController.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// From the main menu into a level, as its button does, to the level's first frame.
void EnterLevel(app::GameApp& game, int level, GameContants::GamePlayMode mode) {
    session().currentGPMOde = mode;
    session().currentLevel = level;
    ChangeSceneThroughLoading(GameContants::SceneNames::GamePlay);
    while (game.engine().scenes().activeIndex() != 2) game.frame(kFrame);
    game.autoplay().SetOn(true);
}

std::unique_ptr<app::GameApp> GameInLevel(int level, GameContants::GamePlayMode mode) {
    auto game = bench::GameOnTheMainMenu();
    EnterLevel(*game, level, mode);
    return game;
}

int GuardsFighting(app::GameApp& game) {
    int n = 0;
    for (auto& c : game.engine().liveComponents())
        if (auto* ai = dynamic_cast<kit::AIController*>(c.get()))
            n += ai->state() == kit::AIController::State::Chase || ai->state() == kit::AIController::State::Combat;
    return n;
}

int BladesInFlight(app::GameApp& game) {
    int n = 0;
    for (engine::GameObject* r : game.engine().scenes().liveRoots()) n += r->name() == "Shuriken(Clone)" && !r->isDestroyed();
    return n;
}

bool Finished(app::GameApp& game) { return !game.autoplay().outcomes().empty(); }

// Once the sword is out the bot throws no more; blades thrown from the
// fighter's back, away from the fight, keep three in the air as a throw
// would, without cutting the fight short.
void KeepBladesFlying(app::GameApp& game) {
    engine::GameObject* fighter = nullptr;
    for (engine::GameObject* o : game.engine().scenes().findWithTag("Player")) fighter = o;
    auto* throws = fighter ? fighter->getComponent<FighterCombatInput>() : nullptr;
    if (!throws || !throws->shuriken) return;
    const engine::Transform& t = fighter->transform();
    for (int n = BladesInFlight(game); n < 3; ++n)
        throws->shuriken->instantiate(*game.engine().scenes().active(), t.worldPosition() + engine::Vec3{0, 1.35f, 0},
                                      t.worldRotation() * engine::Quat::fromAxisAngle({0, 1, 0}, 150.0f + 30.0f * n));
}

void LevelFrameInAFight(benchmark::State& state) {
    auto game = GameInLevel(5, GameContants::GamePlayMode::Medium);
    // Past the cut scene and the objective, into the thick of it.
    for (int i = 0; i < 60 * 120 && GuardsFighting(*game) < 3; ++i) game->frame(kFrame);
    if (GuardsFighting(*game) == 0) {
        state.SkipWithError("no guard is fighting two minutes into the level; this would time an idle scene");
        return;
    }
    double fighting = 0, blades = 0;
    long frames = 0;
    for (auto _ : state) {
        game->frame(kFrame);
        state.PauseTiming();
        KeepBladesFlying(*game);
        fighting += GuardsFighting(*game);
        blades += BladesInFlight(*game);
        ++frames;
        if (Finished(*game)) state.SkipWithError("the level ended while being timed");
        state.ResumeTiming();
    }
    state.counters["guards_fighting"] = frames ? fighting / static_cast<double>(frames) : 0;
    if (frames && fighting == 0) state.SkipWithError("no guard fought while it was timed");
    state.counters["blades_in_flight"] = frames ? blades / static_cast<double>(frames) : 0;
}
BENCHMARK(LevelFrameInAFight)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void LevelPlayedThrough(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = bench::GameOnTheMainMenu();
        state.ResumeTiming();
        EnterLevel(*game, 0, GameContants::GamePlayMode::Medium);
        const double start = game->engine().time().unscaledTime();
        for (int i = 0; i < 60 * 900 && !Finished(*game); ++i) game->frame(kFrame);
        state.PauseTiming();
        gameSeconds += game->engine().time().unscaledTime() - start;
        game.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(LevelPlayedThrough)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
