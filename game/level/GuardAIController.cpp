/*
 * Applies the difficulty's row to a guard's own values as it starts, and holds the guard outside
 * play.
 */
#include "game/level/GuardAIController.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "game/level/CutSceneController.h"
#include "game/level/GuardPressure.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "kit/ai/AttackTokens.h"

float GuardAIController::HealthScale() {
    if (session().isDungeonModeActivated) return 1;
    return GuardPressure::Now().healthScale;
}

bool GuardAIController::Awake() const {
    return session().currentGameState == static_cast<int>(GameContants::GameStates::GamePlay) &&
           !CutSceneController::Holding();
}

void GuardAIController::Start() {
    const GuardPressure& pressure = GuardPressure::Now();
    // Scales the field in place, so a second run would multiply again: 100 on Medium gives 200,
    // then 400.
    maxHealth *= HealthScale();
    minAttackCooldown *= pressure.cooldownScale;
    maxAttackCooldown *= pressure.cooldownScale;
    // Capped because it is a chance: 0.95 on Hard stays at 1, not 1.05.
    blockChance = std::min(1.0f, blockChance + pressure.blockChanceBonus);
    for (engine::GameObject* fighter : engine::scenes().findWithTag(targetTag))
        kit::AttackTokens::Of(*fighter).maxAttackers = pressure.attackTokens;
    kit::AIController::Start();
}
