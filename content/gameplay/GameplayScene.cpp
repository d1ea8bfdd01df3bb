#include "content/gameplay/GameplayScene.h"

#include "content/gameplay/GameplayParts.h"
#include "content/models/ModelParts.h"
#include "content/ui/Widgets.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/BackKeyButtons.h"
#include "game/level/HUD.h"
#include "game/level/LevelLoader.h"

namespace content {

void BuildGameplayScene(engine::Scene& scene) {
    engine::GameObject& camera = scene.createRoot("MainCamera");
    camera.transform().setLocalPosition({0, 7, -52});
    camera.transform().setLocalEulerAngles({14, 0, 0});
    camera.addComponent<engine::Camera>().clearColor = {0.36f, 0.45f, 0.56f, 1};

    // The ground the level's content stands on until the castle is built around it.
    models::Part(scene.createRoot("Ground"), "Flagstones", models::Shape::Box, {0, -0.1f, 20}, {140, 0.2f, 160},
                 models::colour::Stone);

    engine::GameObject& startPoints = BuildLevelStartPoints(scene);

    engine::GameObject& hudObject = MakeCanvas(scene, "HUD");
    hudObject.setTag("PlayerUI");
    auto& hud = hudObject.addComponent<HUD>();
    // No scene set-up hands the loader a fighter yet, so it starts enabled and
    // makes the level's content on its own.
    auto& loader = hudObject.addComponent<LevelLoader>();
    loader.levelsArray = MakeLevelTemplates();
    loader.playerPositionForEachLevel = startPoints;
    BuildHudControls(hudObject, hud);
    BuildHudDialogs(hudObject, hud);

    engine::GameObject& cutScene = BuildCutSceneController(scene, hud);

    // On the desktop the back key (Escape) pauses, resumes and skips.
    auto& back = hudObject.addComponent<BackKeyButtons>();
    for (const char* path : {"PauseBtn", "PausedDialog/ResumeBtn"})
        if (engine::GameObject* button = hudObject.findPath(path)) back.buttons.push_back(*button);
    if (engine::GameObject* skip = cutScene.findChild("SkipBtn")) back.buttons.push_back(*skip);
}

}  // namespace content
