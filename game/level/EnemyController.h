#pragma once
// A duel opponent's hooks: its death wins the duel through the HUD that the
// duel set-up handed it, and the count-down shows its health bar when the
// fight starts.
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

    void showLevelCompleteWithDelay(float pDelay);
    void ShowHealthBarStatus();

    static void RegisterOperations(engine::Operations& ops);
};
