#pragma once
// Values shared by the physics interfaces: query filters and results, force
// modes. Units: metres, seconds, kilograms; angles in degrees.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/CollisionLayers.h"

namespace engine {

class GameObject;

// What a query may hit.
struct QueryFilter {
    LayerMask mask = kAllLayers;       // layers it may hit
    bool hitTriggers = false;          // trigger volumes are skipped unless asked for
    const GameObject* ignore = nullptr;  // this object and everything under it are skipped (the caster)
};

// One thing a ray or a sweep met. The object pointers are valid until the end
// of the frame (objects are only freed then); keep object->ref() to hold one longer.
struct RaycastHit {
    GameObject* object = nullptr;  // the object that carries the collider hit
    GameObject* body = nullptr;    // the object of its body or character; `object` for loose static geometry
    Vec3 point;                    // world space
    Vec3 normal;                   // unit, pointing out of what was hit, towards the caster
    float distance = 0;            // along the ray or sweep, metres
    bool trigger = false;
    uint64_t worldId = 0;          // the world's id of the shape hit: equal ids, the same shape
};

// How addForce reads its vector (mass in kilograms, time in game seconds).
enum class ForceMode {
    Force,           // newtons, over the next step
    Acceleration,    // metres per second squared over the next step, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

}  // namespace engine
