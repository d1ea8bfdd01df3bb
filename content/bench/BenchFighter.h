#pragma once
// Plays the bench fight's fighter: draws the sword, then swings every
// `swingEvery` seconds through the same input a player's attack button gives,
// and is healed in full each frame, so the fight goes on for as long as the
// bench runs.
#include "engine/core/Component.h"

namespace content::bench {

class BenchFighter : public engine::Component {
    BK_COMPONENT(BenchFighter)
public:
    float swingEvery = 1.0f;

    void onUpdate() override;

private:
    float clock_ = 0;
    bool drawn_ = false;
};

}  // namespace content::bench
