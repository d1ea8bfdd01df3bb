#include "content/gameplay/GameplayScene.h"

#include "content/gameplay/GameplayParts.h"
#include "content/gameplay/LevelLayout.h"
#include "content/world/Environments.h"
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
    camera.addComponent<engine::Camera>().clearColor = kCastleSky;

    // Child 0 the castle, child 1 the dungeon arena, both hidden. Until the
    // scene set-up is in the scene, the builder shows the one the mode plays in.
    world::Environments environments = world::BuildEnvironments(scene);
    (GameContants::isDungeonModeActivated ? environments.dungeon : environments.castle)->setActive(true);

    // The levels' files are read once for the start points, the content and the cut scenes.
    const LevelLayouts layouts = LoadLevelLayouts();
    engine::GameObject& startPoints = BuildLevelStartPoints(scene, layouts);

    engine::GameObject& hudObject = MakeCanvas(scene, "HUD");
    hudObject.setTag("PlayerUI");
    auto& hud = hudObject.addComponent<HUD>();
    // No scene set-up hands the loader a fighter yet, so it starts enabled and
    // makes the level's content on its own.
    auto& loader = hudObject.addComponent<LevelLoader>();
    loader.levelsArray = MakeLevelTemplates(layouts);
    loader.playerPositionForEachLevel = startPoints;
    BuildHudControls(hudObject, hud);
    BuildMinimapPanel(hudObject);
    BuildHudDialogs(hudObject, hud);

    engine::GameObject& cutScene = BuildCutSceneController(scene, hud, layouts);

    // On the desktop the back key (Escape) pauses, resumes and skips.
    auto& back = hudObject.addComponent<BackKeyButtons>();
    for (const char* path : {"PauseBtn", "PausedDialog/ResumeBtn"})
        if (engine::GameObject* button = hudObject.findPath(path)) back.buttons.push_back(*button);
    if (engine::GameObject* skip = cutScene.findChild("SkipBtn")) back.buttons.push_back(*skip);
}

}  // namespace content
