#pragma once
// The camera the 3D pass draws through: the object's world position and
// rotation (looking along its forward, +z), a vertical field of view, and the
// part of the screen it draws into (the whole screen unless set). The first live
// enabled camera is the one drawn.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
    BK_COMPONENT(Camera)
public:
    float fieldOfViewDegrees = 50.0f;
    float nearPlane = 0.1f, farPlane = 500.0f;
    Color clearColor{0.1f, 0.1f, 0.12f, 1};
    Vec3 lightDirection{-0.4f, -1.0f, 0.6f};  // the one directional light, world space
};

}  // namespace engine
