#pragma once
// Turns a shop's item on its stand, in real time (whatever the game's time
// scale). With `swayDegrees` 0 it turns round and round; otherwise it sways
// that far either side of its starting facing, so the face it was built to
// show (a blade's flat, a shield's front) stays towards the player.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace content {

class Turntable : public engine::Component {
    BK_COMPONENT(Turntable)
public:
    float degreesPerSecond = 36.0f;  // a full turn's speed
    float swayDegrees = 0;
    float swaySeconds = 6.0f;        // one sway there and back

    void onUpdate() override;

private:
    bool started_ = false;
    engine::Quat facing_;
    double swayTime_ = 0;
};

}  // namespace content
