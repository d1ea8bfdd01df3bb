#pragma once
// Keeps a figure sparring for the renderer's bench: it steps round a centre
// facing it (radius 0: turns on the spot), swings its combo every few seconds
// and blocks in between, all on game time through the figures' animator
// parameters (content/anim/FighterAnimator.h). Nothing of the fighter kit:
// only what makes nine figures move as a fight does.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace content::bench {

class SparringFigure : public engine::Component {
    BK_COMPONENT(SparringFigure)
public:
    engine::Vec3 centre;
    float radius = 2.5f;
    float degrees = 0;            // where on the circle it starts
    float degreesPerSecond = 12;  // how fast it steps round
    float attackEvery = 3.2f;     // seconds between combos
    float attackOffset = 0;       // seconds into that cycle it starts at

    void onUpdate() override;

private:
    float clock_ = 0;
    int swingsLeft_ = 0;
    float nextSwing_ = 0;
};

}  // namespace content::bench
