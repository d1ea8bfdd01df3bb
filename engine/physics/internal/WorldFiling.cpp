// Filing: turning the components that were shown, hidden, changed or moved
// into Bullet objects, in the order they joined, so runs repeat exactly.
#include <algorithm>
#include <cmath>

#include "engine/core/Current.h"
#include "engine/physics/internal/WorldState.h"

namespace engine {

using namespace physics_detail;

namespace {

constexpr float kPlaceholderRadius = 0.05f;  // the shape of a body with no solid collider

// The centre goes through the whole transform, scale included; the pose itself carries no scale,
// because makeShape has already put that into the shape.
btTransform colliderPose(const Collider& c) {
    const Transform& t = c.gameObject().transform();
    return bt(t.transformPoint(c.center), t.worldRotation());
}

// What a collider is built from. World scale belongs here because it is baked into the shape;
// position and rotation do not, since syncPoses follows those without a rebuild. A new field must
// be added to still() as well.
ColliderSignature signatureOf(const Collider& c) {
    return {c.enabled(), c.isTrigger, c.layer, c.shape, c.center, c.gameObject().transform().worldScale(),
            c.friction, c.restitution};
}

// signatureOf(c) == s, without making the signature (and copying its shape).
bool still(const Collider& c, const ColliderSignature& s) {
    return c.enabled() == s.enabled && c.isTrigger == s.isTrigger && c.layer == s.layer && c.center == s.center &&
           c.friction == s.friction && c.restitution == s.restitution && c.shape == s.shape &&
           c.gameObject().transform().worldScale() == s.scale;
}

// The fields applyBodySettings turns into Bullet settings. `interpolate` is not among them, so
// changing it does not touch the Bullet body.
BodySignature signatureOf(const RigidBody& b) {
    return {b.type, b.mass, b.linearDamping, b.angularDamping, b.useGravity,
            {b.lockPositionX, b.lockPositionY, b.lockPositionZ, b.lockRotationX, b.lockRotationY, b.lockRotationZ}};
}

// An object without a parent has depth 0, its grandchild 2.
int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

float smallestExtent(const btCollisionShape& s) {
    btVector3 lo, hi;
    s.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 e = hi - lo;
    return std::min({e.x(), e.y(), e.z()});
}

// How far the bounding box's low or high corner lies from the shape's origin, whichever is
// farther: half sizes (1, 2, 2) about the origin give 3.
float reachOf(const btCollisionShape& s) {
    btVector3 lo, hi;
    s.getAabb(btTransform::getIdentity(), lo, hi);
    return std::max(lo.length(), hi.length());
}

}  // namespace

// The answer is the same whichever way round the pair comes. A rig of 0 means the shape moves with
// nothing, so two such shapes are not taken for parts of one body. A body's triggers carry the
// body's own id as their rig, which keeps them from reporting the body they sit on.
bool physics_detail::MayTouch(const Rec& a, const Rec& b, const CollisionLayers& layers) {
    if (!a.hasShape || !b.hasShape) return false;
    if (a.rig != 0 && a.rig == b.rig) return false;  // a body or character never touches itself
    if (!layers.collides(a.layer, b.layer)) return false;
    bool ta = a.kind == RecKind::Trigger, tb = b.kind == RecKind::Trigger;
    if (ta && tb) return false;
    if (ta || tb) return a.moving || b.moving;  // still triggers do not report still geometry
    // Solid pairs: the simulation handles dynamic bodies; characters find the rest by sweeping.
    return a.dynamic || b.dynamic;
}

// With a filter callback Bullet skips its own group and mask test, so MayTouch alone decides here.
// An object without a record pairs with nothing.
bool PhysicsWorld::Impl::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Rec* ra = recOf(static_cast<btCollisionObject*>(a->m_clientObject));
    const Rec* rb = recOf(static_cast<btCollisionObject*>(b->m_clientObject));
    return ra && rb && MayTouch(*ra, *rb, *layers);
}

// Entries hold ids and look them up here, so a record that has been removed is found as null, not
// as a dangling pointer.
Rec* PhysicsWorld::Impl::rec(uint64_t id) const {
    auto it = recs.find(id);
    return it == recs.end() ? nullptr : it->second.get();
}

// The record belongs to `recs`. It sits on the heap, so the reference and the user pointer given
// to Bullet stay good until removeRec.
Rec& PhysicsWorld::Impl::addRec(RecKind kind, GameObject& owner) {
    auto r = std::make_unique<Rec>();
    r->id = nextId++;
    r->kind = kind;
    r->owner = owner.weak_from_this();
    r->ownerObject = &owner;
    Rec& ref = *r;
    recs.emplace(ref.id, std::move(r));
    movingTriggerListValid = false;
    return ref;
}

// Does nothing for a record already in the world, so callers need not check. The mask of -1
// accepts every group; the layer table is applied by the filter.
void PhysicsWorld::Impl::putInWorld(Rec& r) {
    if (r.inWorld || !r.object) return;
    int group = static_cast<int>(layerBit(r.layer));
    if (r.kind == RecKind::Body) world.addRigidBody(static_cast<btRigidBody*>(r.object.get()), group, -1);
    else world.addCollisionObject(r.object.get(), group, -1);
    // Its bounds as a step would refresh them (with Bullet's contact margin);
    // from now on the world refreshes them whenever it moves the object.
    world.updateSingleAabb(r.object.get());
    r.inWorld = true;
}

// Bullet drops the object's pairs and contacts here, so taking it out and putting it back makes
// the filter judge its pairs afresh.
void PhysicsWorld::Impl::takeOutOfWorld(Rec& r) {
    if (!r.inWorld) return;
    if (r.kind == RecKind::Body) world.removeRigidBody(static_cast<btRigidBody*>(r.object.get()));
    else world.removeCollisionObject(r.object.get());
    r.inWorld = false;
}

void PhysicsWorld::Impl::removeRec(uint64_t id) {
    auto it = recs.find(id);
    if (it == recs.end()) return;
    // The world holds a raw pointer to the object the record owns, so it must let go before the
    // record is erased.
    takeOutOfWorld(*it->second);
    recs.erase(it);
    movingTriggerListValid = false;
}

// --- Colliders ----------------------------------------------------------------

void PhysicsWorld::Impl::unbuildCollider(ColliderEntry& e) {
    // A built collider has its own record, or is a part of a body's compound, or was left out;
    // this undoes whichever it was. The entry stays, and file() builds it again because `built` is
    // false. Outside file() the caller must also set `dirty`.
    if (e.rec) removeRec(e.rec);
    e.rec = 0;
    if (e.bodyRig) {
        auto b = bodies.find(e.bodyRig);
        if (b != bodies.end()) {
            auto& parts = b->second.parts;
            parts.erase(std::remove(parts.begin(), parts.end(), e.serial), parts.end());
            // The body keeps its old compound until rebuildCompound replaces it at the end of
            // file().
            b->second.compoundDirty = true;
        }
    }
    e.bodyRig = 0;
    e.built = false;
}

void PhysicsWorld::Impl::buildCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    GameObject& o = c.gameObject();
    // Set before anything can fail: a collider that is left out counts as built, so it is not
    // tried again until its signature changes or its rig is refiled.
    e.built = true;
    e.sig = signatureOf(c);
    e.version = o.transform().version();
    if (!c.enabled()) return;  // out of the world until enabled again

    uint64_t rigSerial = 0;
    // The nearest body or character wins, starting with the collider's own object. With a body on
    // a cart and another on its wheel, the wheel's colliders go to the wheel.
    for (const GameObject* p = &o; p && !rigSerial; p = p->parent())
        if (auto it = rigOnObject.find(p); it != rigOnObject.end()) rigSerial = it->second;
    BodyEntry* body = nullptr;
    CharacterEntry* character = nullptr;
    if (rigSerial) {
        if (auto b = bodies.find(rigSerial); b != bodies.end()) body = &b->second;
        if (auto ch = characters.find(rigSerial); ch != characters.end()) character = &ch->second;
    }
    // Solid shapes under a body become parts of its one compound and get no record of their own.
    // Triggers, and solid shapes under a character, go on to a separate record that follows its
    // transform.
    if (body && !c.isTrigger) {
        if (std::holds_alternative<MeshShape>(c.shape)) {
            // The same collider can be filed many times, so the message is given once per entry.
            if (!e.warnedMesh) log("physics: " + o.path() + ": a mesh collider cannot move with a body; it is left out");
            e.warnedMesh = true;
            return;
        }
        e.bodyRig = rigSerial;
        auto& parts = body->parts;
        // Kept sorted by serial, whatever order the colliders are built in: 5 joins {2, 7} as {2,
        // 5, 7}. rebuildCompound takes the layer and surface from the first usable part, so the
        // order matters.
        parts.insert(std::upper_bound(parts.begin(), parts.end(), e.serial), e.serial);
        body->compoundDirty = true;
        return;
    }

    // Static here means solid with a record of its own; under a character such a shape still
    // moves, which `moving` tells.
    Rec& r = addRec(c.isTrigger ? RecKind::Trigger : RecKind::Static, o);
    r.collider = &c;
    r.layer = c.layer;
    r.shape = makeShape(c, o.transform().worldScale(), r.mesh);
    if (!r.shape) {
        removeRec(r.id);
        return;
    }
    // A triangle mesh is not convex, and one is kept only where it stands still.
    if (c.isTrigger && !r.shape->isConvex() && (body || character)) {
        log("physics: " + o.path() + ": a mesh trigger cannot move with a body; it is left out");
        removeRec(r.id);
        return;
    }
    // file() builds bodies and characters before colliders, so the rig's record is there to be
    // found.
    Rec* rigRec = body ? rec(body->rec) : character ? rec(character->rec) : nullptr;
    if (rigRec) {
        // The shared id stops MayTouch from pairing the shape with its own rig, and lets refileRig
        // find it when the rig leaves or is rebuilt.
        r.rig = rigRec->id;
        r.moving = true;
        // A body's object hears of its triggers' touches; a character's does
        // not (its sword's hit box is the hit box's business).
        if (body) r.alsoTell = rigRec->owner;
    }
    r.smallestExtent = smallestExtent(*r.shape);
    r.reach = reachOf(*r.shape);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(r.shape.get());
    object->setWorldTransform(colliderPose(c));
    // A moving shape is kinematic to Bullet: game code places it and the solver does not push it.
    // The no-response flag lets a trigger's contacts be found without pushing anything.
    int flags = r.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Triggers and moving shapes must be looked at every step, even beside sleeping bodies.
    if (c.isTrigger || r.moving) object->setActivationState(DISABLE_DEACTIVATION);
    object->setFriction(c.friction);
    object->setRestitution(c.restitution);
    object->setUserPointer(&r);
    r.object = std::move(object);
    e.rec = r.id;
    putInWorld(r);
}

// --- Bodies ---------------------------------------------------------------------

void PhysicsWorld::Impl::buildBody(BodyEntry& e) {
    // Makes a bare body, without mass, settings or colliders, and leaves it out of the world.
    // file() then builds the colliders, and rebuildCompound gives it shape and settings and puts
    // it in.
    RigidBody& b = *e.body;
    GameObject& o = b.gameObject();
    Rec& r = addRec(RecKind::Body, o);
    r.rig = r.id;
    // Bullet wants a shape even for a body without colliders. `hasShape` false makes MayTouch
    // refuse its pairs, so this sphere touches nothing.
    r.shape = std::make_unique<btSphereShape>(kPlaceholderRadius);
    r.hasShape = false;
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, r.shape.get());
    auto rb = std::make_unique<btRigidBody>(info);
    const Transform& t = o.transform();
    b.position_ = t.worldPosition();
    b.rotation_ = t.worldRotation();
    // Equal to the transform, so the next syncPoses does not take the new body for one that was
    // moved.
    b.writtenPosition_ = b.position_;
    b.writtenRotation_ = b.rotation_;
    // Shown again: it comes back at rest, where its object is.
    b.velocity_ = {};
    b.angularVelocity_ = {};
    b.forces_.clear();
    b.velocitySet_ = b.angularVelocitySet_ = b.moveTargetSet_ = false;
    rb->setWorldTransform(bt(b.position_, b.rotation_));
    // Bullet takes this as the pose the motion started from; left at its default, the body would
    // seem to have come from the world's origin.
    rb->setInterpolationWorldTransform(rb->getWorldTransform());
    rb->setUserPointer(&r);
    r.object = std::move(rb);
    e.rec = r.id;
    e.history.reset(b.position_, b.rotation_);
    e.depth = depthOf(o);
    // Set even when no collider will join: rebuildCompound is what first puts the body in the
    // world.
    e.compoundDirty = true;
}

void PhysicsWorld::Impl::rebuildCompound(BodyEntry& e) {
    Rec& r = *rec(e.rec);
    auto* rb = static_cast<btRigidBody*>(r.object.get());
    // Shape, inertia and bounds all change below, so the world must not hold the body meanwhile.
    takeOutOfWorld(r);
    const Transform& bt0 = e.body->gameObject().transform();
    Vec3 bodyPos = bt0.worldPosition();
    // Turns world offsets into the body's own axes. For an unturned body at x = 10, a collider
    // centred at x = 12 gets a local x of 2.
    Quat toBody = bt0.worldRotation().inverse();

    auto compound = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::vector<GameObject*> partObjects;
    std::shared_ptr<MeshData> unusedMesh;
    bool first = true;
    for (uint64_t serial : e.parts) {
        auto it = colliders.find(serial);
        if (it == colliders.end()) continue;
        Collider& c = *it->second.collider;
        const Transform& ct = c.gameObject().transform();
        auto shape = makeShape(c, ct.worldScale(), unusedMesh);
        if (!shape) continue;
        btTransform local = bt(toBody.rotate(ct.transformPoint(c.center) - bodyPos), toBody * ct.worldRotation());
        // The compound stores a raw pointer to the child; `parts` owns it and must live as long as
        // the compound.
        compound->addChildShape(local, shape.get());
        parts.push_back(std::move(shape));
        // Pushed only for shapes that went in, so an index here is also the compound's child
        // index.
        partObjects.push_back(&c.gameObject());
        // A Bullet body has one layer, friction and restitution for its whole compound; the first
        // part with a usable shape supplies them.
        if (first) {
            r.layer = c.layer;
            rb->setFriction(c.friction);
            rb->setRestitution(c.restitution);
            first = false;
        }
    }
    std::unique_ptr<btCollisionShape> shape;
    if (parts.empty()) {
        shape = std::make_unique<btSphereShape>(kPlaceholderRadius);
        r.hasShape = false;
    } else {
        shape = std::move(compound);
        r.hasShape = true;
    }
    // The body must point at the new shape before the next line frees the old one.
    rb->setCollisionShape(shape.get());
    r.shape = std::move(shape);
    r.parts = std::move(parts);
    r.partObjects = std::move(partObjects);
    e.compoundDirty = false;
    e.sig = {};  // settings depend on the shape (inertia): apply them again
    // An emptied signature could equal that of a body with default fields, and applyBodySettings
    // would then return early; this mass makes them differ.
    e.sig.mass = -1;
    applyBodySettings(e);
    // applyBodySettings has normally put the body back already, and then this does nothing; it
    // matters when that call returned early.
    putInWorld(r);
}

void PhysicsWorld::Impl::applyBodySettings(BodyEntry& e) {
    BodySignature now = signatureOf(*e.body);
    // refreshSignatures calls this for bodies whether or not they changed, so an unchanged one
    // must cost no more than the comparison and stay in the world.
    if (now == e.sig) return;
    Rec& r = *rec(e.rec);
    auto* rb = static_cast<btRigidBody*>(r.object.get());
    takeOutOfWorld(r);  // Bullet files static, kinematic and dynamic bodies apart
    e.sig = now;
    const RigidBody& b = *e.body;
    // The old type's flags are cleared first; a body changed from static to kinematic would
    // otherwise carry both.
    int flags = rb->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (!r.hasShape) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    r.dynamic = b.type == RigidBody::Type::Dynamic;
    r.moving = b.type != RigidBody::Type::Static;
    if (r.dynamic) {
        // Bullet reads a mass of 0 as immovable, so a dynamic body gets at least a tiny one.
        float mass = std::max(b.mass, 1e-4f);
        // For a body without colliders: a mass of 2 gives 0.2 about each axis. An inertia of 0
        // would keep it from turning at all.
        btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
        if (r.hasShape) r.shape->calculateLocalInertia(mass, inertia);
        rb->setMassProps(mass, inertia);
        // Forced, because Bullet's plain setter will not leave DISABLE_DEACTIVATION, which a body
        // that was kinematic until now still has.
        rb->forceActivationState(ACTIVE_TAG);
    } else {
        rb->setMassProps(0, btVector3(0, 0, 0));
        flags |= b.type == RigidBody::Type::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                      : btCollisionObject::CF_STATIC_OBJECT;
        if (b.type == RigidBody::Type::Kinematic) rb->forceActivationState(DISABLE_DEACTIVATION);
        // Speed left from when the body was dynamic must not act on what touches it.
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
    }
    // After setMassProps, which changes the static flag by itself according to the mass.
    rb->setCollisionFlags(flags);
    rb->updateInertiaTensor();
    rb->setDamping(std::clamp(b.linearDamping, 0.0f, 1.0f), std::clamp(b.angularDamping, 0.0f, 1.0f));
    bool gravity = b.useGravity && r.dynamic;
    // When a dynamic body is added, Bullet gives it the world's gravity unless this flag is set.
    // Without it, putInWorld below would undo the zero gravity of the next line.
    rb->setFlags(gravity ? rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY : rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb->setGravity(gravity ? bt(owner.gravity_) : btVector3(0, 0, 0));
    // A factor of 0 cancels what forces and impulses would add to the velocity along that world
    // axis; 1 leaves it alone.
    rb->setLinearFactor(btVector3(b.lockPositionX ? 0 : 1, b.lockPositionY ? 0 : 1, b.lockPositionZ ? 0 : 1));
    rb->setAngularFactor(btVector3(b.lockRotationX ? 0 : 1, b.lockRotationY ? 0 : 1, b.lockRotationZ ? 0 : 1));
    if (r.hasShape && r.dynamic) {
        // Fast small bodies are swept so they do not pass through thin walls.
        float extent = smallestExtent(*r.shape);
        // With a smallest side of 0.2 m, a body that moves more than 0.1 m in one step is swept
        // with a sphere of radius 0.08 m. The sphere is thinner than the body, so it does not
        // catch on surfaces the body merely slides along.
        rb->setCcdMotionThreshold(extent * 0.5f);
        rb->setCcdSweptSphereRadius(extent * 0.4f);
    } else {
        // A threshold of 0 turns the sweep off.
        rb->setCcdMotionThreshold(0);
    }
    putInWorld(r);
}

// Moves the body without touching its velocity.
void PhysicsWorld::Impl::teleportBody(BodyEntry& e, const Vec3& p, const Quat& q) {
    RigidBody& b = *e.body;
    Rec& r = *rec(e.rec);
    auto* rb = static_cast<btRigidBody*>(r.object.get());
    rb->setWorldTransform(bt(p, q));
    // A kinematic body keeps where it was as the start of its motion, so it
    // pushes what is in its way; anything else simply is there now.
    if (b.type != RigidBody::Type::Kinematic) rb->setInterpolationWorldTransform(rb->getWorldTransform());
    // Bullet would refresh the bounds only in its next step; queries made before that must find
    // the body here.
    if (r.inWorld) world.updateSingleAabb(rb);
    // A sleeping body would otherwise hang where it was put, even in mid-air.
    rb->activate(true);
    // Marks the coming step, not the last one finished.
    r.teleportedInStep = steps + 1;
    b.position_ = p;
    b.rotation_ = q;
    // Otherwise the shown pose would glide from the old place to the new.
    e.history.reset(p, q);
    const Transform& t = b.gameObject().transform();
    // Read back from the transform, not copied from p and q: syncPoses compares exactly, and going
    // through the parents' transforms can round the values. The transform must therefore show the
    // new pose before this runs.
    b.writtenPosition_ = t.worldPosition();
    b.writtenRotation_ = t.worldRotation();
}

// --- Characters -------------------------------------------------------------------

void PhysicsWorld::Impl::buildCharacter(CharacterEntry& e) {
    CharacterMover& m = *e.mover;
    GameObject& o = m.gameObject();
    // Also used to rebuild a character whose size or layer changed. The new record has a new id,
    // so file() first unbuilds the colliders that carry the old one as their rig.
    if (e.rec) removeRec(e.rec);
    Rec& r = addRec(RecKind::Character, o);
    r.rig = r.id;
    r.moving = true;
    r.layer = m.layer;
    float radius = std::max(m.radius, 0.01f);
    // Height counts the caps: 1.8 with radius 0.3 leaves 1.2 between them.
    r.shape = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, m.height - 2 * radius));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(r.shape.get());
    object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    object->setActivationState(DISABLE_DEACTIVATION);
    object->setUserPointer(&r);
    r.object = std::move(object);
    e.rec = r.id;
    // The mover's own values, not the clamped ones used above. Were the clamped radius kept, a
    // mover with radius 0 would look changed at every check and be rebuilt each time.
    e.builtRadius = m.radius;
    e.builtHeight = m.height;
    e.builtLayer = m.layer;
    e.depth = depthOf(o);
    // A rebuild for a new size or layer finds the mover already placed and keeps its position,
    // velocity and history.
    if (!m.placed_) {
        const Transform& t = o.transform();
        m.position_ = t.worldPosition();
        m.writtenPosition_ = m.position_;
        m.realVelocity_ = {};
        m.placed_ = true;
        e.history.reset(m.position_, {});
    }
    // Before putInWorld, so the first bounds are taken at the right place.
    placeCharacterRec(e);
    putInWorld(r);
}

void PhysicsWorld::Impl::placeCharacterRec(CharacterEntry& e) {
    Rec* r = rec(e.rec);
    if (!r) return;
    // The capsule stays upright however the object is turned. The mover's position is not the
    // capsule's centre, so centerAt converts it.
    r->object->setWorldTransform(bt(e.mover->centerAt(e.mover->position_), Quat{}));
    if (r->inWorld) world.updateSingleAabb(r->object.get());
}

// --- Filing and pose sync -----------------------------------------------------------

void PhysicsWorld::Impl::refreshSignatures() {
    if (layersVersion != owner.layers_.version()) {
        // The table changed: every shape is filed again, so the broadphase sees the new rule.
        layersVersion = owner.layers_.version();
        // Unbuilding a solid part also marks its body's compound dirty, so bodies leave the world
        // and return under the new table too.
        for (auto& [serial, e] : colliders)
            if (e.built) unbuildCollider(e);
        // Makes the layer comparison below and in file() fail, so the capsule is rebuilt.
        for (auto& [serial, e] : characters) e.builtLayer = -1;
        dirty = true;
    }
    for (ColliderEntry* entry : colliderEntries()) {
        ColliderEntry& e = *entry;
        // Once the component has expired, `collider` must not be followed; file() drops such
        // entries.
        if (!e.built || !e.wanted || e.comp.expired()) continue;
        // Disabled, it is out of the world whatever else it says (a sword's
        // hit box between swings): only being enabled counts, and that builds
        // it again from what it says then.
        if (!e.sig.enabled && !e.collider->enabled()) continue;
        if (!still(*e.collider, e.sig)) {
            unbuildCollider(e);
            dirty = true;
        }
    }
    for (auto& [serial, e] : characters)
        if (e.rec && e.wanted && !e.comp.expired() &&
            (e.mover->radius != e.builtRadius || e.mover->height != e.builtHeight || e.mover->layer != e.builtLayer))
            dirty = true;
    // Changed settings are applied at once, with no filing. A body with a dirty compound waits,
    // since rebuildCompound applies them after the new shape is in.
    for (auto& [serial, e] : bodies)
        if (e.rec && e.wanted && !e.comp.expired() && !e.compoundDirty) applyBodySettings(e);
}

// The pointers hold until a record is added or removed; addRec and removeRec both mark the list
// stale.
const std::vector<Rec*>& PhysicsWorld::Impl::movingTriggers() {
    // A rec's kind and rig are set as it is filed, before the next step looks.
    if (!movingTriggerListValid) {
        movingTriggerList.clear();
        for (auto& [id, r] : recs)
            if (r->kind == RecKind::Trigger && r->rig) movingTriggerList.push_back(r.get());
        movingTriggerListValid = true;
    }
    return movingTriggerList;
}

// Holds pointers to the entries themselves, so it must be marked stale when one is erased, as
// file() does.
const std::vector<ColliderEntry*>& PhysicsWorld::Impl::colliderEntries() {
    if (!colliderListValid) {
        colliderList.clear();
        for (auto& [serial, e] : colliders) colliderList.push_back(&e);
        colliderListValid = true;
    }
    return colliderList;
}

// Runs in three passes: drop what left, build new or changed bodies and characters, then build
// colliders and compounds. The first two only unbuild the colliders they affect; the last builds
// each unbuilt one once, when all rigs are known.
void PhysicsWorld::Impl::file() {
    if (!dirty) return;
    dirty = false;
    auto forget = [this](const Component* c, uint64_t serial) {
        // A new component may have been given the address of one that is gone. The entry is erased
        // only while it still holds this serial, so the newcomer's stays.
        auto it = serialOf.find(c);
        if (it != serialOf.end() && it->second == serial) serialOf.erase(it);
    };
    // Everything that moves with a rig that leaves must be filed again.
    auto refileRig = [this](uint64_t recId) {
        // Finds triggers and separate solid shapes by their record's rig. Parts of a compound have
        // no record and are dealt with where bodies leave.
        for (auto& [serial, e] : colliders) {
            Rec* r = e.rec ? rec(e.rec) : nullptr;
            if (r && r->rig == recId) unbuildCollider(e);
        }
    };

    // 1. What left.
    for (auto it = colliders.begin(); it != colliders.end();) {
        ColliderEntry& e = it->second;
        if (e.wanted && !e.comp.expired()) {
            ++it;
            continue;
        }
        unbuildCollider(e);
        forget(e.key, e.serial);
        it = colliders.erase(it);
        colliderListValid = false;
    }
    for (auto it = bodies.begin(); it != bodies.end();) {
        BodyEntry& e = it->second;
        if (e.wanted && !e.comp.expired()) {
            ++it;
            continue;
        }
        // Reset by hand, because unbuildCollider would erase from the very list this loop walks.
        // Pass 3 then files them as still geometry or under a body farther up.
        for (uint64_t part : e.parts)
            if (auto c = colliders.find(part); c != colliders.end()) {
                c->second.bodyRig = 0;
                c->second.built = false;
            }
        if (e.rec) {
            refileRig(e.rec);
            removeRec(e.rec);
        }
        // Another body or character may have claimed the object since, so the slot is cleared only
        // if it is still this one's.
        if (auto r = rigOnObject.find(e.object); r != rigOnObject.end() && r->second == e.serial)
            rigOnObject.erase(r);
        forget(e.key, e.serial);
        it = bodies.erase(it);
    }
    for (auto it = characters.begin(); it != characters.end();) {
        CharacterEntry& e = it->second;
        if (e.wanted && !e.comp.expired()) {
            ++it;
            continue;
        }
        if (e.rec) {
            refileRig(e.rec);
            removeRec(e.rec);
        }
        if (auto r = rigOnObject.find(e.object); r != rigOnObject.end() && r->second == e.serial)
            rigOnObject.erase(r);
        forget(e.key, e.serial);
        it = characters.erase(it);
    }

    // 2. Bodies and characters that arrived; colliders under them are filed again.
    auto refileUnder = [this](GameObject& root) {
        // Colliders below may have been filed as still geometry or under a rig farther up. Unbuilt
        // here, they look for their nearest rig again in pass 3.
        root.visit([this](GameObject& o) {
            for (auto& comp : o.components())
                if (auto s = serialOf.find(comp.get()); s != serialOf.end())
                    if (auto c = colliders.find(s->second); c != colliders.end() && c->second.built)
                        unbuildCollider(c->second);
        });
    };
    for (auto& [serial, e] : bodies)
        if (!e.rec) {
            buildBody(e);
            e.object = &e.body->gameObject();
            rigOnObject[e.object] = serial;
            refileUnder(e.body->gameObject());
        }
    for (auto& [serial, e] : characters) {
        bool changed = e.rec && (e.mover->radius != e.builtRadius || e.mover->height != e.builtHeight ||
                                 e.mover->layer != e.builtLayer);
        if (!e.rec || changed) {
            // Must come before buildCharacter, which replaces the id these colliders are found by.
            if (e.rec) refileRig(e.rec);
            buildCharacter(e);
            e.object = &e.mover->gameObject();
            rigOnObject[e.object] = serial;
            refileUnder(e.mover->gameObject());
        }
    }

    // 3. Colliders, then the bodies whose parts changed.
    for (auto& [serial, e] : colliders)
        if (!e.built) buildCollider(e);
    // Last, when the part lists are complete, so a body is rebuilt once however many of its
    // colliders changed.
    for (auto& [serial, e] : bodies)
        if (e.compoundDirty) rebuildCompound(e);
}

void PhysicsWorld::Impl::syncPoses() {
    for (ColliderEntry* entry : colliderEntries()) {
        ColliderEntry& e = *entry;
        // Parts of a body's compound have no record; they move with the body.
        if (!e.rec) continue;
        // Comparing versions avoids working out the world pose of colliders that stayed put.
        unsigned long long v = e.collider->gameObject().transform().version();
        if (v == e.version) continue;
        e.version = v;
        Rec& r = *rec(e.rec);
        r.object->setWorldTransform(colliderPose(*e.collider));
        if (r.inWorld) world.updateSingleAabb(r.object.get());
    }
    for (auto& [serial, e] : bodies) {
        if (!e.rec) continue;
        RigidBody& b = *e.body;
        const Transform& t = b.gameObject().transform();
        // An exact comparison is enough, because the written pose was itself read from the
        // transform; any difference means something else moved the object.
        if (t.worldPosition() != b.writtenPosition_ || t.worldRotation() != b.writtenRotation_)
            teleportBody(e, t.worldPosition(), t.worldRotation());
    }
    for (auto& [serial, e] : characters) {
        if (!e.rec) continue;
        CharacterMover& m = *e.mover;
        // Position alone counts: turning a character's object does not move its capsule.
        Vec3 at = m.gameObject().transform().worldPosition();
        if (at == m.writtenPosition_) continue;
        teleportCharacter(e, at);
    }
}

void PhysicsWorld::Impl::teleportCharacter(CharacterEntry& e, const Vec3& at) {
    CharacterMover& m = *e.mover;
    m.position_ = at;
    // Without this, the next syncPoses would see the same move again and restart the history.
    m.writtenPosition_ = at;
    e.history.reset(at, {});
    if (Rec* r = rec(e.rec)) r->teleportedInStep = steps + 1;
    placeCharacterRec(e);
}

}  // namespace engine
