/*
 * Passes named operations on to the HUD's level-complete dialog and to the health bar object. Both
 * references are checked before use: a missing HUD is logged, while a missing bar is passed over
 * without a word.
 */
#include "game/level/EnemyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "game/level/HUD.h"

void EnemyController::showLevelCompleteWithDelay(float pDelay) {
    if (HUD* hud = mHUD.get()) hud->showLevelCompleteDialogWithDelay(pDelay);
    else engine::log("EnemyController: " + gameObject().path() + " was made without a HUD; the duel cannot be won");
}

void EnemyController::ShowHealthBarStatus() {
    if (engine::GameObject* bar = mHealthBarStatus.get()) bar->setActive(true);
}

void EnemyController::RegisterOperations(engine::Operations& ops) {
    ops.add<&EnemyController::showLevelCompleteWithDelay>("showLevelCompleteWithDelay");
    ops.add<&EnemyController::ShowHealthBarStatus>("ShowHealthBarStatus");
}
