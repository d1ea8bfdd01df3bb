#pragma once
// The level's countdown, on the HUD's timer object. On Medium and Hard it
// counts whole seconds down while the game is played (the Pause state holds
// it, and so does a full-screen ad over the game), shows minutes and seconds ("4:59", "1:5"), and asks the HUD for the
// failed dialog when the time is up. Easy has no countdown: timeRemaining then
// keeps its scene value, which is what the time bonus counts. The time running
// out is reported to the level's session, which asks for the failed result.
//
// Exactly one tick chain counts at a time: starting the countdown replaces a
// chain that runs, and resuming keeps the chain that held through the pause
// (starting one only when none runs), so the time always falls by one a second.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Text.h"

class LevelSession;

namespace engine {
class Operations;
}

class TimeController : public engine::Component {
    BK_COMPONENT(TimeController)
public:
    int timeRemaining = 0;             // seconds
    engine::SceneRef<engine::Text> time;
    engine::SceneRef<LevelSession> mLevelSession;
    engine::WaitSeconds delay{1.0f};  // the tick, in game time; made once and reused

    // Loads the level's (or the duel's) countdown and starts ticking.
    void StartTimer();
    // Goes on from the current timeRemaining after a pause.
    void StartAgainTimer();
    bool isCounting() const { return runningRoutines() > 0; }

    static void RegisterOperations(engine::Operations& ops);

private:
    engine::Routine showGameTimer();  // the tick chain
};
