/*
 * Builds a sparring fight from the run's SparPlan: the arena, a camera, the selected fighter and a
 * row of guards facing it. The fighter is built first and handed to the camera as its target; the
 * guards are then placed relative to the fighter's fixed spot. The plan is read once at the start,
 * so the scene must be built after the plan has been set.
 */
#include "content/gameplay/SparScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/audio/FightSoundsObject.h"
#include "content/fighters/FighterTemplates.h"
#include "content/fighters/GuardTemplates.h"
#include "content/ui/Widgets.h"
#include "content/world/Environments.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/level/FighterCamera.h"
#include "game/level/GuardAIController.h"
#include "game/level/GuardCueSounds.h"
#include "game/state/GameContants.h"
#include "game/state/PlayPrefs.h"
#include "game/state/StoredValues.h"
#include "kit/camera/CameraState.h"
#include "kit/items/ItemManager.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;
// South of the middle, facing north, as a duel's fighter stands.
constexpr engine::Vec3 kFighterSpot{0, 0, -4};
constexpr float kGuardSpacing = 1.2f;  // metres between neighbours on the arc

}  // namespace

int SparringFighter() {
    // The clamp keeps a saved index within the fighters that BuildFighter is called for elsewhere,
    // 0 to Total_Players - 1.
    return std::clamp(ReadStoredIndex(PlayPrefName::PLAYER_SELECTED, 0), 0, GameContants::Total_Players - 1);
}

void BuildSparScene(engine::Scene& scene) {
    const SparPlan plan = engine::current().gameServices().get<SparPlan>();

    world::Environments environments;
    engine::GameObject& place = scene.createRoot("Environments");
    world::BuildDungeonArena(place, environments).setActive(true);

    engine::GameObject& cameraObject = scene.createRoot("MainCamera");
    cameraObject.addComponent<engine::Camera>().clearColor = {0.05f, 0.05f, 0.07f, 1};
    auto& camera = cameraObject.addComponent<FighterCamera>();
    cameraObject.addComponent<GuardCueSounds>();
    AddFightSounds(cameraObject);
    camera.SetCameraStateList(kit::DuelCameraStates());
    engine::GameObject& aim = MakeCanvas(scene, "AimCanvas");

    const int selected = SparringFighter();
    engine::GameObject& holder = scene.createRoot("Fighters");
    engine::GameObject& fighter = BuildFighter(holder, selected);
    ConnectFighter(fighter, {&cameraObject, &aim, nullptr});
    fighter.moveToRoot();
    scene.releaseRoot(holder);  // a builder's scaffold: the fighter stands at the root, as in a level
    fighter.transform().setLocalPosition(kFighterSpot);
    fighter.setActive(true);
    camera.SetTarget(fighter);
    if (auto* items = fighter.getComponent<kit::ItemManager>()) items->Equip(0);

    // A plan with zero or negative guards still gets one, and the floor on distance keeps the
    // division below away from zero.
    const int n = std::max(1, plan.guards);
    const float distance = std::max(0.5f, plan.distance);
    // The angle whose chord at this radius is kGuardSpacing: at 1.5 m, 2 * asin(0.4) is about 47
    // degrees. Below 0.6 m the ratio would pass 1, where asin gives NaN, so it is capped.
    const float step = 2 * std::asin(std::min(1.0f, kGuardSpacing / (2 * distance)));
    for (int i = 0; i < n; ++i) {
        // Centres the arc on north: three guards get -step, 0 and +step, two get half a step
        // either side.
        const float angle = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * step;
        const engine::Vec3 at = kFighterSpot + engine::Vec3{std::sin(angle), 0, std::cos(angle)} * distance;
        // Turned half round from its bearing to look back at the fighter: the guard due north, at
        // angle 0, faces 180, south.
        const float facing = angle * 180 / kPi + 180;
        engine::GameObject& guard = MakeGuardTemplate(GuardKind::Guard)
                                        ->instantiate(scene, at, engine::Quat::fromEulerDegrees({0, facing, 0}));
        guard.setName("Sparring" + std::to_string(i + 1));
        if (auto* ai = guard.getComponent<GuardAIController>()) ai->holdStill = plan.still;
    }
}

}  // namespace content
