#pragma once
// The kit's guard AI with the game's difficulty (GuardPressure's row of it):
// in a story level a guard starts with twice its template's maximum health on
// Medium and four times on Hard; on Easy, and in every duel, it keeps the
// template's. On Medium and Hard its turns come sooner, it blocks more often,
// and more guards may be at the fighter at once (the fighter's attack
// tokens). All of it happens once, as the guard starts, before the kit fills
// its health, so a change of difficulty counts from the next level.
//
// While the game is not in play (the cut scene plays, a dialog is up, a
// result is coming) guards hold where they are: nobody is cut down while the
// player watches.
#include "kit/ai/AIController.h"

class GuardAIController : public kit::AIController {
    BK_COMPONENT(GuardAIController)
public:
    // What the difficulty multiplies a guard's maximum health by, now.
    static float HealthScale();

protected:
    bool Awake() const override;
    void Start() override;
};
