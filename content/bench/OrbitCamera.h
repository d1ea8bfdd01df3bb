#pragma once
// Circles its object round a point, looking at it: the bench's camera goes
// all the way round the fight, so every side of the castle and every angle
// of the sun's shadows is drawn in one run.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace content::bench {

class OrbitCamera : public engine::Component {
    BK_COMPONENT(OrbitCamera)
public:
    engine::Vec3 target;
    float radius = 9, height = 3.2f;
    float degrees = 0;
    float degreesPerSecond = 12;

    void onUpdate() override;
    // Puts the camera where it is at `degrees` now.
    void place();
};

}  // namespace content::bench
