/*
 * Assembles a playable fight from the same builders the levels use, then lets a script play it.
 * The castle comes first, then the camera and canvases, because the fighter is linked to them once
 * it is built. The fighter stays inactive until its links, buttons and camera target are set. The
 * guards are made last, in a ring round the same point.
 */
#include "content/bench/CastleFightScene.h"

#include <cmath>
#include <string>

#include "content/bench/BenchFighter.h"
#include "content/fighters/FighterTemplates.h"
#include "content/fighters/GuardTemplates.h"
#include "content/ui/Widgets.h"
#include "content/world/Environments.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputButton.h"
#include "game/level/FighterCamera.h"
#include "game/level/FighterEquipmentDisplay.h"

namespace content::bench {

namespace {
// In the courtyard, clear of its buildings.
constexpr engine::Vec3 kFight{10, 0, -25};
}  // namespace

void BuildCastleFightScene(engine::Scene& scene) {
    world::BuildCastle(scene.createRoot("Environments")).setActive(true);

    engine::GameObject& cameraObject = scene.createRoot("MainCamera");
    cameraObject.addComponent<engine::Camera>();
    auto& camera = cameraObject.addComponent<FighterCamera>();
    engine::GameObject& canvas = MakeCanvas(scene, "AimCanvas");
    engine::GameObject& panel = MakeCanvas(scene, "EquipmentPanel");
    auto& display = panel.addComponent<FighterEquipmentDisplay>();
    display.weaponBtn = panel.createChild("WeaponBtn").addComponent<engine::Image>();
    display.weaponBtnSprites = {"weapon_sheathed", "weapon_drawn"};

    engine::GameObject& fighters = scene.createRoot("Fighters");
    // Built hidden by default, so its parts are all wired before setActive near the end switches
    // it on.
    engine::GameObject& fighter = BuildFighter(fighters, 0);
    fighter.transform().setLocalPosition(kFight);
    ConnectFighter(fighter, {&cameraObject, &canvas, &display});
    // The holders are found by the names BuildFighter gives them and dereferenced unchecked, so a
    // rename there must be made here too.
    display.weapons = {*fighter.findDescendant("SimpleSwordHolder"), *fighter.findDescendant("KatanaHolder")};
    // The two controls the bench presses, where a player's thumb would be.
    engine::GameObject& controls = MakeCanvas(scene, "BenchControls");
    // BenchFighter looks for the Button on the very object returned here.
    auto control = [&](std::string name, std::string label, std::string key, engine::Vec2 offset) {
        engine::GameObject& b = MakeButton(controls, std::move(name), std::move(label), {1, 0}, offset, {110, 110},
                                           "control_round");
        b.addComponent<engine::InputButton>().key = std::move(key);
        return engine::ObjectRef(b);
    };
    auto& bench = fighter.addComponent<BenchFighter>();
    bench.weaponButton = control("WeaponBtn", "Sword", "Weapon", {-250, 330});
    bench.attackButton = control("WeakAttackBtn", "Attack", "RB", {-120, 120});
    camera.SetTarget(fighter);
    fighter.setActive(true);

    // Eight guards round the fighter, facing it, near enough to see it at once.
    engine::GameObject& guards = scene.createRoot("Guards");
    // Taken twice round the ring: four guards, two captains and two royal guards.
    const GuardKind kinds[4] = {GuardKind::Guard, GuardKind::Captain, GuardKind::Guard, GuardKind::RoyalGuard};
    for (int i = 0; i < 8; ++i) {
        float degrees = static_cast<float>(i) * 45.0f, radians = degrees * 3.14159265f / 180.0f;
        // Guard 2 stands at 90 degrees, 6 m along +X at (16, 0, -25), and is turned to 270 to look
        // back.
        engine::Vec3 at = kFight + engine::Vec3{6 * std::sin(radians), 0, 6 * std::cos(radians)};
        MakeGuardTemplate(kinds[i % 4])
            ->instantiate(guards, at, engine::Quat::fromEulerDegrees({0, degrees + 180, 0}))
            .setName("Guard" + std::to_string(i));
    }
}

}  // namespace content::bench
