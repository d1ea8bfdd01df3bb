#include "game/level/TimeController.h"

#include <string>

#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "game/level/HUD.h"
#include "game/level/LevelSession.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

namespace {
using G = GameContants;
constexpr int kOpponentsWithOwnTime = 10;  // duels past these use the last level's time
}  // namespace

void TimeController::StartTimer() {
    if (session().currentGPMOde == G::GamePlayMode::Easy) return;
    int index = session().currentLevel;
    if (session().isDungeonModeActivated)
        index = session().currentOpponentPlayer < kOpponentsWithOwnTime ? session().currentOpponentPlayer : G::Total_Levels - 1;
    timeRemaining = G::TimeForLevel(index);
    engine::log("GameTimer");
    stopAllRoutines();
    startRoutine(showGameTimer());
}

void TimeController::StartAgainTimer() {
    // The chain that was running held still through the pause (the game state
    // was Pause) and counts on by itself; a second one would count double.
    if (isCounting()) return;
    startRoutine(showGameTimer());
}

engine::Routine TimeController::showGameTimer() {
    for (;;) {
        // Held in Pause, and under a full-screen ad: seconds the player could not play.
        if (session().currentGameState == static_cast<int>(G::GameStates::GamePlay) && !engine::current().screenCovered())
            --timeRemaining;
        if (timeRemaining <= 0) {
            if (LevelSession* level = mLevelSession.get()) level->TimeUp();
            co_await delay;
            co_return;
        }
        if (auto* txt = time.get()) txt->text = std::to_string(timeRemaining / 60) + ":" + std::to_string(timeRemaining % 60);
        co_await delay;
    }
}

void TimeController::RegisterOperations(engine::Operations& ops) {
    ops.add<&TimeController::StartTimer>("StartTimer");
    ops.add<&TimeController::StartAgainTimer>("StartAgainTimer");
}
