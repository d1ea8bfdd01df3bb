#pragma once
// The duel's set-up, on the HUD's object beside the LevelLoader: it puts the
// fighter on its spot in the arena, makes the opponent the dungeon menu chose
// on the spot across from it, and runs the count-down before the fight.
//
// - It starts disabled; the scene set-up hands it the fighter, enables it and
//   starts the count-down (HideExtraCameraAndControls). Outside a duel it
//   does nothing.
// - Placement, on its first update once enabled: the fighter takes spot 10's
//   local position and angles (the line "x:x:y:y:z:z" is logged); the
//   template enemiesArray[currentOpponentOrder] is handed the HUD (its
//   EnemyController reports the opponent's defeat there) and the opponent is
//   made at spot 11's position, facing the fighter's spot. The templates hold
//   the opponent's AI switched off.
// - The count-down (6 s of game time): sound 6, "3", "2", "1" a second each,
//   "Ready!" (the controls go) for two, "Fight!" for one; then the panel goes,
//   the opponent's AI is switched on and its health bar shown, the foe's
//   banner comes up at the top of the screen (its name and a health bar that
//   follows it), the HUD starts duel play (PlayInDungeonMode) and the intro
//   camera is put away.
// - An opponent index outside the 11 templates is logged and opponent 0 is
//   made; a missing spot is logged and that placement skipped.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"

class HUD;

namespace kit {
class HealthBar;
}

class DungeonLoader : public engine::Component {
    BK_COMPONENT(DungeonLoader)
public:
    static constexpr int kOpponents = 11;
    static constexpr int kFighterSpot = 10, kOpponentSpot = 11;

    std::array<engine::TemplateRef, kOpponents> enemiesArray;  // by opponent index
    engine::ObjectRef currentPlayer;                           // from the scene set-up
    engine::ObjectRef currentEnemy;                            // made here
    engine::ObjectRef playerAndEnemyPositionForEachDungeon;   // child 10 the fighter's spot, 11 the opponent's
    engine::ObjectRef mStartingCamera;
    engine::SceneRef<engine::Text> counterText;                // what the count-down writes
    engine::ObjectRef countDownPanel;                          // shown while it counts
    engine::SceneRef<HUD> mHUD;                                // the duel's controls and result
    std::array<std::string, kOpponents> enemyNames;            // by opponent index: what the banner calls them
    engine::ObjectRef foeBanner;                               // shown with the fight
    engine::SceneRef<engine::Text> foeName;
    engine::SceneRef<kit::HealthBar> foeBar;

    void HideExtraCameraAndControls();

    void onFirstUpdate() override;

private:
    engine::Routine HideCameraAndControls();
    engine::GameObject* Spot(int index) const;
    void PlaceFighter();
    void CreateOpponent();
    void StartFight();
    void ShowCount(const char* text);
};
