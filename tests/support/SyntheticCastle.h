#pragma once
// A castle-sized level made of plain colliders, about 120 x 120 m: a
// courtyard, outer walls with walkways on top and a gate in the south wall,
// four corner towers, ramps up to the walkways, a keep with a flight of steps,
// houses, crates and pillars. Benchmarks build their navigation meshes and
// step their crowds on it; a test checks that it is walkable where a level
// must be. The layout is fixed, so every run builds the same castle.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace testsupport {

struct SyntheticCastle {
    // Points the tests walk between.
    static constexpr engine::Vec3 kGateOutside{0, 0, -66};
    static constexpr engine::Vec3 kCourtyard{-20, 0, -20};
    static constexpr engine::Vec3 kWestWalkway{-58.2f, 6, 30};  // on top of the west wall
    static constexpr engine::Vec3 kKeepTerrace{0, 3, 14};    // at the top of the keep's steps
    static constexpr float kHalf = 60;                        // the walls' outer faces

    static void Build(engine::GameObject& root) {
        using engine::BoxShape;
        using engine::Quat;
        using engine::Vec3;
        int n = 0;
        auto box = [&](const Vec3& center, const Vec3& size, const Quat& turn = {}) {
            engine::GameObject& o = root.createChild("Block" + std::to_string(n++));
            o.transform().setLocalPose(center, turn);
            o.addComponent<engine::Collider>(BoxShape{size});
        };
        const float wall = 3, high = 6;
        // The ground within the walls, and a road up to the gate from outside.
        box({0, -0.5f, 0}, {2 * kHalf, 1, 2 * kHalf});
        box({0, -0.5f, -kHalf - 6}, {10, 1, 12});
        // Outer walls; the south one in two parts around an 8 m gate.
        box({0, high / 2, kHalf - wall / 2}, {2 * kHalf, high, wall});
        box({-kHalf + wall / 2, high / 2, 0}, {wall, high, 2 * kHalf});
        box({kHalf - wall / 2, high / 2, 0}, {wall, high, 2 * kHalf});
        float side = (2 * kHalf - 8) / 2;
        box({-4 - side / 2, high / 2, -kHalf + wall / 2}, {side, high, wall});
        box({4 + side / 2, high / 2, -kHalf + wall / 2}, {side, high, wall});
        // Parapets along the outer edge of the walkways.
        box({0, high + 0.5f, kHalf - 0.25f}, {2 * kHalf, 1, 0.5f});
        box({-kHalf + 0.25f, high + 0.5f, 0}, {0.5f, 1, 2 * kHalf});
        box({kHalf - 0.25f, high + 0.5f, 0}, {0.5f, 1, 2 * kHalf});
        // Corner towers.
        for (float x : {-kHalf + 5, kHalf - 5})
            for (float z : {-kHalf + 5, kHalf - 5}) box({x, 7, z}, {10, 14, 10});
        // Ramps from the courtyard up onto the west and east walkways, 18 m long.
        const float run = 18;
        float angle = std::atan2(high, run) * 180.0f / 3.14159265f;
        float foot = kHalf - wall - run / 2;
        box({-foot, high / 2 - 0.2f, 10}, {std::hypot(run, high), 0.4f, 4}, Quat::fromAxisAngle({0, 0, 1}, -angle));
        box({foot, high / 2 - 0.2f, 10}, {std::hypot(run, high), 0.4f, 4}, Quat::fromAxisAngle({0, 0, 1}, angle));
        // The keep, with a terrace in front reached by twelve steps.
        box({0, 7.5f, 30}, {30, 15, 24});
        box({0, 1.5f, 14}, {12, 3, 8});
        for (int i = 0; i < 12; ++i) {
            float top = 0.25f * (i + 1);
            box({0, top / 2, 10 - 0.2f - (11 - i) * 0.4f}, {4, top, 0.4f});
        }
        // Houses along the east side.
        for (int i = 0; i < 6; ++i) box({38, 2.5f, -40 + i * 12.0f}, {8, 5, 6});
        // Crates scattered over the courtyard, and pillars.
        for (int i = 0; i < 40; ++i) {
            float x = -40 + (i % 8) * 9.0f + std::fmod(i * 7.3f, 3.0f);
            float z = -45 + (i / 8) * 9.0f + std::fmod(i * 3.7f, 3.0f);
            float s = 1.0f + std::fmod(i * 0.37f, 1.0f);
            box({x, s / 2, z}, {s, s, s}, Quat::fromAxisAngle({0, 1, 0}, i * 23.0f));
        }
        for (int i = 0; i < 12; ++i) {
            engine::GameObject& p = root.createChild("Pillar" + std::to_string(i));
            p.transform().setLocalPosition({-30 + i * 5.0f, 2, 0});
            p.addComponent<engine::Collider>(engine::CapsuleShape{0.5f, 4});
        }
    }
};

}  // namespace testsupport
