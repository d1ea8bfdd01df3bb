#pragma once
// A simple shaded shape in the 3D world: the desktop renderer draws it with the
// object's world transform; headless runs ignore it. Figures and weapons are
// trees of these.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class MeshRenderer : public Component {
    BK_COMPONENT(MeshRenderer)
public:
    enum class Shape { Box, Cylinder, Capsule, Sphere, Cone };
    Shape shape = Shape::Box;
    Vec3 size{1, 1, 1};  // world units along x, y, z
    Color color{0.8f, 0.8f, 0.8f, 1};
};

}  // namespace engine
