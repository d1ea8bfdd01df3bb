/*
 * Starts each test with a scene that holds one root, World, and lets the test fill it with child
 * objects. The builders place an object, add its collider or mover, and return the part a test
 * goes on to use. A test then runs time forward with Frames or Seconds and reads poses, velocities
 * or a ContactLog. SetUp must have run first, because the builders look World up by name on each
 * call.
 */
#pragma once
// A running engine with an empty scene, and small builders for the things
// physics tests place in it: floors, walls, bodies, triggers, characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/EngineFixture.h"

namespace physicstest {

using engine::BoxShape;
using engine::CapsuleShape;
using engine::Collider;
using engine::GameObject;
using engine::Quat;
using engine::RigidBody;
using engine::SphereShape;
using engine::Vec3;

// Records the physics events an object receives, as "enter:Name" lines.
class ContactLog : public engine::Component {
    BK_COMPONENT(ContactLog)
public:
    std::vector<std::string> events;
    void onTriggerEnter(GameObject& other) override { events.push_back("trigger-enter:" + other.name()); }
    void onTriggerExit(GameObject& other) override { events.push_back("trigger-exit:" + other.name()); }
    void onCollisionEnter(GameObject& other) override { events.push_back("collision-enter:" + other.name()); }
    void onCollisionExit(GameObject& other) override { events.push_back("collision-exit:" + other.name()); }
    // Compares whole entries, so the text needs both the kind and the full name:
    // "trigger-enter:Guard" does not count "trigger-enter:Guard2".
    int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

inline void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class PhysicsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartScene([](engine::Scene& s) { s.createRoot("World"); });
    }
    GameObject& World() { return *S().findRoot("World"); }
    engine::PhysicsWorld& Physics() { return eng->physics(); }

    // A static box, by its centre and full size.
    GameObject& StaticBox(const std::string& name, const Vec3& center, const Vec3& size) {
        GameObject& o = World().createChild(name);
        o.transform().setLocalPosition(center);
        // No RigidBody is added, which is what keeps the box static; Floor and Trigger rely on
        // that.
        o.addComponent<Collider>(BoxShape{size});
        return o;
    }
    // The centre lies half the 1 m thickness below y, so the top face is exactly at y: Floor(0)
    // spans -1 to 0.
    GameObject& Floor(float y = 0, float size = 200) { return StaticBox("Floor", {0, y - 0.5f, 0}, {size, 1, size}); }

    RigidBody& DynamicBox(const std::string& name, const Vec3& at, float mass = 1, const Vec3& size = {1, 1, 1}) {
        GameObject& o = World().createChild(name);
        o.transform().setLocalPosition(at);
        o.addComponent<Collider>(BoxShape{size});
        auto& b = o.addComponent<RigidBody>();
        b.mass = mass;
        return b;
    }
    GameObject& Trigger(const std::string& name, const Vec3& center, const Vec3& size) {
        GameObject& o = StaticBox(name, center, size);
        // StaticBox adds the collider without the trigger argument. The flag is set here before a
        // frame can run, so no step meets the box as solid.
        o.getComponent<Collider>()->isTrigger = true;
        return o;
    }
    // The feet position goes straight into the transform, so the object's origin is at the soles
    // and {0, 0, 0} stands on top of Floor().
    engine::CharacterMover& Character(const std::string& name, const Vec3& feet) {
        GameObject& o = World().createChild(name);
        o.transform().setLocalPosition(feet);
        return o.addComponent<engine::CharacterMover>();
    }
    // Frames of the headless length (1/60 s).
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

}  // namespace physicstest
