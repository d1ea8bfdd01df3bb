/*
 * Gathers the registration of seven level classes behind one call; each adds its own names to the
 * same `ops`, and a class not listed here adds nothing through this call.
 */
#include "game/level/LevelOperations.h"

#include "game/level/CutSceneController.h"
#include "game/level/EnemyController.h"
#include "game/level/FighterCamera.h"
#include "game/level/GamePlayController.h"
#include "game/level/HUD.h"
#include "game/level/PlayerProfileController.h"
#include "game/level/TimeController.h"

void RegisterLevelOperations(engine::Operations& ops) {
    HUD::RegisterOperations(ops);
    TimeController::RegisterOperations(ops);
    CutSceneController::RegisterOperations(ops);
    GamePlayController::RegisterOperations(ops);
    EnemyController::RegisterOperations(ops);
    PlayerProfileController::RegisterOperations(ops);
    FighterCamera::RegisterOperations(ops);
}
