// A fight: one frame of the engine (physics, the kit's characters and their
// animation) with the fighter swinging and blocking, guards chasing and
// fighting it on the navigation mesh, and three thrown blades in flight.
// Args: the number of guards (8 is a level's busiest moment; 32 and 128 show
// how it grows).
//
// The floor is the peer engine's (../shared/peer/fight-godot), with a low wall
// round its edge: over the tens of thousands of frames a long run times, the
// fight drifts across the floor, and without it everybody would end up
// falling off (and falling for good, at ever greater cost).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/fighters/FighterTemplates.h"
#include "content/fighters/GuardTemplates.h"
#include "engine/runtime/Engine.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/store/MemoryStore.h"
#include "game/level/FighterCamera.h"
#include "game/level/FighterCombatInput.h"
#include "kit/ai/AIController.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/core/KitLayers.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBlades = 3;

// Members are destroyed in reverse order, so the front end goes before the engine it was built on.
struct Fight {
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::FrontEnd> front;
    engine::Ref<engine::GameObject> fighter;
    engine::TemplateRef blade;
    int frame = 0;

    // Counts by name among the scene roots, so a blade counts whoever threw it; one already marked
    // destroyed does not.
    int BladesInFlight() const {
        int n = 0;
        for (engine::GameObject* r : eng->scenes().liveRoots()) n += r->name() == "Shuriken(Clone)" && !r->isDestroyed();
        return n;
    }

    // The fighter's part: swings every 0.4 s, now and then a block; blades
    // thrown round the ring keep three in the air.
    void Play() {
        ++frame;
        engine::FrontEnd& in = *front;
        if (frame % 24 == 0) in.keyTap("RB");
        // Holds the block for 60 frames, one second, out of every 180: down at frame 90, up at
        // 150, down again at 270.
        if (frame % 180 == 90) in.keyDown("LB");
        if (frame % 180 == 150) in.keyUp("LB");
        // Throws at most one blade a frame, so an empty sky takes three frames to fill.
        if (BladesInFlight() < kBlades)
            if (auto f = fighter.lock()) {
                // Turns the throw by 0.7 radians, about 40 degrees, for each frame passed. The
                // angle is converted below because the rotation is built from degrees.
                const float a = static_cast<float>(frame) * 0.7f;
                blade->instantiate(*eng->scenes().active(), f->transform().worldPosition() + engine::Vec3{0, 1.35f, 0},
                                   engine::Quat::fromAxisAngle({0, 1, 0}, a * 57.2957795f));
            }
        front->runFrame(kFrame);
    }
};

std::unique_ptr<Fight> MakeFight(int guards) {
    auto fight = std::make_unique<Fight>();
    fight->eng = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>(),
                                                  std::make_unique<engine::LoggingLinkOpener>());
    engine::Engine& eng = *fight->eng;
    fight->front = std::make_unique<engine::FrontEnd>(eng);
    engine::FrontEnd& front = *fight->front;
    eng.log().setEchoToStderr(false);
    kit::DefineFightLayers(eng.physics().layers());
    Fight* f = fight.get();
    eng.scenes().registerBuilder(1, "Fight", [f, guards](engine::Scene& s) {
        engine::GameObject& level = s.createRoot("Level");
        auto& surface = level.addComponent<engine::NavSurface>();
        const int env = kit::LayerIndex(kit::layer::Environment);
        surface.settings.layers = engine::layerBit(env);
        engine::GameObject& floor = level.createChild("Floor");
        floor.transform().setLocalPosition({0, -0.5f, 0});
        floor.addComponent<engine::Collider>(engine::BoxShape{{120, 1, 120}}).layer = env;
        for (int side = 0; side < 4; ++side) {
            engine::GameObject& wall = level.createChild("Wall");
            const float along = side < 2 ? 0 : (side == 2 ? -60.5f : 60.5f);
            const float across = side < 2 ? (side == 0 ? -60.5f : 60.5f) : 0;
            wall.transform().setLocalPosition({along, 0.75f, across});
            wall.addComponent<engine::Collider>(engine::BoxShape{side < 2 ? engine::Vec3{122, 1.5f, 1} : engine::Vec3{1, 1.5f, 122}})
                .layer = env;
        }
        for (int i = 0; i < 6; ++i) {
            engine::GameObject& crate = level.createChild("Crate");
            crate.transform().setLocalPosition({-20.0f + i * 8, 0.6f, 12.0f - (i % 3) * 10});
            crate.addComponent<engine::Collider>(engine::BoxShape{{1.2f, 1.2f, 1.2f}}).layer = env;
        }
        engine::GameObject& cam = s.createRoot("MainCamera");
        cam.addComponent<engine::Camera>();
        auto& camera = cam.addComponent<FighterCamera>();
        engine::GameObject& fighters = s.createRoot("Fighters");
        engine::GameObject& fighter = content::BuildFighter(fighters, 0);
        content::ConnectFighter(fighter, {&cam, nullptr, nullptr});
        camera.SetTarget(fighter);
        fighter.setActive(true);
        f->fighter = fighter.ref();
        f->blade = fighter.getComponent<FighterCombatInput>()->shuriken;
        engine::GameObject& ring = s.createRoot("Guards");
        const content::GuardKind kinds[] = {content::GuardKind::Guard, content::GuardKind::Captain,
                                            content::GuardKind::RoyalGuard, content::GuardKind::King};
        for (int i = 0; i < guards; ++i) {
            const float a = static_cast<float>(i) * 2.39996f, r = 5.0f + static_cast<float>(i % 6) * 2.5f;
            content::MakeGuardTemplate(kinds[i % 4])->instantiate(ring, {r * std::cos(a), 0, r * std::sin(a)}, {});
        }
    });
    eng.scenes().loadScene(1);
    front.runFrame(0);
    front.runFrame(kFrame);
    // Nobody falls while it is timed: the fight goes on.
    for (kit::Character* c : engine::scenes().live<kit::Character>()) c->maxHealth = c->currentHealth = 1e9f;
    front.keyTap("Weapon");
    for (int i = 0; i < 240; ++i) fight->Play();  // the guards are on it, the blades in the air
    return fight;
}

int GuardsFighting() {
    int n = 0;
    for (kit::Character* c : engine::scenes().live<kit::Character>())
        if (auto* g = dynamic_cast<kit::AIController*>(c)) n += g->isAttacking() || g->state() == kit::AIController::State::Combat;
    return n;
}

void FightFrame(benchmark::State& state) {
    auto fight = MakeFight(static_cast<int>(state.range(0)));
    // A frame where nobody fights is not a fight frame: what held the guards
    // (a game state left over from another benchmark once did) is a fault here.
    if (GuardsFighting() == 0) {
        state.SkipWithError("no guard is fighting after the warm-up; this would time an idle scene");
        return;
    }
    int attacking = 0, samples = 0;
    for (auto _ : state) {
        fight->Play();
        attacking += GuardsFighting();
        ++samples;
    }
    state.counters["guards"] = static_cast<double>(state.range(0));
    state.counters["blades"] = fight->BladesInFlight();
    state.counters["fighting"] = samples ? static_cast<double>(attacking) / samples : 0;
    if (attacking == 0) state.SkipWithError("no guard fought while it was timed");
}
BENCHMARK(FightFrame)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace
