#pragma once
// The parts of the gameplay scene that its set-up (MyGameController) wires
// together, each by its type, as the scene's builder made them
// (content/gameplay/GameplayScene.cpp). The set-up hands each part what it
// needs of the others; no part looks another up by tag, name or place in the
// hierarchy.
#include <vector>

#include "engine/core/SceneRef.h"

class CutSceneController;
class DungeonLoader;
class FighterEquipmentDisplay;
class FightButtons;
class HUD;
class LevelLoader;
class LevelSession;

namespace engine {
class Minimap;
}

namespace kit {
class ThirdPersonCamera;
}

struct GameplaySceneParts {
    engine::SceneRef<HUD> hud;
    engine::SceneRef<LevelSession> levelSession;
    engine::SceneRef<LevelLoader> levelLoader;      // story levels
    engine::SceneRef<DungeonLoader> dungeonLoader;  // duels
    engine::SceneRef<kit::ThirdPersonCamera> camera;  // on the main camera
    engine::SceneRef<engine::Minimap> minimap;
    engine::ObjectRef minimapPanel;                 // shown in story levels only
    engine::SceneRef<FighterEquipmentDisplay> equipmentDisplay;
    engine::SceneRef<FightButtons> fightButtons;    // the fight controls' faces
    engine::ObjectRef equipmentPanel;               // shown in story levels only
    engine::SceneRef<CutSceneController> cutScene;  // its object shown in story levels only
    engine::ObjectRef castle;                       // the story levels' environment
    engine::ObjectRef dungeon;                      // the duels' arena
    engine::ObjectRef startingCamera;               // the duel's intro camera
    std::vector<engine::ObjectRef> fighters;        // by fighter index, each hidden
};
