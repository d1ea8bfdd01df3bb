#pragma once
// Inside the physics world: the Bullet objects and the records that tie them
// to components. Only engine/physics sources include this (and with it Bullet).
//
// One Rec per Bullet collision object:
// - Static:    a loose solid collider (level geometry), or one under a character
// - Trigger:   a trigger collider, loose or moving with a body or character
// - Body:      a RigidBody; its solid colliders are the parts of one compound
// - Character: a CharacterMover's capsule
// A "rig" is the body or character a collider moves with (its Rec id); two
// shapes of one rig never touch each other.
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics_detail {

inline btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat quat(const btQuaternion& q) { return Quat{q.w(), q.x(), q.y(), q.z()}.normalized(); }
inline btTransform bt(const Vec3& p, const Quat& q) { return btTransform(bt(q), bt(p)); }

enum class RecKind { Static, Trigger, Body, Character };

// A triangle mesh turned into Bullet's tree, shared by the colliders using it.
struct MeshData {
    std::shared_ptr<const TriangleMesh> mesh;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

struct Rec {
    uint64_t id = 0;  // joins the world in this order; events and filing follow it
    RecKind kind = RecKind::Static;
    // Declared so that they go in the safe order: the object, then its shape,
    // then the shape's parts and the mesh tree they point into.
    std::shared_ptr<MeshData> mesh;
    std::vector<std::unique_ptr<btCollisionShape>> parts;  // compound children
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    std::weak_ptr<GameObject> owner;     // the object events go to and are about
    std::weak_ptr<GameObject> alsoTell;  // a trigger's body or character object
    GameObject* ownerObject = nullptr;   // valid while `live`
    std::vector<GameObject*> partObjects;  // a body's compound child i is on partObjects[i]
    Collider* collider = nullptr;        // static and trigger recs; valid while `live`
    uint64_t rig = 0;                    // the body or character it moves with; 0: loose
    bool moving = false;                 // a body, a character, or moves with one
    bool dynamic = false;                // a dynamic body
    bool hasShape = true;                // false for a body with no solid collider
    int layer = 0;
    bool live = true;                    // false once its component left; skipped by queries
    bool inWorld = false;
    // Triggers moving with a body or a character are swept along the way
    // they went: where the step began, where the last one left them, and
    // (on a body) their pose relative to it.
    btTransform offsetFromRig = btTransform::getIdentity();
    btTransform stepStart = btTransform::getIdentity();
    btTransform previousPose = btTransform::getIdentity();
    bool hasPrevious = false;
    float smallestExtent = 0, reach = 0;  // metres: its thinnest extent, and centre to farthest point
    // Bodies and characters: the step in which they were last put somewhere,
    // so what they carry is not swept across the jump.
    uint64_t teleportedInStep = 0;
};

// Where an interpolated pose goes: the last two physics poses.
struct PoseHistory {
    Vec3 prevPosition, lastPosition;
    Quat prevRotation, lastRotation;
    void reset(const Vec3& p, const Quat& q) {
        prevPosition = lastPosition = p;
        prevRotation = lastRotation = q;
    }
    void push(const Vec3& p, const Quat& q) {
        prevPosition = lastPosition;
        prevRotation = lastRotation;
        lastPosition = p;
        lastRotation = q;
    }
};

// What a collider was built from: a change rebuilds it.
struct ColliderSignature {
    bool enabled = false;
    bool isTrigger = false;
    int layer = 0;
    ColliderShape shape;
    Vec3 center;
    Vec3 scale;
    float friction = 0, restitution = 0;
    bool operator==(const ColliderSignature&) const = default;
};

// Entries keep raw component pointers, dereferenced only while `comp` has
// not expired; `key` and `object` are kept to forget them by, never followed.
struct ColliderEntry {
    std::weak_ptr<Component> comp;
    Collider* collider = nullptr;
    const Component* key = nullptr;  // what serialOf knows it by
    uint64_t serial = 0;
    bool wanted = true;   // attached (shown); false: to be taken out
    bool built = false;
    ColliderSignature sig;
    uint64_t rec = 0;      // its own Rec (static or trigger); 0 when a body part or out
    uint64_t bodyRig = 0;  // the body it is a part of
    unsigned long long version = 0;  // transform version its pose was taken at
    bool warnedMesh = false;
};

struct BodySignature {
    RigidBody::Type type = RigidBody::Type::Dynamic;
    float mass = 0, linearDamping = 0, angularDamping = 0;
    bool useGravity = true;
    bool locks[6] = {};
    bool operator==(const BodySignature&) const = default;
};

struct BodyEntry {
    std::weak_ptr<Component> comp;
    RigidBody* body = nullptr;
    const Component* key = nullptr;
    const GameObject* object = nullptr;
    uint64_t serial = 0;
    bool wanted = true;
    uint64_t rec = 0;
    std::vector<uint64_t> parts;  // collider serials, in order
    bool compoundDirty = true;
    BodySignature sig;
    PoseHistory history;
    int depth = 0;         // in the hierarchy: parents' poses are written first
};

struct CharacterEntry {
    std::weak_ptr<Component> comp;
    CharacterMover* mover = nullptr;
    const Component* key = nullptr;
    const GameObject* object = nullptr;
    uint64_t serial = 0;
    bool wanted = true;
    uint64_t rec = 0;
    float builtRadius = 0, builtHeight = 0;
    int builtLayer = -1;
    PoseHistory history;
    std::vector<uint64_t> touches;  // recs its last move touched
    int depth = 0;
};

// Broadphase rule: which pairs of recs the simulation looks at.
bool MayTouch(const Rec& a, const Rec& b, const CollisionLayers& layers);

// Bullet's world, with one change to its step. Bullet refreshes the bounds of
// every awake object at each step, and a still object counts as awake: each
// refresh moves it into the broadphase's tree of moving things, which then
// holds the whole castle. Only the bodies the simulation moves need it here;
// everything else is put in place by the world's filing and has its bounds
// refreshed then (putInWorld, a moved collider or body, a character's move).
struct SteppedWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            if (!o->isStaticOrKinematicObject() && o->isActive()) updateSingleAabb(o);
        }
    }
};

}  // namespace engine::physics_detail

namespace engine {

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics_detail::SteppedWorld world{&dispatcher, &broadphase, &solver, &config};
    struct Filter : btOverlapFilterCallback {
        const CollisionLayers* layers = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    } filter;

    uint64_t nextId = 1;
    std::map<uint64_t, std::unique_ptr<physics_detail::Rec>> recs;
    // The triggers that move with a body or a character, in the order of
    // recs (the step looks at them twice; the castle's still recs it skips).
    std::vector<physics_detail::Rec*> movingTriggerList;
    bool movingTriggerListValid = false;
    std::map<uint64_t, physics_detail::ColliderEntry> colliders;  // by serial
    // The same entries in the same order, for the walks of every step
    // (map nodes are stable; the list is made again after one joins or goes).
    std::vector<physics_detail::ColliderEntry*> colliderList;
    bool colliderListValid = false;
    std::map<uint64_t, physics_detail::BodyEntry> bodies;
    std::map<uint64_t, physics_detail::CharacterEntry> characters;
    std::unordered_map<const Component*, uint64_t> serialOf;
    std::unordered_map<const GameObject*, uint64_t> rigOnObject;  // body or character serial
    std::unordered_map<const TriangleMesh*, std::weak_ptr<physics_detail::MeshData>> meshCache;
    bool dirty = false;
    // The open move's box and what the broadphase holds in it (beginMove).
    bool moveOpen = false;
    btVector3 moveLo, moveHi;
    std::vector<btCollisionObject*> moveCandidates;
    unsigned layersVersion = 0;
    uint64_t steps = 0;  // physics steps taken
    ContactTracker contacts;

    physics_detail::Rec* rec(uint64_t id) const;
    static physics_detail::Rec* recOf(const btCollisionObject* o) {
        return o ? static_cast<physics_detail::Rec*>(o->getUserPointer()) : nullptr;
    }
    GameObject* objectOfHit(const physics_detail::Rec& r, int part) const;
    bool passes(const physics_detail::Rec& r, const QueryFilter& f, const GameObject* hitObject) const;

    // Filing (WorldFiling.cpp).
    const std::vector<physics_detail::ColliderEntry*>& colliderEntries();
    const std::vector<physics_detail::Rec*>& movingTriggers();
    void file();
    void refreshSignatures();
    void syncPoses();
    physics_detail::Rec& addRec(physics_detail::RecKind kind, GameObject& owner);
    void removeRec(uint64_t id);
    void putInWorld(physics_detail::Rec& r);
    void takeOutOfWorld(physics_detail::Rec& r);
    void buildCollider(physics_detail::ColliderEntry& e);
    void unbuildCollider(physics_detail::ColliderEntry& e);
    void buildBody(physics_detail::BodyEntry& e);
    void rebuildCompound(physics_detail::BodyEntry& e);
    void buildCharacter(physics_detail::CharacterEntry& e);
    void applyBodySettings(physics_detail::BodyEntry& e);
    void teleportBody(physics_detail::BodyEntry& e, const Vec3& p, const Quat& q);
    void placeCharacterRec(physics_detail::CharacterEntry& e);
    void teleportCharacter(physics_detail::CharacterEntry& e, const Vec3& at);
    std::unique_ptr<btCollisionShape> makeShape(const Collider& c, const Vec3& scale,
                                                std::shared_ptr<physics_detail::MeshData>& meshOut);

    // Stepping (WorldStep.cpp).
    void applyPending();
    void writeBack();
    void gatherContacts();
    void sweepFastTriggers();
};

}  // namespace engine
