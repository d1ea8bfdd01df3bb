#pragma once
// A guard's hooks. A duel opponent's death wins the duel through the HUD that
// the duel set-up handed it, and the count-down shows its health bar when the
// fight starts. A story level's guard that carries an item says which
// (`itemId`, from its place in the level's file): what its fall drops.
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

class HUD;

namespace engine {
class Operations;
}

class EnemyController : public engine::Component {
    BK_COMPONENT(EnemyController)
public:
    engine::SceneRef<HUD> mHUD;           // set before the opponent is created
    engine::ObjectRef mHealthBarStatus;  // hidden until the fight starts
    int itemId = -1;                     // the level's item it drops; -1: none

    void showLevelCompleteWithDelay(float pDelay);
    void ShowHealthBarStatus();

    static void RegisterOperations(engine::Operations& ops);
};
