#pragma once
// A small arena for fights, built in code: a flat stone floor on the
// "Environment" layer with its navigation mesh, walls and boxes as a test
// asks, the main camera with the fighter's camera, an aim canvas for the
// lock-on marker and the equipment display, the fighter (fighter 0 unless
// told) wired as the gameplay scene wires it, and guards from the guard
// builder, each optionally tuned.
//
//   Level/Floor, Level/Wall<i>   MainCamera   AimCanvas   EquipmentPanel/WeaponBtn
//   Fighters/Fighter<i>          Guards/<kind>(Clone)     LevelObjectives (if asked)
#include <functional>
#include <string>
#include <vector>

#include "content/fighters/FighterTemplates.h"
#include "content/fighters/GuardTemplates.h"
#include "content/models/ModelParts.h"
#include "content/ui/Widgets.h"
#include "content/world/Environments.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/level/FighterCamera.h"
#include "game/level/FighterEquipmentDisplay.h"
#include "game/level/GamePlayController.h"
#include "game/level/LevelSession.h"
#include "kit/ai/AIController.h"
#include "kit/core/KitLayers.h"

namespace testsupport {

struct ArenaWall {
    engine::Vec3 center, size;
    std::string tag = "Untagged";
};
struct ArenaGuard {
    content::GuardKind kind = content::GuardKind::Guard;
    engine::Vec3 position;
    float facing = 180;  // degrees about up: 180 faces the fighter's start
    std::string name;    // empty: the template's "<kind>(Clone)"
    std::function<void(kit::AIController&)> tune;
};
struct ArenaPlan {
    int fighter = 0;
    engine::Vec3 fighterAt{0, 0, 0};
    float fighterFacing = 0;
    std::vector<ArenaWall> walls;
    std::vector<ArenaGuard> guards;
    float floorSize = 60;
    bool castle = false;      // the real castle instead of the flat floor
    bool objectives = false;  // a level's GamePlayController that every guard's death counts for
    std::function<void()> beforeStart;  // runs once the app exists, before the arena is built (game state)
};

inline void BuildArena(engine::Scene& scene, const ArenaPlan& plan) {
    const int environment = kit::LayerIndex(kit::layer::Environment);
    engine::GameObject& level = scene.createRoot("Level");
    // The castle brings its own navigation surface.
    if (!plan.castle) level.addComponent<engine::NavSurface>().settings.layers = engine::layerBit(environment);
    auto solid = [&](const std::string& name, engine::Vec3 center, engine::Vec3 size, const std::string& tag) {
        engine::GameObject& o = content::models::Part(level, name, content::models::Shape::Box, center, size,
                                                      content::models::colour::Stone);
        o.setTag(tag);
        auto& c = o.addComponent<engine::Collider>(engine::BoxShape{size});
        c.layer = environment;
        return &o;
    };
    if (plan.castle) content::world::BuildCastle(scene.createRoot("Castle")).setActive(true);
    else solid("Floor", {0, -0.25f, 0}, {plan.floorSize, 0.5f, plan.floorSize}, "Untagged");
    for (size_t i = 0; i < plan.walls.size(); ++i)
        solid("Wall" + std::to_string(i), plan.walls[i].center, plan.walls[i].size, plan.walls[i].tag);

    engine::GameObject& cameraObject = scene.createRoot("MainCamera");
    cameraObject.addComponent<engine::Camera>();
    auto& camera = cameraObject.addComponent<FighterCamera>();

    engine::GameObject& canvas = content::MakeCanvas(scene, "AimCanvas");
    engine::GameObject& panel = content::MakeCanvas(scene, "EquipmentPanel");
    auto& display = panel.addComponent<FighterEquipmentDisplay>();
    auto& button = panel.createChild("WeaponBtn").addComponent<engine::Image>();
    display.weaponBtn = button;
    display.weaponBtnSprites = {"weapon_sheathed", "weapon_drawn"};

    engine::GameObject& fighters = scene.createRoot("Fighters");
    engine::GameObject& fighter = content::BuildFighter(fighters, plan.fighter);
    fighter.transform().setLocalPosition(plan.fighterAt);
    fighter.transform().setLocalEulerAngles({0, plan.fighterFacing, 0});
    content::ConnectFighter(fighter, {&cameraObject, &canvas, &display});
    display.weapons = {*fighter.findDescendant("SimpleSwordHolder"), *fighter.findDescendant("KatanaHolder")};
    camera.SetTarget(fighter);
    fighter.setActive(true);

    engine::GameObject* objectives = nullptr;
    if (plan.objectives) {
        objectives = &scene.createRoot("LevelObjectives");
        objectives->addComponent<GamePlayController>().mLevelSession = objectives->addComponent<LevelSession>();
    }
    engine::GameObject& guards = scene.createRoot("Guards");
    for (const ArenaGuard& g : plan.guards) {
        engine::GameObject& made = content::MakeGuardTemplate(g.kind)->instantiate(
            guards, g.position, engine::Quat::fromEulerDegrees({0, g.facing, 0}));
        if (!g.name.empty()) made.setName(g.name);
        if (objectives) content::BindGuardToObjectives(made, *objectives, false);
        if (g.tune)
            if (auto* ai = made.getComponent<kit::AIController>()) g.tune(*ai);
    }
}

}  // namespace testsupport
