#pragma once
// A simple shaded shape in the 3D world: the desktop renderer draws it with the
// object's world transform; headless runs ignore it. Figures, weapons and the
// levels' buildings are trees of these.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class MeshRenderer : public Component {
    BK_COMPONENT(MeshRenderer)
public:
    enum class Shape { Box, Cylinder, Capsule, Sphere, Cone };
    // What the surface is made of; the renderer paints each kind with a texture
    // of its own, tinted by `color`. Plain is flat colour.
    enum class Material { Plain, Stone, Wood, Gold, Cloth, Metal, Earth, Emissive };

    Shape shape = Shape::Box;
    Vec3 size{1, 1, 1};  // world units along x, y, z
    Color color{0.8f, 0.8f, 0.8f, 1};
    Material material = Material::Plain;
    // Never moves once its scene is built (walls, floors, crates that stay put):
    // the renderer may merge it with other still shapes into a few draws.
    bool isStatic = false;
};

}  // namespace engine
