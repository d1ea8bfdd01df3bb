/*
 * Lays out a scripted fight that needs no AI or input: each figure gets a sword model and a
 * SparringFigure that moves it by game time. The fighter and the guards share one centre, kFight,
 * which the orbiting camera also targets, so moving that constant moves the whole fight.
 * Differences between the guards come only from their index.
 */
#include "content/bench/FightBenchScene.h"

#include <string>

#include "content/bench/BenchCastle.h"
#include "content/bench/OrbitCamera.h"
#include "content/bench/SparringFigure.h"
#include "content/models/Figure.h"
#include "content/models/ModelParts.h"
#include "content/models/ShopModels.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"

namespace content::bench {

namespace {

constexpr engine::Vec3 kFight{0, 0, -20};

// A figure without a right hand socket is left unarmed. The model sits under a grip object, which
// keeps its offset and scale apart from the socket.
void Arm(engine::GameObject& figure) {
    engine::GameObject* hand = figure.findDescendant(engine::rig::RightHandSocket);
    if (!hand) return;
    engine::GameObject& grip = hand->createChild("Sword");
    engine::GameObject& model = models::Group(grip, "Model", {0, -0.13f, 0});
    model.transform().setLocalScale({0.55f, 0.55f, 0.55f});
    BuildSimpleSword(model, 0);
}

}  // namespace

void BuildFightBenchScene(engine::Scene& scene) {
    engine::GameObject& world = scene.createRoot("World");
    world.addComponent<engine::Environment>();
    BuildBenchCastle(scene.createRoot("Castle"));

    engine::GameObject& fight = scene.createRoot("Fight");
    FigureLook hero = FighterLook(0);
    hero.name = "Fighter";
    engine::GameObject& fighter = BuildFigure(fight, hero);
    Arm(fighter);
    auto& centre = fighter.addComponent<SparringFigure>();
    centre.centre = kFight;
    // Radius 0 selects SparringFigure's turning on the spot.
    centre.radius = 0;
    centre.degreesPerSecond = 30;
    centre.attackEvery = 2.4f;
    const FigureLook guards[4] = {GuardLook(), CaptainLook(), GuardLook(), RoyalGuardLook()};
    for (int i = 0; i < 8; ++i) {
        FigureLook look = guards[i % 4];
        look.name = "Guard" + std::to_string(i);
        engine::GameObject& guard = BuildFigure(fight, look);
        Arm(guard);
        auto& spar = guard.addComponent<SparringFigure>();
        spar.centre = kFight;
        // Even guards stand at 2.6 and odd ones at 3.1, so neighbours are staggered.
        spar.radius = 2.6f + 0.5f * static_cast<float>(i % 2);
        spar.degrees = static_cast<float>(i) * 45.0f;
        spar.degreesPerSecond = 10;
        // Offsets run from 0 to 2.8 s, spreading eight combos evenly over the default 3.2 s cycle.
        spar.attackOffset = static_cast<float>(i) * 0.4f;
    }

    engine::GameObject& eye = scene.createRoot("Camera");
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfViewDegrees = 55;
    camera.farPlane = 400;
    auto& orbit = eye.addComponent<OrbitCamera>();
    orbit.target = kFight;
    orbit.radius = 9;
    orbit.height = 3.4f;
    orbit.degrees = 200;
    // Sets the pose at once, without waiting for the first update.
    orbit.place();
}

}  // namespace content::bench
