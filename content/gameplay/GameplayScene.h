#pragma once
namespace engine {
class Scene;
}
namespace content {
// The gameplay scene, which serves both story levels and dungeon duels, its
// roots in the order they come alive:
//
//   MainCamera          the fighter's third-person camera
//   Environments        child 0 the castle, child 1 the dungeon arena (both hidden)
//   PlayerPositions     child i: level i's start point
//   AimCanvas           where the lock-on marker goes
//   MyGameController    the scene set-up with the eleven fighters and the
//                       scene's parts (GameplaySceneParts): it picks a
//                       fighter, wires the parts, starts the mode, places the
//                       fighter and destroys itself
//   HUD                 tagged "PlayerUI": the HUD, the LevelSession, the
//                       LevelLoader and the DungeonLoader (both disabled until
//                       the set-up), the controls, the equipment display, the
//                       minimap, the duel's count-down and the dialogs
//   CutSceneController  the cut scenes' canvas and camera
void BuildGameplayScene(engine::Scene& scene);
}
