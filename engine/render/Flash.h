#pragma once
// A flash over every shape at and below its object: each is drawn `amount` of
// the way toward a warm white (0 none, 1 most). Plain render state: the kit
// sets it (a character just hit flashes, kit/character/Character.h), a
// front-end draws it; the highest flash above a shape counts.
#include "engine/core/Component.h"

namespace engine {

class Flash : public Component {
    BK_COMPONENT(Flash)
public:
    float amount = 0;
};

}  // namespace engine
