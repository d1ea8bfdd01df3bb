#include "content/gameplay/GameplayScene.h"

#include "content/audio/FightSoundsObject.h"
#include "content/fighters/GuardTemplates.h"
#include "content/gameplay/GameplayParts.h"
#include "content/gameplay/LevelLayout.h"
#include "content/world/Environments.h"
#include "content/ui/Widgets.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/dungeon/DungeonLoader.h"
#include "game/level/CutSceneController.h"
#include "game/level/BackKeyButtons.h"
#include "game/level/FighterCamera.h"
#include "game/level/FightButtons.h"
#include "game/level/GuardCueSounds.h"
#include "game/level/FighterEquipmentDisplay.h"
#include "game/level/FighterViewOnly.h"
#include "game/level/GameplaySceneParts.h"
#include "game/level/HUD.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelSession.h"
#include "game/setup/MyGameController.h"

namespace content {

namespace {

void WireDungeonLoader(DungeonLoader& loader, const world::Environments& environments, HUD& hud) {
    for (int i = 0; i < DungeonLoader::kOpponents; ++i) {
        loader.enemiesArray[static_cast<size_t>(i)] = MakeDuelOpponentTemplate(i);
        loader.enemyNames[static_cast<size_t>(i)] = DuelOpponentStats(i).displayName;
    }
    if (environments.duelSpots) loader.playerAndEnemyPositionForEachDungeon = *environments.duelSpots;
    if (environments.startingCamera) loader.mStartingCamera = *environments.startingCamera;
    loader.mHUD = hud;
    loader.setEnabled(false);
}

}  // namespace

void BuildGameplayScene(engine::Scene& scene) {
    engine::GameObject& camera = scene.createRoot("MainCamera");
    camera.transform().setLocalPosition({0, 7, -52});
    camera.transform().setLocalEulerAngles({14, 0, 0});
    camera.addComponent<engine::Camera>().clearColor = kCastleSky;
    FighterCamera& fighterCamera = camera.addComponent<FighterCamera>();

    // Child 0 the castle, child 1 the dungeon arena, both hidden until the set-up shows one.
    world::Environments environments = world::BuildEnvironments(scene);

    // The levels' files are read once for the start points, the content and the cut scenes.
    const LevelLayouts layouts = LoadLevelLayouts();
    engine::GameObject& startPoints = BuildLevelStartPoints(scene, layouts);
    engine::GameObject& aimCanvas = MakeCanvas(scene, "AimCanvas");

    // The set-up runs as its object is created; it hands every part below what
    // it needs of the others (GameplaySceneParts), so the order of the roots
    // carries nothing.
    MyGameController& setUp = BuildSceneSetUp(scene, camera, aimCanvas);
    GameplaySceneParts& parts = setUp.parts;
    parts.camera = fighterCamera;
    parts.castle = *environments.castle;
    parts.dungeon = *environments.dungeon;
    if (environments.startingCamera) parts.startingCamera = *environments.startingCamera;

    engine::GameObject& hudObject = MakeCanvas(scene, "HUD");
    hudObject.setTag("PlayerUI");
    auto& hud = hudObject.addComponent<HUD>();
    hudObject.addComponent<GuardCueSounds>();
    auto& level = hudObject.addComponent<LevelSession>();
    hud.levelSession = level;
    auto& loader = hudObject.addComponent<LevelLoader>();
    loader.levelSession = level;
    loader.levelsArray = MakeLevelTemplates(layouts);
    loader.playerPositionForEachLevel = startPoints;
    loader.setEnabled(false);
    parts.hud = hud;
    parts.levelSession = level;
    parts.levelLoader = loader;
    BuildHudControls(hudObject, hud);
    FighterEquipmentDisplay& display =
        BuildEquipmentPanel(hudObject, hudObject.findPath("ActionButtons/WeaponBtn"), parts);
    BuildMinimapPanel(hudObject, parts);
    if (engine::GameObject* fight = hudObject.findChild("ActionButtons"))
        if (auto* faces = fight->getComponent<FightButtons>()) parts.fightButtons = *faces;
    // Nothing of play is drawn over a cut scene or the duel's intro.
    auto& playOnly = hudObject.addComponent<FighterViewOnly>();
    playOnly.objects = {parts.minimapPanel, parts.equipmentPanel};
    auto& duel = hudObject.addComponent<DungeonLoader>();
    BuildDuelCountDownPanel(hudObject, duel);
    WireDungeonLoader(duel, environments, hud);
    parts.dungeonLoader = duel;
    BuildHudDialogs(hudObject, hud);
    engine::GameObject& cutScene = BuildCutSceneController(scene, hud, layouts);
    if (auto* controller = cutScene.getComponent<CutSceneController>()) parts.cutScene = *controller;

    ConnectEquipmentDisplay(setUp, display);

    // The camera's lock, chosen in an earlier level with the camera button,
    // carries over when play starts.
    if (engine::GameObject* play = hudObject.findPath("ObjectiveDialog/PlayBtn"))
        Bind(*play, camera, FighterCamera::kClassName, "SmoothFollowActivated");

    AddFightSounds(hudObject);

    // On the desktop the back key (Escape) pauses, resumes and skips.
    auto& back = hudObject.addComponent<BackKeyButtons>();
    for (const char* path : {"PauseBtn", "PausedDialog/ResumeBtn"})
        if (engine::GameObject* button = hudObject.findPath(path)) back.buttons.push_back(*button);
    if (engine::GameObject* skip = cutScene.findChild("SkipBtn")) back.buttons.push_back(*skip);
}

}  // namespace content
