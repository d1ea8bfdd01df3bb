#pragma once
// Turns its object slowly about the vertical axis, so a shop's item shows every
// side. Real time: it keeps turning whatever the game's time scale.
#include "engine/core/Component.h"

namespace content {

class Turntable : public engine::Component {
    BK_COMPONENT(Turntable)
public:
    float degreesPerSecond = 36.0f;

    void onUpdate() override;
};

}  // namespace content
