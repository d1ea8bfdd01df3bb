#pragma once
// A collider: a shape on an object that physics sees.
//
// - Where it belongs: a collider on an object with a RigidBody, or under one
//   (children of the body's object, not under another body), is part of that
//   body; several of them form its compound shape. A collider under a
//   CharacterMover moves with the character. Any other collider is static
//   geometry that stays where its object is (game code may move it by its
//   transform; the world follows at the next step).
// - Shape: a box, a sphere, a capsule (upright along the object's y) or a
//   triangle mesh. Sizes are in the object's units and scaled by its world
//   scale; `center` is the shape's offset in the object's frame. Meshes are
//   for static geometry only; on a moving body they are left out, with a log line.
// - A trigger (`isTrigger`) is a volume that reports what enters and leaves
//   it (onTriggerEnter / onTriggerExit) and pushes nothing. Triggers do not
//   report each other, nor static geometry unless they move with a body or a
//   character.
// - Changing a field (the shape, isTrigger, the layer) or enabling and
//   disabling the component takes effect at the next physics step; a disabled
//   collider is out of the world (a sword's hit box between swings).
// - Hidden objects' colliders leave the world and come back when shown.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Triangles in the object's frame, shared by every collider that uses them.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  // three per triangle
};

struct BoxShape {
    Vec3 size{1, 1, 1};  // full extents along x, y, z
    bool operator==(const BoxShape&) const = default;
};
struct SphereShape {
    float radius = 0.5f;
    bool operator==(const SphereShape&) const = default;
};
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;  // from the bottom of the lower cap to the top of the upper one
    bool operator==(const CapsuleShape&) const = default;
};
struct MeshShape {
    std::shared_ptr<const TriangleMesh> mesh;
    bool operator==(const MeshShape&) const = default;
};
using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

class Collider : public Component {
    BK_COMPONENT(Collider)
public:
    Collider() = default;
    explicit Collider(ColliderShape s, bool trigger = false) : shape(std::move(s)), isTrigger(trigger) {}

    ColliderShape shape = BoxShape{};
    Vec3 center{};             // offset of the shape in the object's frame
    bool isTrigger = false;
    int layer = 0;             // CollisionLayers index
    float friction = 0.5f;     // 0 (ice) to 1 and above
    float restitution = 0.0f;  // bounciness, 0 to 1

    void onShown() override;
    void onHidden() override;
};

}  // namespace engine
