#include "content/gameplay/GameplayScene.h"

#include "content/fighters/GuardTemplates.h"
#include "content/gameplay/GameplayParts.h"
#include "content/gameplay/LevelLayout.h"
#include "content/world/Environments.h"
#include "content/ui/Widgets.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/dungeon/DungeonLoader.h"
#include "game/level/BackKeyButtons.h"
#include "game/level/FighterCamera.h"
#include "game/level/FighterEquipmentDisplay.h"
#include "game/level/HUD.h"
#include "game/level/LevelLoader.h"
#include "game/setup/MyGameController.h"

namespace content {

namespace {

void WireDungeonLoader(DungeonLoader& loader, const world::Environments& environments, engine::Text& counter) {
    for (int i = 0; i < DungeonLoader::kOpponents; ++i)
        loader.enemiesArray[static_cast<size_t>(i)] = MakeDuelOpponentTemplate(i);
    if (environments.duelSpots) loader.playerAndEnemyPositionForEachDungeon = *environments.duelSpots;
    if (environments.startingCamera) loader.mStartingCamera = *environments.startingCamera;
    loader.counterText = counter;
    loader.setEnabled(false);
}

}  // namespace

void BuildGameplayScene(engine::Scene& scene) {
    engine::GameObject& camera = scene.createRoot("MainCamera");
    camera.transform().setLocalPosition({0, 7, -52});
    camera.transform().setLocalEulerAngles({14, 0, 0});
    camera.addComponent<engine::Camera>().clearColor = kCastleSky;
    camera.addComponent<FighterCamera>();

    // Child 0 the castle, child 1 the dungeon arena, both hidden until the set-up shows one.
    world::Environments environments = world::BuildEnvironments(scene);

    // The levels' files are read once for the start points, the content and the cut scenes.
    const LevelLayouts layouts = LoadLevelLayouts();
    engine::GameObject& startPoints = BuildLevelStartPoints(scene, layouts);
    engine::GameObject& aimCanvas = MakeCanvas(scene, "AimCanvas");

    // The set-up comes before the HUD's object, and so is created first.
    MyGameController& setUp = BuildSceneSetUp(scene, camera, aimCanvas);

    engine::GameObject& hudObject = MakeCanvas(scene, "HUD");
    hudObject.setTag("PlayerUI");
    auto& hud = hudObject.addComponent<HUD>();
    auto& loader = hudObject.addComponent<LevelLoader>();
    loader.levelsArray = MakeLevelTemplates(layouts);
    loader.playerPositionForEachLevel = startPoints;
    loader.setEnabled(false);
    BuildHudControls(hudObject, hud);
    FighterEquipmentDisplay& display = BuildEquipmentPanel(hudObject, hudObject.findPath("ActionButtons/WeaponBtn"));
    engine::Minimap& minimap = BuildMinimapPanel(hudObject);
    engine::Text& counter = BuildDuelCountDownPanel(hudObject);
    WireDungeonLoader(hudObject.addComponent<DungeonLoader>(), environments, counter);
    BuildHudDialogs(hudObject, hud);
    engine::GameObject& cutScene = BuildCutSceneController(scene, hud, layouts);

    ConnectEquipmentDisplay(setUp, display);
    setUp._HUD = hudObject;
    setUp._MainCamera = camera;
    setUp._CutSceneContrller = cutScene;
    setUp.mMiniMap = minimap;
    setUp.mEnvironments = *environments.root;
    if (environments.startingCamera) setUp.mStartingCamera = *environments.startingCamera;

    // The camera's lock, chosen in an earlier level with the camera button,
    // carries over when play starts.
    if (engine::GameObject* play = hudObject.findPath("ObjectiveDialog/PlayBtn"))
        Bind(*play, camera, FighterCamera::kClassName, "SmoothFollowActivated");

    // On the desktop the back key (Escape) pauses, resumes and skips.
    auto& back = hudObject.addComponent<BackKeyButtons>();
    for (const char* path : {"PauseBtn", "PausedDialog/ResumeBtn"})
        if (engine::GameObject* button = hudObject.findPath(path)) back.buttons.push_back(*button);
    if (engine::GameObject* skip = cutScene.findChild("SkipBtn")) back.buttons.push_back(*skip);
}

}  // namespace content
