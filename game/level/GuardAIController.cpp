#include "game/level/GuardAIController.h"

#include "game/level/CutSceneController.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

float GuardAIController::HealthScale() {
    if (session().isDungeonModeActivated) return 1;
    switch (session().currentGPMOde) {
        case GameContants::GamePlayMode::Medium: return 2;
        case GameContants::GamePlayMode::Hard: return 4;
        case GameContants::GamePlayMode::Easy: break;
    }
    return 1;
}

bool GuardAIController::Awake() const {
    return session().currentGameState == static_cast<int>(GameContants::GameStates::GamePlay) &&
           !CutSceneController::Holding();
}

void GuardAIController::Start() {
    maxHealth *= HealthScale();
    kit::AIController::Start();
}
