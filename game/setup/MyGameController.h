#pragma once
// The gameplay scene's set-up, on the object whose children are the eleven
// fighters (each hidden, each with its loadout). The scene's builder hands it
// the scene's parts (GameplaySceneParts.h); when its object is created it
// runs four phases, in this order, and then destroys itself (the fighters not
// chosen go with it):
//
//   1. ChooseFighter: the selected fighter ("PLAYER_SELECTED", kept as the
//      session's currentPlayer); a stored selection that names no fighter of
//      the scene is logged and fighter 0 plays.
//   2. BindParts: the fighter is handed to the HUD, the camera (with the
//      mode's camera states), the minimap (story levels), the equipment
//      display (its two sword holders) and both loaders; the fighter's
//      loadout gets the HUD, the HUD the camera.
//   3. StartMode: the mode's pieces.
//        story level: the castle, the LevelLoader enabled (it makes the level's
//          content at its first update), the minimap's, the equipment
//          display's and the cut scene's panels shown;
//        duel: the arena, the intro camera shown, the swords on the fighter's
//          back hidden, the DungeonLoader enabled (it places both fighters at
//          its first update) and its count-down started, those panels hidden.
//   4. PlaceFighter: the fighter moves to this object's parent (the scene's
//      roots when it has none) and is shown there; in a story level it stands
//      on the level's start point.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "game/level/GameplaySceneParts.h"
#include "kit/camera/CameraState.h"

class MyGameController : public engine::Component {
    BK_COMPONENT(MyGameController)
public:
    GameplaySceneParts parts;
    std::array<kit::CameraStateList, 2> CameraStateList;  // 0: story levels, 1: duels
    engine::ObjectRef mPlayer;                            // the chosen fighter, set here

    void onCreate() override;

private:
    engine::GameObject* ChooseFighter();
    void BindParts(engine::GameObject& fighter);
    void StartMode(engine::GameObject& fighter);
    void PlaceFighter(engine::GameObject& fighter);
    int SelectedFighter() const;
};
