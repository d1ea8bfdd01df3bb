/*
 * Assembles a walled castle from simple static shapes, all of them direct children of one root
 * object. Each function places one part of the castle through a shared Builder, which creates the
 * objects, numbers them and counts the shapes. The layout is centred on the origin with y up, the
 * courtyard floor at y = 0 and the gate in the wall at negative z. Positions come from constants
 * and arithmetic without a random source, so every build gives the same castle. The order of the
 * parts affects only the numbers in the object names.
 */
#include "content/bench/BenchCastle.h"

#include <cmath>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"

namespace content::bench {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using Shape = engine::MeshRenderer::Shape;
using Material = engine::MeshRenderer::Material;

// Half the side of the square: the walls run from -60 to 60 and, being 3 thick, have their inner
// faces at 57. The parts below derive their wall positions from these values.
constexpr float kHalf = 60;   // the outer walls' outer faces
constexpr float kWall = 3;    // their thickness
constexpr float kHigh = 6;    // their height (the walkway)
constexpr float kGate = 8;    // the gate's width

constexpr Color kStone{0.62f, 0.60f, 0.58f, 1};
constexpr Color kDarkStone{0.46f, 0.45f, 0.45f, 1};
constexpr Color kFlagstone{0.56f, 0.54f, 0.50f, 1};
constexpr Color kEarth{0.45f, 0.38f, 0.28f, 1};
constexpr Color kTimber{0.50f, 0.34f, 0.20f, 1};
constexpr Color kDarkTimber{0.34f, 0.22f, 0.13f, 1};
constexpr Color kRoof{0.48f, 0.20f, 0.14f, 1};
constexpr Color kGold{0.95f, 0.76f, 0.30f, 1};
constexpr Color kIron{0.45f, 0.47f, 0.50f, 1};
constexpr Color kBanner{0.62f, 0.10f, 0.10f, 1};
constexpr Color kRoyalBanner{0.20f, 0.16f, 0.50f, 1};
constexpr Color kFlame{1.0f, 0.62f, 0.22f, 1};
constexpr Color kWindow{1.0f, 0.78f, 0.42f, 1};

// Keeps a reference to the root, which must outlive the builder. Shapes and torch lights have
// separate counters.
class Builder {
public:
    explicit Builder(GameObject& root) : root_(root) {}

    // Places one primitive. `at` is its centre, so something standing on the ground needs half its
    // height as y; `euler` is in degrees. The running number gives each shape of this builder its
    // own name.
    GameObject& shape(Shape s, Material m, const Vec3& at, const Vec3& size, const Color& c, const Vec3& euler = {}) {
        GameObject& o = root_.createChild("Shape" + std::to_string(count_++));
        o.transform().setLocalPosition(at);
        o.transform().setLocalEulerAngles(euler);
        auto& mesh = o.addComponent<engine::MeshRenderer>();
        mesh.shape = s;
        mesh.size = size;
        mesh.color = c;
        mesh.material = m;
        mesh.isStatic = true;
        return o;
    }
    GameObject& box(Material m, const Vec3& at, const Vec3& size, const Color& c, const Vec3& euler = {}) {
        return shape(Shape::Box, m, at, size, c, euler);
    }

    // A torch on a wall: a bracket, a flame and its light. `out` points away from the wall.
    void torch(const Vec3& at, const Vec3& out) {
        // `out` has to be of unit length, as the offsets are multiples of it. A torch adds three
        // shapes to the count; its light is created directly and is not counted.
        box(Material::Metal, at - out * 0.12f, {0.12f, 0.5f, 0.12f}, kIron);
        shape(Shape::Cylinder, Material::Wood, at + Vec3{0, 0.25f, 0} + out * 0.1f, {0.09f, 0.5f, 0.09f}, kDarkTimber);
        shape(Shape::Cone, Material::Emissive, at + Vec3{0, 0.62f, 0} + out * 0.1f, {0.22f, 0.36f, 0.22f}, kFlame);
        GameObject& light = root_.createChild("Torch" + std::to_string(torches_++));
        light.transform().setLocalPosition(at + Vec3{0, 0.8f, 0} + out * 0.45f);
        auto& l = light.addComponent<engine::PointLight>();
        l.range = 9;
        l.intensity = 1.6f;
    }

    // Battlements along a wall top from a to b (a straight line along x or z).
    void battlements(const Vec3& a, const Vec3& b, const Vec3& outward) {
        Vec3 run = b - a;
        float length = run.length();
        // The two ends must differ, because the direction is found by dividing by their distance.
        Vec3 along = run / length;
        // The count is rounded down and the blocks are then spread evenly. A wall 100 long gets
        // 41, about 2.44 apart, with half a step free at each end. A run shorter than 2.4 gets
        // none.
        int merlons = static_cast<int>(length / 2.4f);
        for (int i = 0; i < merlons; ++i) {
            Vec3 at = a + along * ((static_cast<float>(i) + 0.5f) * length / static_cast<float>(merlons));
            // The longer side of a block follows the wall, so x and z swap for walls along z.
            Vec3 size = std::fabs(along.x) > 0.5f ? Vec3{1.3f, 1.1f, 0.6f} : Vec3{0.6f, 1.1f, 1.3f};
            box(Material::Stone, at + outward * 0.3f + Vec3{0, 0.55f, 0}, size, kStone);
        }
    }

    void ladder(const Vec3& foot, float height, float yaw) {
        // The offset to the rails turns with the yaw, so they stay at the ends of the rungs. The
        // rails are 0.56 apart, the same as the rung width.
        Vec3 side = engine::Quat::fromEulerDegrees({0, yaw, 0}).rotate({0.28f, 0, 0});
        for (float s : {-1.0f, 1.0f})
            box(Material::Wood, foot + side * s + Vec3{0, height / 2, 0}, {0.08f, height, 0.08f}, kTimber, {0, yaw, 0});
        // Rungs start at 0.3 and stay below the top; a height of 6 gives 17 of them.
        for (float y = 0.3f; y < height; y += 0.35f)
            box(Material::Wood, foot + Vec3{0, y, 0}, {0.56f, 0.05f, 0.06f}, kTimber, {0, yaw, 0});
    }

    int count() const { return count_; }

private:
    GameObject& root_;
    int count_ = 0;
    int torches_ = 0;
};

void Ground(Builder& b) {
    // Earth all round the walls, flagstones inside, a road up to the gate. None
    // of them lies over another: a floor drawn twice is paid for twice.
    const float far = 200, inner = kHalf - kWall;
    // These two slabs take the full width of 520, corners included, so the side slabs below are
    // only as long as the castle. The square in the middle is left open for the flagstones.
    b.box(Material::Earth, {0, -0.55f, kHalf + far / 2}, {2 * (kHalf + far), 1, far}, kEarth);
    b.box(Material::Earth, {0, -0.55f, -kHalf - far / 2}, {2 * (kHalf + far), 1, far}, kEarth);
    for (float s : {-1.0f, 1.0f})
        b.box(Material::Earth, {s * (kHalf + far / 2), -0.55f, 0}, {far, 1, 2 * kHalf}, kEarth);
    // Ends at the inner wall faces and has its top at y = 0. The strip from 57 to 60 is left to
    // the walls that stand on it.
    b.box(Material::Stone, {0, -0.05f, 0}, {2 * inner, 0.1f, 2 * inner}, kFlagstone);
    // Through the gate and out to the road's end.
    b.box(Material::Stone, {0, -0.05f, -kHalf - 8.5f}, {kGate, 0.1f, 23}, kDarkStone);
}

void OuterWalls(Builder& b) {
    const float mid = kHigh / 2;
    b.box(Material::Stone, {0, mid, kHalf - kWall / 2}, {2 * kHalf, kHigh, kWall}, kStone);
    b.box(Material::Stone, {-kHalf + kWall / 2, mid, 0}, {kWall, kHigh, 2 * kHalf}, kStone);
    b.box(Material::Stone, {kHalf - kWall / 2, mid, 0}, {kWall, kHigh, 2 * kHalf}, kStone);
    // What remains of the front wall on each side of the gate: (120 - 8) / 2 = 56, centred at x =
    // 32 and -32.
    float side = (2 * kHalf - kGate) / 2;
    for (float s : {-1.0f, 1.0f})
        b.box(Material::Stone, {s * (kGate / 2 + side / 2), mid, -kHalf + kWall / 2}, {side, kHigh, kWall}, kStone);
    // A plinth of darker stone along the foot of the walls, inside.
    b.box(Material::Stone, {0, 0.4f, kHalf - kWall - 0.3f}, {2 * kHalf - 2 * kWall, 0.8f, 0.6f}, kDarkStone);
    // Walkways of planks on top, battlements on the outer edge.
    const float top = kHigh + 0.05f;
    b.box(Material::Wood, {0, top, kHalf - kWall / 2}, {2 * kHalf - 2, 0.1f, kWall - 0.6f}, kTimber);
    b.box(Material::Wood, {-kHalf + kWall / 2, top, 0}, {kWall - 0.6f, 0.1f, 2 * kHalf - 2}, kTimber);
    b.box(Material::Wood, {kHalf - kWall / 2, top, 0}, {kWall - 0.6f, 0.1f, 2 * kHalf - 2}, kTimber);
    // The battlements stop 10 short of the corners, where the round towers reach in to 49.5. Those
    // on the front wall also leave out the gate towers, which end at 8 from the middle.
    b.battlements({-kHalf + 10, kHigh, kHalf - 0.3f}, {kHalf - 10, kHigh, kHalf - 0.3f}, {0, 0, 1});
    b.battlements({-kHalf + 0.3f, kHigh, -kHalf + 10}, {-kHalf + 0.3f, kHigh, kHalf - 10}, {-1, 0, 0});
    b.battlements({kHalf - 0.3f, kHigh, -kHalf + 10}, {kHalf - 0.3f, kHigh, kHalf - 10}, {1, 0, 0});
    b.battlements({-kHalf + 10, kHigh, -kHalf + 0.3f}, {-kGate / 2 - 4, kHigh, -kHalf + 0.3f}, {0, 0, -1});
    b.battlements({kGate / 2 + 4, kHigh, -kHalf + 0.3f}, {kHalf - 10, kHigh, -kHalf + 0.3f}, {0, 0, -1});
}

void Towers(Builder& b) {
    for (float x : {-kHalf + 5, kHalf - 5})
        for (float z : {-kHalf + 5, kHalf - 5}) {
            // The parts are stacked by their centres: the shaft ends at 14, the ring at 14.8 and
            // the cone at 22.4, where the ball is sunk in slightly.
            b.shape(Shape::Cylinder, Material::Stone, {x, 7, z}, {11, 14, 11}, kStone);
            b.shape(Shape::Cylinder, Material::Stone, {x, 14.4f, z}, {12, 0.8f, 12}, kDarkStone);
            b.shape(Shape::Cone, Material::Wood, {x, 18.6f, z}, {12.4f, 7.6f, 12.4f}, kRoof);
            b.shape(Shape::Sphere, Material::Gold, {x, 22.6f, z}, {0.7f, 0.7f, 0.7f}, kGold);
            // Arrow slits, lit from inside.
            for (int i = 0; i < 4; ++i) {
                // The slits face the diagonals at 45, 135, 225 and 315 degrees. Their outer face
                // is at 5.55, just proud of the shaft's radius of 5.5, so they are not buried in
                // the stone.
                float a = static_cast<float>(i) * 90.0f + 45.0f;
                Vec3 out = engine::Quat::fromEulerDegrees({0, a, 0}).rotate({0, 0, 1});
                b.box(Material::Emissive, Vec3{x, 9.5f, z} + out * 5.45f, {0.35f, 1.4f, 0.2f}, kWindow, {0, a, 0});
            }
        }
}

void Gate(Builder& b) {
    const float z = -kHalf + kWall / 2;
    for (float s : {-1.0f, 1.0f}) {
        // The gate towers are deeper than the wall and their front lies at z = -61.5. The torches
        // and the gold plate are placed against that face.
        b.box(Material::Stone, {s * (kGate / 2 + 2), 5, z - 0.5f}, {4, 10, 5}, kStone);
        b.box(Material::Stone, {s * (kGate / 2 + 2), 10.3f, z - 0.5f}, {4.4f, 0.6f, 5.4f}, kDarkStone);
        b.torch({s * (kGate / 2 + 0.15f), 3.2f, z - 3.1f}, {0, 0, -1});
    }
    // The arch over the gate and the two leaves of the door, open.
    b.box(Material::Stone, {0, 8, z - 0.5f}, {kGate, 4, 5}, kStone);
    b.box(Material::Gold, {0, 8.6f, z - 3.05f}, {2.2f, 1.2f, 0.1f}, kGold);
    // The sign of s mirrors both the position and the 8 degree turn. The iron bands use the same
    // angle, so they stay parallel to their leaf.
    for (float s : {-1.0f, 1.0f}) {
        GameObject& leaf = b.box(Material::Wood, {s * (kGate / 2 - 0.4f), 3, z - 1.2f}, {0.3f, 6, 3.6f}, kDarkTimber,
                                 {0, s * 8.0f, 0});
        (void)leaf;
        for (float y : {1.2f, 3.0f, 4.8f})
            b.box(Material::Metal, {s * (kGate / 2 - 0.2f), y, z - 1.2f}, {0.08f, 0.22f, 3.5f}, kIron, {0, s * 8.0f, 0});
    }
}

void Ramps(Builder& b) {
    const float run = 18;
    // A rise of 6 over a run of 18 gives about 18.4 degrees, and the plank is the hypotenuse,
    // about 18.97 long.
    float angle = std::atan2(kHigh, run) * 180.0f / 3.14159265f;
    // Despite the name this is the middle of the ramp in x, 48, so it runs from 39 to the inner
    // wall face at 57. The sign of s in the angle makes each ramp climb towards its own wall.
    float foot = kHalf - kWall - run / 2;
    for (float s : {-1.0f, 1.0f})
        b.box(Material::Wood, {s * foot, kHigh / 2 - 0.2f, 10}, {std::hypot(run, kHigh), 0.4f, 4}, kTimber,
              {0, 0, s * angle});
    b.ladder({-20, 0, kHalf - kWall - 0.4f}, kHigh, 0);
    b.ladder({20, 0, kHalf - kWall - 0.4f}, kHigh, 0);
    // This ladder leans on a side wall, so it is turned by 90 degrees to set its rungs along z.
    b.ladder({kHalf - kWall - 0.4f, 0, -30}, kHigh, 90);
}

void Keep(Builder& b) {
    b.box(Material::Stone, {0, 7.5f, 30}, {30, 15, 24}, kStone);
    b.box(Material::Stone, {0, 15.4f, 30}, {31, 0.8f, 25}, kDarkStone);
    b.battlements({-14.5f, 15.8f, 17.7f}, {14.5f, 15.8f, 17.7f}, {0, 0, -1});
    for (float x : {-15.0f, 15.0f}) {
        b.shape(Shape::Cylinder, Material::Stone, {x, 10, 18}, {5, 20, 5}, kStone);
        b.shape(Shape::Cone, Material::Wood, {x, 22.5f, 18}, {5.6f, 5, 5.6f}, kRoof);
    }
    // Lit windows in two rows across the front.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i)
            b.box(Material::Emissive, {-10 + static_cast<float>(i) * 4, 6.5f + static_cast<float>(row) * 4.5f, 17.95f},
                  {1.0f, 1.8f, 0.1f}, kWindow);
    // The royal terrace: gold-trimmed, with steps up from the courtyard.
    b.box(Material::Stone, {0, 1.5f, 14}, {12, 3, 8}, kDarkStone);
    b.box(Material::Gold, {0, 3.02f, 14}, {12.2f, 0.06f, 8.2f}, kGold);
    // The cloth's top is at 3.08 and the gold's at 3.05, so the carpet shows above the trim.
    b.box(Material::Cloth, {0, 3.06f, 14}, {3, 0.04f, 8}, kBanner);
    // Twelve solid blocks, each 0.25 taller than the one before. The first is at z = 5.4; the
    // last, at 9.8, is 3 high and touches the terrace, so steps and terrace end level.
    for (int i = 0; i < 12; ++i) {
        float top = 0.25f * static_cast<float>(i + 1);
        b.box(Material::Stone, {0, top / 2, 10 - 0.2f - static_cast<float>(11 - i) * 0.4f}, {4, top, 0.4f}, kFlagstone);
    }
    b.box(Material::Gold, {0, 4.3f, 16.8f}, {1.6f, 2.6f, 1.2f}, kGold);  // the throne
    b.box(Material::Cloth, {0, 3.8f, 16.1f}, {1.2f, 0.2f, 0.9f}, kRoyalBanner);
    for (float x : {-5.5f, 5.5f}) {
        b.shape(Shape::Cylinder, Material::Gold, {x, 4.5f, 10.4f}, {0.4f, 3, 0.4f}, kGold);
        b.torch({x, 6.0f, 10.4f}, {0, 0, -1});
    }
    for (float x : {-8.0f, 8.0f}) b.box(Material::Cloth, {x, 9, 17.9f}, {2.2f, 7, 0.05f}, kRoyalBanner);
}

void Houses(Builder& b) {
    for (int i = 0; i < 6; ++i) {
        float z = -40 + static_cast<float>(i) * 12.0f;
        b.box(Material::Stone, {38, 1.5f, z}, {8, 3, 6}, kDarkStone);
        b.box(Material::Wood, {38, 3.8f, z}, {8, 1.6f, 6}, kTimber);
        // Two slabs tilted in opposite directions form the roof. At 38 degrees a slab of 3.9
        // covers about 3.07, from 0.06 to 3.14 off the centre line, so they nearly meet at the
        // ridge and overhang the walls a little.
        for (float s : {-1.0f, 1.0f})
            b.box(Material::Wood, {38, 5.5f, z + s * 1.6f}, {8.6f, 0.25f, 3.9f}, kRoof, {s * 38.0f, 0, 0});
        b.box(Material::Wood, {33.95f, 1.1f, z}, {0.1f, 2.2f, 1.2f}, kDarkTimber);  // the door
        b.box(Material::Emissive, {33.95f, 3.9f, z + 1.6f}, {0.1f, 0.8f, 0.8f}, kWindow);
    }
}

void Courtyard(Builder& b) {
    // Crates scattered about, some stacked.
    for (int i = 0; i < 40; ++i) {
        // A grid of 8 columns and 5 rows, 9 apart, with a shift below 3 taken from the index in
        // place of a random number. Crate 10 is in column 2, row 1, and lands near x = -21, z =
        // -35.
        float x = -40 + static_cast<float>(i % 8) * 9.0f + std::fmod(static_cast<float>(i) * 7.3f, 3.0f);
        float z = -45 + static_cast<float>(i / 8) * 9.0f + std::fmod(static_cast<float>(i) * 3.7f, 3.0f);
        if (std::fabs(x) < 8 && z > -30 && z < -10) continue;  // the fight's ground stays clear
        // Edges range from 1 to just under 2. The stacked crate below uses this size to sit
        // exactly on top.
        float s = 1.0f + std::fmod(static_cast<float>(i) * 0.37f, 1.0f);
        b.box(Material::Wood, {x, s / 2, z}, {s, s, s}, kTimber, {0, static_cast<float>(i) * 23.0f, 0});
        if (i % 3 == 0)
            b.box(Material::Wood, {x + 0.1f, s + 0.35f, z}, {0.7f, 0.7f, 0.7f}, kDarkTimber,
                  {0, static_cast<float>(i) * 41.0f, 0});
    }
    // A row of pillars with banners between them.
    for (int i = 0; i < 12; ++i) {
        float x = -30 + static_cast<float>(i) * 5.0f;
        b.shape(Shape::Cylinder, Material::Stone, {x, 2, 0}, {0.9f, 4, 0.9f}, kStone);
        b.box(Material::Stone, {x, 4.15f, 0}, {1.2f, 0.3f, 1.2f}, kDarkStone);
        // Banners fill every other gap: six of them, halfway between pillars that stand 5 apart.
        if (i % 2 == 0 && i < 11) b.box(Material::Cloth, {x + 2.5f, 2.6f, 0}, {1.4f, 2.6f, 0.05f}, kBanner);
    }
    // A well in the middle of the yard.
    b.shape(Shape::Cylinder, Material::Stone, {-18, 0.5f, -36}, {2.4f, 1, 2.4f}, kDarkStone);
    // The cylinder below is solid, so this disc has its top at 1.005, just above the rim at 1, to
    // be seen at all.
    b.shape(Shape::Cylinder, Material::Earth, {-18, 0.98f, -36}, {2.0f, 0.05f, 2.0f}, {0.2f, 0.25f, 0.32f, 1});
    for (float s : {-1.0f, 1.0f}) b.box(Material::Wood, {-18 + s * 1.1f, 1.6f, -36}, {0.15f, 2.2f, 0.15f}, kTimber);
    b.box(Material::Wood, {-18, 2.75f, -36}, {2.6f, 0.15f, 0.15f}, kTimber);
}

void WallTorchesAndBanners(Builder& b) {
    const float inner = kHalf - kWall;
    for (int i = 0; i < 5; ++i) {
        // Runs from -40 to 40 in steps of 20 and serves as x on the back wall and as z on the side
        // walls. The banners hang halfway between, on the back wall only.
        float t = -40 + static_cast<float>(i) * 20.0f;
        b.torch({t, 3.2f, inner - 0.05f}, {0, 0, -1});
        b.torch({-inner + 0.05f, 3.2f, t}, {1, 0, 0});
        b.torch({inner - 0.05f, 3.2f, t}, {-1, 0, 0});
        b.box(Material::Cloth, {t + 10, 3.4f, inner - 0.06f}, {1.6f, 3.4f, 0.05f}, kBanner);
    }
    // The front wall has its own positions, which keep clear of the gate opening between -4 and 4.
    for (float x : {-30.0f, -16.0f, 16.0f, 30.0f}) b.torch({x, 3.2f, -inner + 0.05f}, {0, 0, 1});
}

}  // namespace

// Returns the number of shapes, without the 23 torch lights. A second call on the same root would
// start the names at Shape0 again and lay a second castle over the first.
int BuildBenchCastle(GameObject& root) {
    Builder b(root);
    Ground(b);
    OuterWalls(b);
    Towers(b);
    Gate(b);
    Ramps(b);
    Keep(b);
    Houses(b);
    Courtyard(b);
    WallTorchesAndBanners(b);
    return b.count();
}

}  // namespace content::bench
