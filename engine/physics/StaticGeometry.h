#pragma once
// The solid, still geometry of a part of the scene as world-space triangles:
// what a navigation mesh is built from.
//
// - Counted: enabled, solid (not trigger) colliders of live objects under the
//   root, on a layer in the mask, that do not move (no dynamic or kinematic
//   body above them, no character mover).
// - Boxes give their 12 triangles, meshes theirs; spheres and capsules a
//   coarse shell (they are pillars and boulders to walk around, not floors).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CollisionLayers.h"

namespace engine {

class GameObject;

struct TriangleSoup {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  // three per triangle, wound counter-clockwise seen from outside
    size_t triangleCount() const { return indices.size() / 3; }
};

// Adds the still geometry under `root` (the root included) to `out`.
void GatherStaticGeometry(GameObject& root, TriangleSoup& out, LayerMask layers = kAllLayers);

}  // namespace engine
