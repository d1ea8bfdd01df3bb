#pragma once
// A light that shines from its object's world position in every direction and
// fades out at `range` (a torch in the dungeon, a brazier by the castle gate).
// The desktop renderer lights the world with the nearest few; headless runs
// ignore it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PointLight : public Component {
    BK_COMPONENT(PointLight)
public:
    Color color{1.0f, 0.72f, 0.4f, 1};  // warm torch light
    float intensity = 1.5f;             // multiplier of color at the light
    float range = 8.0f;                 // world units; no light beyond
    // A small, quick flicker, as a flame gives; 0 for a steady light.
    float flicker = 0.15f;
};

}  // namespace engine
