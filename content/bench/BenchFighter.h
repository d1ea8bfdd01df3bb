#pragma once
// Plays the bench fight's fighter: draws the sword, then swings every
// `swingEvery` seconds by pressing the scene's on-screen weapon and attack
// buttons as a player's finger would, and is healed in full each frame, so the
// fight goes on for as long as the bench runs.
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

namespace content::bench {

class BenchFighter : public engine::Component {
    BK_COMPONENT(BenchFighter)
public:
    float swingEvery = 1.0f;
    engine::ObjectRef weaponButton, attackButton;  // Buttons with their InputButton

    void onUpdate() override;

private:
    float clock_ = 0;
    bool drawn_ = false;
};

}  // namespace content::bench
