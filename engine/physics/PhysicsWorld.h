#pragma once
// The physics world: one per engine, stepped by the engine only, in its fixed
// physics step on scaled game time (so the dialogs' slow motion slows physics
// too). Game code holds components (RigidBody, Collider, CharacterMover) and
// asks the world questions through engine::physics(); it never steps it.
//
// Index: the step and its order · contact events · interpolation · queries ·
// layers and gravity · debug view.
//
// The step. Each physics step of a frame runs, in order:
//   1. bodies, colliders and characters added, removed, shown or hidden since
//      the last step are filed; transforms moved by game code are picked up
//      (a teleport for bodies and characters, a move for static geometry)
//   2. every component's onPhysicsStep (forces, character moves)
//   3. the simulation advances by the fixed step (Bullet underneath)
//   4. bodies' poses go back into their objects' transforms
//   5. contact events are delivered
// Nothing of the simulation runs inside game callbacks, and nothing game code
// asks for mid-step changes the world until the next filing (1), so callbacks
// may add, hide and destroy freely.
//
// Contact events. After each step the world compares what touches now with
// what touched after the step before:
// - A pair that begins to touch gets onTriggerEnter (when either side is a
//   trigger) or onCollisionEnter, once, on both sides; a pair that stops gets
//   onTriggerExit / onCollisionExit. A touch is one pair of bodies,
//   characters or loose colliders, however many points they share. A trigger
//   under a body tells the body's object too (one under a character does not).
// - Events reach every component of a live object (disabled ones too, as
//   with the other lifecycle callbacks), about the other side's object.
// - Never to or about a destroyed object, and never to a hidden one; that
//   holds for an object destroyed or hidden by an earlier callback of the
//   same delivery. A pair that ends because one side was hidden or disabled
//   tells the side that is still there; one that ends by destruction tells nobody.
// - Order: exits, then enters, each sorted by when in the step the touch
//   began (a fast trigger's sweep finds its first touch first) and then by
//   the order the objects joined the world, so runs repeat exactly.
// - Triggers that move with a body or a character are swept along the way
//   they went since the last step (turning included) when that is more than
//   half their thickness, so neither a thrown blade nor a sword's hit box in
//   a fast swing passes through a guard between two steps. A body or
//   character that was put somewhere (a teleport) is not swept across the jump.
//
// Interpolation. Bodies and characters with `interpolate` set show, between
// physics steps, a pose blended between the last two steps:
// - During the steps (onPhysicsStep, contact events) their transforms hold
//   the physics pose, the truth.
// - After the frame's steps, and until the next frame's steps, their
//   transforms show prev + (last - prev) * f, where f is how far scaled time
//   has gone past the last step, as a fraction of a step (Time's
//   physicsStepFraction). So onUpdate, the camera and the renderer see poses
//   that glide even at a time scale of 0.01, where a step comes every 50
//   frames; game logic reads the truth from RigidBody / CharacterMover.
// - A transform found changed by game code (not the pose the world put there)
//   is a teleport: the body goes there and its history starts again, so it
//   jumps instead of sliding across.
//
// Queries see the world as of the last step, with objects added since; call
// syncTransforms() first to see transforms moved since as well. Sweeps of an
// upright capsule or a sphere, and a capsule's overlaps, against the shapes
// characters meet most (other characters, spheres, boxes turned about the
// vertical) are worked out in closed form (internal/UprightSweep.h), to
// Bullet's answers within its millimetre; everything else is Bullet's.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CharacterMover;
class Collider;
class Engine;
class GameObject;
class RigidBody;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    CollisionLayers& layers() { return layers_; }
    const CollisionLayers& layers() const { return layers_; }
    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& g);  // metres per second squared; (0, -9.81, 0) at first

    // --- Queries -------------------------------------------------------------
    // The nearest hit along a ray; `direction` need not be unit length.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      const QueryFilter& filter = {});
    // Every collider along the ray, nearest first (one hit per collider).
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       const QueryFilter& filter = {});
    // A sphere moved along a ray: the first thing it would touch. What the
    // sphere already touches at the start and moves away from is not a hit.
    std::optional<RaycastHit> sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                         float maxDistance, const QueryFilter& filter = {});
    // The same with an upright capsule centred at `center`.
    std::optional<RaycastHit> capsuleCast(const Vec3& center, float radius, float height, const Vec3& direction,
                                          float maxDistance, const QueryFilter& filter = {});
    // The objects whose colliders overlap a sphere or a box (each once, in the
    // order they joined the world).
    std::vector<GameObject*> overlapSphere(const Vec3& center, float radius, const QueryFilter& filter = {});
    std::vector<GameObject*> overlapBox(const Vec3& center, const Vec3& size, const Quat& rotation,
                                        const QueryFilter& filter = {});
    // How deep an upright capsule sits in the solid things around it: one
    // entry per thing, the normal pointing the way out.
    struct Penetration {
        GameObject* object = nullptr;
        Vec3 normal;
        float depth = 0;
    };
    std::vector<Penetration> capsulePenetrations(const Vec3& center, float radius, float height,
                                                 const QueryFilter& filter = {});
    // Files objects added since the last step and picks up transforms moved
    // by game code, so the next query sees them.
    void syncTransforms();

    // --- Debug view ----------------------------------------------------------
    struct DebugShape {
        enum class Kind { Box, Sphere, Capsule, Mesh } kind = Kind::Box;
        enum class Role { Static, Dynamic, Kinematic, Trigger, Character } role = Role::Static;
        Vec3 position;
        Quat rotation;
        Vec3 size;  // box: extents; sphere: diameter in x; capsule: diameter in x, height in y; mesh: bounds
        bool sleeping = false;
    };
    std::vector<DebugShape> debugShapes();
    struct Stats {
        int bodies = 0, staticColliders = 0, triggers = 0, characters = 0, touchingPairs = 0;
    };
    Stats stats() const;

    struct Impl;  // the Bullet side, engine/physics/internal only

private:
    friend class Engine;
    friend class Collider;
    friend class RigidBody;
    friend class CharacterMover;

    // Engine side (see "The step" above).
    void beginSteps();                  // before the frame's first step: physics poses back in place
    void step(float seconds);           // after the components' onPhysicsStep: simulate and report
    void showInterpolated(float fraction);  // after the frame's steps

    // Components' side.
    void attach(Collider& c);
    void detach(Collider& c);
    void attach(RigidBody& b);
    void detach(RigidBody& b);
    void attach(CharacterMover& m);
    void detach(CharacterMover& m);
    // A character finished a move (or was put somewhere): its capsule and its
    // object go there and what it touched is noted.
    void characterMoved(CharacterMover& m, const std::vector<RaycastHit>& touched, bool teleported);
    // Files what joined or left since, without looking at poses (cheap when nothing did).
    void fileNow();
    // A character's move: between these, the sweeps and overlap tests that
    // keep within the box lo..hi look among what the broadphase holds there,
    // gathered once for the move instead of once a query.
    void beginMove(const Vec3& lo, const Vec3& hi);
    void endMove();
    bool stepping() const { return stepping_; }

    CollisionLayers layers_;
    Vec3 gravity_{0, -9.81f, 0};
    bool stepping_ = false;
    std::unique_ptr<Impl> impl_;
};

// The running engine's physics world.
PhysicsWorld& physics();

}  // namespace engine
