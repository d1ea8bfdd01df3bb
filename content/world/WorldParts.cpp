/*
 * Builds the world's primitive pieces as child objects and hands each back by reference, so a
 * caller can go on adding to it. Two helpers do the shared work: one attaches a static mesh, the
 * other a collider on the environment layer. Solid pieces call both with matching dimensions,
 * drawn-only ones just the first. Compound pieces start from an empty group that carries the
 * position and yaw, then place their parts in that group's own frame, so turning the group turns
 * the whole piece.
 */
#include "content/world/WorldParts.h"

#include <cmath>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/PointLight.h"

namespace content::world {

namespace {

constexpr float kPi = 3.14159265358979f;

// The size goes on the mesh and the transform's scale is left alone, so children hung under a
// piece are not stretched with it.
engine::MeshRenderer& Draw(engine::GameObject& o, Shape shape, engine::Vec3 size, Look look) {
    auto& mesh = o.addComponent<engine::MeshRenderer>();
    mesh.shape = shape;
    mesh.size = size;
    mesh.color = look.color;
    mesh.material = look.material;
    mesh.isStatic = true;
    return mesh;
}

// Returns the collider so that a caller can still shift its centre, as Column does.
engine::Collider& Solid(engine::GameObject& o, engine::ColliderShape shape) {
    auto& c = o.addComponent<engine::Collider>(std::move(shape));
    c.layer = EnvironmentLayer();
    return c;
}

// A prism of `sides` faces around the y axis, `diameter` across its corners,
// from y = 0 up to `height`, wound outward.
std::shared_ptr<const engine::TriangleMesh> Prism(int sides, float diameter, float height) {
    // Needs at least three sides to enclose a volume. Vertices are stored in pairs, bottom then
    // top, so side s owns 2s and 2s + 1; the index loop relies on that order.
    auto mesh = std::make_shared<engine::TriangleMesh>();
    const float r = diameter / 2;
    for (int s = 0; s < sides; ++s) {
        float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(sides);
        mesh->vertices.push_back({r * std::cos(a), 0, r * std::sin(a)});
        mesh->vertices.push_back({r * std::cos(a), height, r * std::sin(a)});
    }
    // The two cap centres follow the ring: with 12 sides the ring fills 0 to 23, the top centre is
    // 24 and the bottom centre 25.
    const uint32_t top = static_cast<uint32_t>(mesh->vertices.size());
    mesh->vertices.push_back({0, height, 0});
    mesh->vertices.push_back({0, 0, 0});
    auto& ix = mesh->indices;
    for (int s = 0; s < sides; ++s) {
        uint32_t b0 = static_cast<uint32_t>(2 * s), t0 = b0 + 1;
        // The modulo closes the ring: for the last of 12 sides, s = 11, b0 is 22 and b1 wraps to
        // 0.
        uint32_t b1 = static_cast<uint32_t>(2 * ((s + 1) % sides)), t1 = b1 + 1;
        ix.insert(ix.end(), {b0, t0, t1, b0, t1, b1});  // side
        ix.insert(ix.end(), {top, t1, t0});            // top, facing up
        ix.insert(ix.end(), {top + 1, b0, b1});        // bottom, facing down
    }
    return mesh;
}

}  // namespace

// Looked up by name on each call, so colliders here and the arena's navigation mask agree on the
// layer without sharing a stored number.
int EnvironmentLayer() { return engine::physics().layers().define("Environment"); }

engine::GameObject& Group(engine::GameObject& parent, std::string name, engine::Vec3 position, float yaw) {
    engine::GameObject& o = parent.createChild(std::move(name));
    o.transform().setLocalPosition(position);
    if (yaw != 0) o.transform().setLocalEulerAngles({0, yaw, 0});
    return o;
}

engine::GameObject& Block(engine::GameObject& parent, std::string name, engine::Vec3 center, engine::Vec3 size,
                          Look look, float yaw) {
    return TiltedBlock(parent, std::move(name), center, size, look, {0, yaw, 0});
}

// Mesh and collider take the same size and hang on the same turned object, so they stay aligned at
// any angle. Block and Ledge both end up here.
engine::GameObject& TiltedBlock(engine::GameObject& parent, std::string name, engine::Vec3 center,
                                engine::Vec3 size, Look look, engine::Vec3 euler) {
    engine::GameObject& o = parent.createChild(std::move(name));
    o.transform().setLocalPosition(center);
    o.transform().setLocalEulerAngles(euler);
    Draw(o, Shape::Box, size, look);
    Solid(o, engine::BoxShape{size});
    return o;
}

engine::GameObject& Ledge(engine::GameObject& parent, std::string name, engine::Vec3 center, engine::Vec3 size,
                          Look look, float yaw) {
    engine::GameObject& o = Block(parent, std::move(name), center, size, look, yaw);
    o.setTag(kClimbableTag);
    return o;
}

// The object sits at mid-height because the drawn cylinder is centred on it, while the prism
// starts at y = 0. The collider is therefore lowered by half the height: a column 8 high has its
// object at 4 and its prism shifted by -4.
engine::GameObject& Column(engine::GameObject& parent, std::string name, engine::Vec3 base, float diameter,
                           float height, Look look) {
    engine::GameObject& o = parent.createChild(std::move(name));
    o.transform().setLocalPosition(base + engine::Vec3{0, height / 2, 0});
    Draw(o, Shape::Cylinder, {diameter, height, diameter}, look);
    // The prism's corners lie on the drawn circle; its flats a few centimetres inside it.
    Solid(o, engine::MeshShape{Prism(12, diameter, height)}).center = {0, -height / 2, 0};
    return o;
}

engine::GameObject& Decor(engine::GameObject& parent, std::string name, Shape shape, engine::Vec3 center,
                          engine::Vec3 size, Look look, engine::Vec3 euler) {
    engine::GameObject& o = parent.createChild(std::move(name));
    o.transform().setLocalPosition(center);
    o.transform().setLocalEulerAngles(euler);
    Draw(o, shape, size, look);
    return o;
}

engine::GameObject& Ladder(engine::GameObject& parent, std::string name, engine::Vec3 foot, float yaw, float height) {
    engine::GameObject& ladder = Group(parent, std::move(name), foot, yaw);
    ladder.setTag(kLadderTag);
    constexpr float kWidth = 0.8f, kStandOff = 0.12f;  // the rails stand a hand off the wall
    for (float side : {-1.0f, 1.0f})
        Decor(ladder, side < 0 ? "LeftRail" : "RightRail", Shape::Box, {side * kWidth / 2, height / 2 + 0.3f, kStandOff},
              {0.09f, height + 0.6f, 0.09f}, look::Timber);
    int rung = 0;
    // Rungs stop below the top: for a height of 6 there are 13, from 0.35 to 5.75, while the rails
    // run on to 6.6.
    for (float y = 0.35f; y < height; y += 0.45f)
        Decor(ladder, "Rung" + std::to_string(rung++), Shape::Box, {0, y, kStandOff}, {kWidth, 0.06f, 0.07f},
              look::Timber);
    // From the wall's face out to where a climber stands, ground to walkway.
    auto& climb = ladder.addComponent<engine::Collider>(engine::BoxShape{{1.0f, height, 0.6f}}, true);
    // Half the 0.6 depth, so the box begins at the wall's face, z = 0, and reaches out along the
    // ladder's forward.
    climb.center = {0, height / 2, 0.3f};
    climb.layer = EnvironmentLayer();
    return ladder;
}

// The given point is the bracket's top. The light hangs on the flame object, so it shines from
// 0.12 above that point and moves with the flame.
engine::GameObject& Torch(engine::GameObject& parent, std::string name, engine::Vec3 at, float range) {
    engine::GameObject& torch = Group(parent, std::move(name), at);
    Decor(torch, "Bracket", Shape::Cylinder, {0, -0.25f, 0}, {0.12f, 0.5f, 0.12f}, look::Iron);
    engine::GameObject& flame = Decor(torch, "Flame", Shape::Cone, {0, 0.12f, 0}, {0.24f, 0.4f, 0.24f}, look::Flame);
    auto& light = flame.addComponent<engine::PointLight>();
    light.range = range;
    return torch;
}

engine::GameObject& Banner(engine::GameObject& parent, std::string name, engine::Vec3 top, float yaw, Look cloth,
                           float length) {
    engine::GameObject& banner = Group(parent, std::move(name), top, yaw);
    // Turned 90 degrees about z, the upright cylinder becomes a crossbar along x, slightly wider
    // than the cloth.
    Decor(banner, "Pole", Shape::Cylinder, {0, 0, 0}, {0.08f, 1.6f, 0.08f}, look::Iron, {0, 0, 90});
    Decor(banner, "Cloth", Shape::Box, {0, -length / 2, 0.04f}, {1.3f, length, 0.04f}, cloth);
    // The cloth's front face is at z = 0.06 and the crest starts there, so it shows in front
    // instead of sinking in.
    Decor(banner, "Crest", Shape::Box, {0, -length * 0.4f, 0.07f}, {0.55f, 0.55f, 0.02f}, look::Gold, {0, 0, 45});
    return banner;
}

engine::GameObject& PitchedRoof(engine::GameObject& building, engine::Vec3 centerAtEaves, float length, float width,
                                Look look) {
    // Turned by 45 degrees, the square's diagonal lies level and must equal the width, hence the
    // division by root two. A width of 8 gives a side of about 5.66 and a ridge 4 above the eaves.
    const float side = width / std::sqrt(2.0f);
    return Decor(building, "Roof", Shape::Box, centerAtEaves, {length - 0.04f, side, side}, look, {45, 0, 0});
}

engine::GameObject& Tree(engine::GameObject& parent, std::string name, engine::Vec3 base, float height) {
    engine::GameObject& tree = Group(parent, std::move(name), base);
    // For a height of 5 the trunk is 2 tall and the crown spans 1.7 to 5.3: the extra 0.6 sinks
    // its base over the trunk's top, leaving no gap.
    const float trunk = height * 0.4f;
    Column(tree, "Trunk", {}, 0.5f, trunk, look::Timber);
    Decor(tree, "Crown", Shape::Cone, {0, trunk + (height - trunk) / 2, 0},
          {height * 0.45f, height - trunk + 0.6f, height * 0.45f}, look::Hedge);
    return tree;
}

}  // namespace content::world
