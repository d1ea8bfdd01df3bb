#pragma once
// The gameplay scene's set-up, on the object whose children are the eleven
// fighters (child i is fighter i, each hidden, each with its loadout). When
// the object is created it picks the selected fighter ("PLAYER_SELECTED",
// stored as the game state's currentPlayer), wires it to the HUD, the camera,
// the minimap and the equipment display, switches the scene to the mode's
// pieces, hands the fighter to the mode's loader and then destroys itself:
// the fighters not chosen go with it.
//
//   story level: castle (mEnvironments child 0), camera states 0, the
//     LevelLoader enabled, the minimap following the fighter, the minimap's,
//     the equipment display's and the cut scene's panels shown
//   duel: arena (child 1), the intro camera shown, camera states 1, the
//     DungeonLoader enabled and its count-down started, the swords on the
//     fighter's back hidden, those panels hidden
//
// It must be created before the HUD's object (the loaders' object), so that
// the LevelLoader's creation finds the fighter handed over. The fighter moves
// to this object's parent (the scene's roots when it has none) and is shown
// there. A stored selection that names no fighter of the scene is logged and
// fighter 0 plays.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "kit/camera/CameraState.h"

class FighterEquipmentDisplay;

namespace engine {
class Minimap;
}

class MyGameController : public engine::Component {
    BK_COMPONENT(MyGameController)
public:
    engine::ObjectRef _HUD;                // carries the HUD, the LevelLoader and the DungeonLoader
    engine::ObjectRef _MainCamera;         // carries the kit's third-person camera
    engine::ObjectRef _CutSceneContrller;  // the CutSceneController's object (name kept as the scene has it)
    std::array<kit::CameraStateList, 2> CameraStateList;  // 0: story levels, 1: duels
    engine::SceneRef<engine::Minimap> mMiniMap;
    engine::SceneRef<FighterEquipmentDisplay> mEquipmentDisplay;
    engine::ObjectRef mPlayer;             // the chosen fighter, set here
    engine::ObjectRef mEnvironments;       // child 0 the castle, child 1 the dungeon
    engine::ObjectRef mStartingCamera;     // the duel's intro camera

    void onCreate() override;

private:
    int SelectedFighter() const;
};
