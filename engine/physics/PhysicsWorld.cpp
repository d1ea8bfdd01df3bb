/*
 * Connects the game's components and queries with a Bullet collision world. Components join and
 * leave by flagging entries and setting `dirty`; the queries call file() before they look, so
 * pending changes are dealt with first. Rays, sweeps and overlap tests map each Bullet object back
 * to its Rec and filter it twice: cheaply before the shape test, then fully once the exact object
 * hit is known. Between beginMove() and endMove(), sweeps and penetration tests can share one list
 * of nearby objects instead of walking the broadphase each time. The debug view and the statistics
 * read the same records.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Current.h"
#include "engine/physics/internal/UprightSweep.h"
#include "engine/physics/internal/WorldState.h"

namespace engine {

using namespace physics_detail;


// Gravity is read from the owner here, so gravity_ has to be initialised before impl_ is. The pair
// filter gets a pointer to the owner's layer table, not a copy, so edits to the table reach it
// without being passed on.
PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    filter.layers = &owner.layers_;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(bt(owner.gravity_));
    // Only moving things need their bounds refreshed every step; the world
    // refreshes static ones itself when their objects move.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    // The destructor's body runs before the members are destroyed, so the records are unregistered
    // while both they and Bullet's world still exist.
    for (auto& [id, r] : recs) takeOutOfWorld(*r);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(const Vec3& g) {
    gravity_ = g;
    impl_->world.setGravity(bt(g));
    for (auto& [serial, e] : impl_->bodies) e.sig.mass = -1;  // bodies take the new gravity at the next step
}

// --- Components join and leave ------------------------------------------------

namespace {
// Goes from the component's address to its serial and from there to its entry. An address can be
// used again after a component dies, so the entry counts only if its weak pointer still locks to
// this very component. Otherwise the caller gets null, and join() then makes a new entry under a
// new serial.
template <class Entry>
Entry* entryFor(std::unordered_map<const Component*, uint64_t>& serialOf, std::map<uint64_t, Entry>& entries,
                const Component& c) {
    auto it = serialOf.find(&c);
    if (it == serialOf.end()) return nullptr;
    auto e = entries.find(it->second);
    if (e == entries.end() || e->second.comp.lock().get() != &c) {
        serialOf.erase(it);  // left by a component that lived at this address before
        return nullptr;
    }
    return &e->second;
}

// A component that is already known only becomes wanted again and keeps its serial. A new one
// takes the next id, and since the map is ordered by serial, walking it visits components in the
// order they first joined. `field` selects the entry's typed pointer, so one template serves
// colliders, bodies and movers. The component must already be owned by a shared_ptr, or
// shared_from_this() throws.
template <class Entry, class T>
void join(PhysicsWorld::Impl& I, std::map<uint64_t, Entry>& entries, T& c, T* Entry::*field) {
    if (Entry* e = entryFor(I.serialOf, entries, c)) {
        e->wanted = true;
    } else {
        Entry fresh;
        fresh.comp = c.shared_from_this();
        fresh.*field = &c;
        fresh.key = &c;
        fresh.serial = I.nextId++;
        I.serialOf[&c] = fresh.serial;
        entries.emplace(fresh.serial, std::move(fresh));
        I.colliderListValid = false;
    }
    I.dirty = true;
}
}  // namespace

void PhysicsWorld::attach(Collider& c) { join(*impl_, impl_->colliders, c, &ColliderEntry::collider); }
void PhysicsWorld::attach(RigidBody& b) { join(*impl_, impl_->bodies, b, &BodyEntry::body); }
void PhysicsWorld::attach(CharacterMover& m) { join(*impl_, impl_->characters, m, &CharacterEntry::mover); }

// Nothing is removed from Bullet's world here: the entry is only marked as unwanted. Clearing
// `live` takes effect at once, because quickPass() and passes() both refuse a record that is not
// live. Detaching something that was not attached does nothing.
void PhysicsWorld::detach(Collider& c) {
    Impl& I = *impl_;
    ColliderEntry* e = entryFor(I.serialOf, I.colliders, c);
    if (!e) return;
    e->wanted = false;
    if (Rec* r = I.rec(e->rec)) r->live = false;
    I.dirty = true;
}

void PhysicsWorld::detach(RigidBody& b) {
    Impl& I = *impl_;
    BodyEntry* e = entryFor(I.serialOf, I.bodies, b);
    if (!e) return;
    e->wanted = false;
    if (Rec* r = I.rec(e->rec)) r->live = false;
    I.dirty = true;
}

void PhysicsWorld::detach(CharacterMover& m) {
    Impl& I = *impl_;
    CharacterEntry* e = entryFor(I.serialOf, I.characters, m);
    if (!e) return;
    e->wanted = false;
    m.placed_ = false;
    if (Rec* r = I.rec(e->rec)) r->live = false;
    I.dirty = true;
}

void PhysicsWorld::fileNow() { impl_->file(); }

// Collects once what lies in the box of a whole character move, so that the move's many short
// tests can scan a list. Test boxes are grown by kNearEnough before they are compared with this
// one, so lo and hi need that much spare room around the capsule's way for the list to be used.
// The list holds bare pointers: the objects must stay in the world until endMove().
void PhysicsWorld::beginMove(const Vec3& lo, const Vec3& hi) {
    Impl& I = *impl_;
    I.file();
    I.moveCandidates.clear();
    I.moveLo = bt(lo);
    I.moveHi = bt(hi);
    struct Gather : btBroadphaseAabbCallback {
        std::vector<btCollisionObject*>& out;
        explicit Gather(std::vector<btCollisionObject*>& o) : out(o) {}
        bool process(const btBroadphaseProxy* proxy) override {
            out.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } gather(I.moveCandidates);
    I.broadphase.aabbTest(I.moveLo, I.moveHi, gather);
    I.moveOpen = true;
}

void PhysicsWorld::endMove() { impl_->moveOpen = false; }

// Publishes the result of a move: first to the transform, then to the blending history, the touch
// list and the capsule that others hit. A mover without an entry still gets its transform written,
// but nothing else.
void PhysicsWorld::characterMoved(CharacterMover& m, const std::vector<RaycastHit>& touched, bool teleported) {
    Impl& I = *impl_;
    CharacterEntry* e = entryFor(I.serialOf, I.characters, m);
    Transform& t = m.gameObject().transform();
    t.setWorldPosition(m.position_);
    // Read back instead of copied from position_, since the transform may return a slightly
    // different value after converting to and from a parent's frame.
    m.writtenPosition_ = t.worldPosition();
    if (!e) return;
    // Outside the steps there is no step to blend from: it is simply there.
    if (!stepping_ || teleported) e->history.reset(m.position_, {});
    if (teleported)
        if (Rec* r = I.rec(e->rec)) r->teleportedInStep = I.steps + 1;
    // The list is replaced and not added to, so whatever this move did not touch drops out. An id
    // of 0 names no shape and is skipped, and repeats are dropped: hits with ids 7, 7, 0, 9 leave
    // 7 and 9.
    e->touches.clear();
    for (const RaycastHit& h : touched)
        if (h.worldId && std::find(e->touches.begin(), e->touches.end(), h.worldId) == e->touches.end())
            e->touches.push_back(h.worldId);
    I.placeCharacterRec(*e);
}

void PhysicsWorld::syncTransforms() {
    impl_->refreshSignatures();
    impl_->file();
    impl_->syncPoses();
}

// --- Queries ----------------------------------------------------------------------

GameObject* PhysicsWorld::Impl::objectOfHit(const Rec& r, int part) const {
    // `part` is the index of a child in a body's compound shape. With three parts, 2 gives the
    // third part's object, while -1 or an index past the end falls back to the first part's. Other
    // kinds of record have a single owner, and `part` is ignored for them.
    if (r.kind == RecKind::Body && part >= 0 && part < static_cast<int>(r.partObjects.size()))
        return r.partObjects[part];
    if (r.kind == RecKind::Body && !r.partObjects.empty()) return r.partObjects.front();
    return r.ownerObject;
}

bool PhysicsWorld::Impl::passes(const Rec& r, const QueryFilter& f, const GameObject* hit) const {
    // The full test, made once the object that was hit is known. It repeats the checks of
    // quickPass() and adds the state of the collider and the object as it is now, so one switched
    // off or hidden since the last filing is not reported. A layer outside 0..31 has an empty bit
    // and therefore fails every mask.
    if (!r.live || !r.hasShape || !(layerBit(r.layer) & f.mask)) return false;
    if (r.kind == RecKind::Trigger && !f.hitTriggers) return false;
    if (r.collider && !r.collider->enabled()) return false;
    if (!hit || hit->isDestroyed() || !hit->activeInHierarchy()) return false;
    // This walk starts at the part that was hit, whereas quickPass() starts at the record's owner.
    // If a query ignores a sword that is one part of a body, the body passes the quick test and
    // only hits on the sword's part are refused here.
    if (f.ignore)
        for (const GameObject* p = hit; p; p = p->parent())
            if (p == f.ignore) return false;
    return true;
}

namespace {

// The walk starts with the object itself, so ignoring an object covers its own shapes as well as
// those of its children.
bool under(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// Before any shape test: what the filter rules out is never tested at all
// (the caster's own capsule would cost a full penetration search each time).
bool quickPass(const btBroadphaseProxy* proxy, const QueryFilter& f) {
    const Rec* r = PhysicsWorld::Impl::recOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return r && r->live && r->hasShape && (layerBit(r->layer) & f.mask) &&
           (f.hitTriggers || r->kind != RecKind::Trigger) && !(f.ignore && under(r->ownerObject, f.ignore));
}

// The broadphase's tree hands a query every object whose leaf (grown by a
// margin and by how far it may move before it is filed again) meets the
// query's box; most of them are centimetres away and would cost a full shape
// test each. An object whose own box keeps more than this from the query's
// cannot touch it: a sweep reports a hit within a millimetre, an overlap
// test's callers want overlaps only.
constexpr btScalar kNearEnough = 0.01f;

struct Bounds {
    btVector3 lo, hi;
};

// The bounds a shape covers at `from`, or moved from there to `to`, grown by kNearEnough.
Bounds boundsOf(const btCollisionShape& shape, const btTransform& from, const btTransform& to) {
    // Joining the boxes of both ends also covers everything between them, provided the shape moves
    // in a straight line and does not turn on the way.
    Bounds b, end;
    shape.getAabb(from, b.lo, b.hi);
    shape.getAabb(to, end.lo, end.hi);
    b.lo.setMin(end.lo);
    b.hi.setMax(end.hi);
    const btVector3 grow(kNearEnough, kNearEnough, kNearEnough);
    b.lo -= grow;
    b.hi += grow;
    return b;
}

// boundsOf for an upright capsule (halfHeight 0: a sphere) of `radius`, unturned,
// worked out as Bullet's own getAabb would (its extent along each axis) without
// asking the shape through its table of virtual calls at every sweep.
Bounds uprightBoundsOf(float radius, float halfHeight, const btVector3& from, const btVector3& to) {
    // For radius 0.35 and halfHeight 0.55 the extent is 0.35, 0.9, 0.35. Swept from x = 0 to x =
    // 0.3, the box reaches from -0.36 to 0.66 along x, the last centimetre on each side being
    // kNearEnough.
    const btVector3 extent(radius, radius + halfHeight, radius);
    Bounds b{from - extent, from + extent};
    b.lo.setMin(to - extent);
    b.hi.setMax(to + extent);
    const btVector3 grow(kNearEnough, kNearEnough, kNearEnough);
    b.lo -= grow;
    b.hi += grow;
    return b;
}

// By the box the broadphase keeps for the object: its own bounds and Bullet's
// contact margin, kept up to date whenever the world moves the object (a box a
// little too large lets in a few more to test, never keeps one out).
bool near(const btBroadphaseProxy* proxy, const Bounds& bounds) {
    // Boxes that are apart on a single axis cannot touch, so all three axes must overlap. Boxes
    // that exactly meet still pass.
    const btVector3 &olo = proxy->m_aabbMin, &ohi = proxy->m_aabbMax;
    return olo.x() <= bounds.hi.x() && ohi.x() >= bounds.lo.x() && olo.y() <= bounds.hi.y() &&
           ohi.y() >= bounds.lo.y() && olo.z() <= bounds.hi.z() && ohi.z() >= bounds.lo.z();
}

// For a compound shape Bullet puts the child's index in m_triangleIndex. A single shape comes
// without this info, and the -1 makes objectOfHit() choose its fallback.
int partOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

RaycastHit makeHit(const PhysicsWorld::Impl& I, const Rec& r, GameObject* object, const Vec3& point,
                   const Vec3& normal, float distance) {
    RaycastHit h;
    h.object = object;
    h.body = r.kind == RecKind::Body || r.kind == RecKind::Character ? r.ownerObject : object;
    // A collider or trigger that is tied to another record names that record's owner as its body,
    // so a hit on a trigger carried by a character leads to the character. When the id in `rig` no
    // longer finds a record, the body stays the object itself.
    if (r.kind == RecKind::Static || r.kind == RecKind::Trigger)
        if (r.rig)
            if (const Rec* rig = I.rec(r.rig)) h.body = rig->ownerObject;
    h.point = point;
    h.normal = normal.normalized();
    h.distance = distance;
    h.trigger = r.kind == RecKind::Trigger;
    h.worldId = r.id;
    return h;
}

// Works in two modes. For the nearest hit, each accepted hit lowers m_closestHitFraction, so
// Bullet stops looking beyond it. For all hits the fraction stays as it was, so the ray is
// followed over its full length. In both modes a refused hit returns the fraction unchanged, which
// keeps an ignored object from hiding what lies behind it.
struct RayHits : btCollisionWorld::RayResultCallback {
    RayHits(const PhysicsWorld::Impl& I, const QueryFilter& f, const Vec3& from, const Vec3& dir, float length,
            bool all)
        : I(I), f(f), from(from), dir(dir), length(length), all(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return quickPass(proxy, f); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& rr, bool normalInWorld) override {
        const Rec* r = PhysicsWorld::Impl::recOf(rr.m_collisionObject);
        if (!r) return m_closestHitFraction;
        GameObject* o = I.objectOfHit(*r, r->kind == RecKind::Body ? partOf(rr.m_localShapeInfo) : -1);
        if (!I.passes(*r, f, o)) return m_closestHitFraction;
        // A normal in the object's own frame is turned by the basis alone; the object's position
        // must not be added to a direction.
        btVector3 n = normalInWorld ? rr.m_hitNormalLocal
                                    : rr.m_collisionObject->getWorldTransform().getBasis() * rr.m_hitNormalLocal;
        // The fraction runs over the whole ray: 0.25 of an 8 metre ray is a distance of 2 metres.
        float d = rr.m_hitFraction * length;
        RaycastHit hit = makeHit(I, *r, o, from + dir * d, vec(n), d);
        if (!all) {
            hits.assign(1, hit);
            m_closestHitFraction = rr.m_hitFraction;
            m_collisionObject = rr.m_collisionObject;
            return rr.m_hitFraction;
        }
        m_collisionObject = rr.m_collisionObject;
        // A mesh can report several triangles on one ray, and only the nearest is kept for each
        // shape and object. Parts of one body share a worldId but may belong to different objects,
        // so the object is compared too.
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const RaycastHit& h) { return h.worldId == hit.worldId && h.object == hit.object; });
        if (same == hits.end()) hits.push_back(hit);
        else if (hit.distance < same->distance) *same = hit;
        return m_closestHitFraction;
    }
    const PhysicsWorld::Impl& I;
    const QueryFilter& f;
    Vec3 from, dir;
    float length;
    bool all;
    std::vector<RaycastHit> hits;
};

// Receives results from Bullet's own sweep as well as from the closed forms in SweepTest, so both
// obey the same rules for filtering and for picking the nearest hit.
struct SweepHit : btCollisionWorld::ConvexResultCallback {
    SweepHit(const PhysicsWorld::Impl& I, const QueryFilter& f, const Vec3& dir, float length, const Bounds& swept)
        : I(I), f(f), dir(dir), length(length), swept(swept) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return quickPass(proxy, f) && near(proxy, swept);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& cr, bool normalInWorld) override {
        const Rec* r = PhysicsWorld::Impl::recOf(cr.m_hitCollisionObject);
        if (!r) return m_closestHitFraction;
        GameObject* o = I.objectOfHit(*r, r->kind == RecKind::Body ? partOf(cr.m_localShapeInfo) : -1);
        if (!I.passes(*r, f, o)) return m_closestHitFraction;
        btVector3 n = normalInWorld ? cr.m_hitNormalLocal
                                    : cr.m_hitCollisionObject->getWorldTransform().getBasis() * cr.m_hitNormalLocal;
        Vec3 normal = vec(n).normalized();
        // Touching at the start and moving away (or along): nothing stops the move.
        if (dot(normal, dir) >= -1e-4f) return m_closestHitFraction;
        // Of two hits at the same fraction the first one found stays. The test for an existing hit
        // lets the first be accepted even at the very end of the way, where its fraction equals
        // the starting value of 1.
        if (cr.m_hitFraction >= m_closestHitFraction && hit) return m_closestHitFraction;
        m_closestHitFraction = cr.m_hitFraction;
        // Bullet gives the convex hit point in world space.
        hit = makeHit(I, *r, o, vec(cr.m_hitPointLocal), normal, cr.m_hitFraction * length);
        return cr.m_hitFraction;
    }
    const PhysicsWorld::Impl& I;
    const QueryFilter& f;
    Vec3 dir;
    float length;
    Bounds swept;
    std::optional<RaycastHit> hit;
};

// Gathers every contact point that passes the filter, so one object can appear several times, and
// points with a small gap are included with a positive distance. The callers sort, merge and drop
// them. The bounds are taken from the probe on construction, so its shape and transform must be
// set before that.
struct Contacts : btCollisionWorld::ContactResultCallback {
    Contacts(const PhysicsWorld::Impl& I, const QueryFilter& f, const btCollisionObject& probe)
        : I(I),
          f(f),
          probe(probe),
          bounds(boundsOf(*probe.getCollisionShape(), probe.getWorldTransform(), probe.getWorldTransform())) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return quickPass(proxy, f) && near(proxy, bounds); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may hand over the probe as either side of the pair. The side decides which object
        // is the other one, which index names its part and whether the normal has to be flipped.
        bool probeIsA = w0->getCollisionObject() == &probe;
        const btCollisionObject* other = probeIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        const Rec* r = PhysicsWorld::Impl::recOf(other);
        if (!r) return 0;
        GameObject* o = I.objectOfHit(*r, r->kind == RecKind::Body ? (probeIsA ? index1 : index0) : -1);
        if (!I.passes(*r, f, o)) return 0;
        float d = cp.getDistance();
        // The normal on B points from B to A: the way out for A.
        Vec3 out = vec(cp.m_normalWorldOnB) * (probeIsA ? 1.0f : -1.0f);
        found.push_back({r->id, o, out, d});
        return 0;
    }
    // A touch worked out here rather than by Bullet (one shape, no parts).
    void add(const btCollisionObject& other, const Vec3& out, float distance) {
        const Rec* r = PhysicsWorld::Impl::recOf(&other);
        if (!r) return;
        GameObject* o = I.objectOfHit(*r, -1);
        if (I.passes(*r, f, o)) found.push_back({r->id, o, out, distance});
    }
    struct Found {
        uint64_t id;
        GameObject* object;
        Vec3 out;
        float distance;
    };
    const PhysicsWorld::Impl& I;
    const QueryFilter& f;
    const btCollisionObject& probe;
    Bounds bounds;
    std::vector<Found> found;
};

// Visits what the broadphase holds in `bounds`: from the open move's
// candidates when the box lies within the move's (PhysicsWorld::beginMove),
// else by walking the broadphase. Everything the walk would give is among the
// move's; what else is there fails the callers' test of nearness.
template <class Visit>
void visitNear(PhysicsWorld::Impl& I, const Bounds& bounds, Visit visit) {
    // The box has to lie inside the move's box on all sides. If it stuck out even a little, it
    // could meet something that was not gathered, so such a query walks the broadphase instead.
    const bool withinMove = I.moveOpen && I.moveLo.x() <= bounds.lo.x() && I.moveLo.y() <= bounds.lo.y() &&
                            I.moveLo.z() <= bounds.lo.z() && bounds.hi.x() <= I.moveHi.x() &&
                            bounds.hi.y() <= I.moveHi.y() && bounds.hi.z() <= I.moveHi.z();
    if (withinMove) {
        // The candidates cover the whole move and not just this box, so a visitor must make its
        // own nearness test. Returning false ends the scan.
        for (btCollisionObject* o : I.moveCandidates)
            if (!visit(o)) return;
        return;
    }
    struct Walk : btBroadphaseAabbCallback {
        Visit& visit;
        explicit Walk(Visit& v) : visit(v) {}
        bool process(const btBroadphaseProxy* proxy) override {
            return visit(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
    } walk(visit);
    I.broadphase.aabbTest(bounds.lo, bounds.hi, walk);
}

bool badRay(const Vec3& direction, float maxDistance) {
    // Written as !(maxDistance > 0) so that NaN is refused along with zero and negative lengths. A
    // direction shorter than about a millionth has no dependable normalised form.
    return !(maxDistance > 0) || !std::isfinite(maxDistance) || direction.lengthSquared() < 1e-12f;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                const QueryFilter& filter) {
    if (badRay(direction, maxDistance)) return std::nullopt;
    impl_->file();
    // With a unit direction, maxDistance alone sets the reach: direction (0, 0, 10) and
    // maxDistance 5 make a ray of 5 metres, not 50.
    Vec3 dir = direction.normalized();
    RayHits hits(*impl_, filter, origin, dir, maxDistance, false);
    impl_->world.rayTest(bt(origin), bt(origin + dir * maxDistance), hits);
    if (hits.hits.empty()) return std::nullopt;
    return hits.hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 const QueryFilter& filter) {
    if (badRay(direction, maxDistance)) return {};
    impl_->file();
    Vec3 dir = direction.normalized();
    RayHits hits(*impl_, filter, origin, dir, maxDistance, true);
    impl_->world.rayTest(bt(origin), bt(origin + dir * maxDistance), hits);
    // Hits at equal distance are ordered by world id, so the result does not depend on the order
    // in which the broadphase gave them.
    std::stable_sort(hits.hits.begin(), hits.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.worldId < b.worldId;
    });
    return hits.hits;
}

namespace {

// A sweep's test of one thing near its way, as Bullet's convexSweepTest tests
// it, with the shapes a character's sweep meets most answered in closed form
// (internal/UprightSweep.h). The sweeps are short (a character's move is cut
// into pieces no longer than its radius), so the box of the whole way is
// nearly the shape's own, and cheaper to find things in than along a ray.
struct SweepTest {
    // The members are references to locals of sweep(), so this object may live no longer than the
    // one visitNear() call it is made for.
    const btConvexShape& shape;
    const btTransform& from;
    const btTransform& to;
    const UprightSweep& upright;
    SweepHit& hit;
    bool operator()(btCollisionObject* other) const {
        if (hit.m_closestHitFraction == 0) return false;  // touching at the start: nothing comes sooner
        if (!hit.needsCollision(other->getBroadphaseHandle())) return true;
        SweepContact c;
        // Miss and Hit settle the matter here. NotMine means that the closed forms do not cover
        // the pair, and control falls out of the switch to Bullet's general test below.
        switch (SweepUprightAgainst(upright, *other, c)) {
            case SweepAnswer::Miss: return true;
            case SweepAnswer::Hit:
                if (c.fraction < hit.m_closestHitFraction) {
                    // No shape info is passed, so partOf() yields -1 and a body is reported by its
                    // first part's object. The normal is already in world space, as the `true` in
                    // the next call says.
                    btCollisionWorld::LocalConvexResult result(other, nullptr, c.normal, c.point, c.fraction);
                    hit.addSingleResult(result, true);
                }
                return true;
            case SweepAnswer::NotMine: break;
        }
        btCollisionWorld::objectQuerySingle(&shape, from, to, other, other->getCollisionShape(),
                                            other->getWorldTransform(), hit, 0);
        return true;
    }
};

// An upright capsule (halfHeight 0: a sphere) swept from `center`.
std::optional<RaycastHit> sweep(PhysicsWorld::Impl& I, const btConvexShape& shape, float radius, float halfHeight,
                                const Vec3& center, const Vec3& direction, float maxDistance,
                                const QueryFilter& filter) {
    // `shape` and the two numbers describe the same thing twice and must agree: radius and
    // halfHeight feed the bounds and the closed forms, while `shape` is used when Bullet does the
    // test.
    if (badRay(direction, maxDistance)) return std::nullopt;
    I.file();
    Vec3 dir = direction.normalized();
    btTransform start(btQuaternion::getIdentity(), bt(center));
    btTransform end(btQuaternion::getIdentity(), bt(center + dir * maxDistance));
    SweepHit hit(I, filter, dir, maxDistance, uprightBoundsOf(radius, halfHeight, start.getOrigin(), end.getOrigin()));
    // The second value is the whole displacement, not a unit direction, so fractions from 0 to 1
    // span maxDistance just as in Bullet's sweep.
    const UprightSweep upright{start.getOrigin(), end.getOrigin() - start.getOrigin(), radius, halfHeight};
    visitNear(I, hit.swept, SweepTest{shape, start, end, upright, hit});
    return hit.hit;
}

std::vector<Contacts::Found> contactsOf(PhysicsWorld::Impl& I, btCollisionShape& shape, const btTransform& at,
                                        const QueryFilter& filter) {
    I.file();
    // The probe is only a carrier for the shape and its pose and is not added to the world, so
    // other queries cannot hit it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);
    Contacts contacts(I, filter, probe);
    I.world.contactTest(&probe, contacts);
    // Sorting by id makes the order of the results independent of how the broadphase is laid out.
    std::stable_sort(contacts.found.begin(), contacts.found.end(),
                     [](auto& a, auto& b) { return a.id < b.id; });
    return contacts.found;
}

std::vector<GameObject*> overlapping(const std::vector<Contacts::Found>& found) {
    std::vector<GameObject*> out;
    for (auto& f : found)
        if (f.distance <= 0 && std::find(out.begin(), out.end(), f.object) == out.end()) out.push_back(f.object);
    return out;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                   float maxDistance, const QueryFilter& filter) {
    // The lower limit of a millimetre keeps a zero or negative radius from making a degenerate
    // shape. The half height of 0 passed below is what marks the upright shape as a sphere.
    radius = std::max(radius, 0.001f);
    btSphereShape shape(radius);
    return sweep(*impl_, shape, radius, 0, origin, direction, maxDistance, filter);
}

std::optional<RaycastHit> PhysicsWorld::capsuleCast(const Vec3& center, float radius, float height,
                                                    const Vec3& direction, float maxDistance,
                                                    const QueryFilter& filter) {
    radius = std::max(radius, 0.001f);
    // Bullet measures a capsule between the centres of its caps. Height 1.8 and radius 0.35 leave
    // a straight part of 1.1, of which sweep() gets half, 0.55. A height smaller than the diameter
    // gives 0, which makes the capsule a sphere of that radius.
    const float straight = std::max(0.0f, height - 2 * radius);
    btCapsuleShape shape(radius, straight);
    return sweep(*impl_, shape, radius, straight / 2, center, direction, maxDistance, filter);
}

std::vector<GameObject*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, const QueryFilter& filter) {
    btSphereShape shape(std::max(radius, 0.001f));
    return overlapping(contactsOf(*impl_, shape, btTransform(btQuaternion::getIdentity(), bt(center)), filter));
}

std::vector<GameObject*> PhysicsWorld::overlapBox(const Vec3& center, const Vec3& size, const Quat& rotation,
                                                  const QueryFilter& filter) {
    Vec3 half = size * 0.5f;
    // Bullet takes half extents. A negative size is read as its absolute value, and a side of zero
    // becomes 2 millimetres thick, so a flat box can still be tested.
    btBoxShape shape(btVector3(std::max(std::fabs(half.x), 0.001f), std::max(std::fabs(half.y), 0.001f),
                               std::max(std::fabs(half.z), 0.001f)));
    return overlapping(contactsOf(*impl_, shape, bt(center, rotation), filter));
}

std::vector<PhysicsWorld::Penetration> PhysicsWorld::capsulePenetrations(const Vec3& center, float radius,
                                                                         float height, const QueryFilter& filter) {
    radius = std::max(radius, 0.001f);
    const float straight = std::max(0.0f, height - 2 * radius);
    btCapsuleShape shape(radius, straight);
    // A copy of the filter with triggers switched off whatever the caller asked for, because a
    // trigger pushes nothing and there is no way out of it to report.
    QueryFilter solid = filter;
    solid.hitTriggers = false;
    Impl& I = *impl_;
    I.file();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
    Contacts contacts(I, solid, probe);
    // Other characters and boxes in closed form (internal/UprightSweep.h), the
    // rest one by one as Bullet's contact test would.
    visitNear(I, contacts.bounds, [&](btCollisionObject* other) {
        // The filter is asked by hand because the candidates may come from the list for the whole
        // move and can be far from this capsule.
        if (!contacts.needsCollision(other->getBroadphaseHandle())) return true;
        UprightOverlap overlap;
        switch (OverlapOfUpright(bt(center), radius, straight / 2, *other, overlap)) {
            case SweepAnswer::Miss: break;
            case SweepAnswer::Hit: contacts.add(*other, vec(overlap.normal), overlap.distance); break;
            case SweepAnswer::NotMine: I.world.contactPairTest(&probe, other, contacts); break;
        }
        return true;
    });
    std::stable_sort(contacts.found.begin(), contacts.found.end(), [](auto& a, auto& b) { return a.id < b.id; });
    const auto& found = contacts.found;
    std::vector<Penetration> out;
    for (auto& f : found) {
        // Contacts less than a tenth of a millimetre deep are left out, so mere touching does not
        // count as being inside something.
        if (f.distance >= -1e-4f) continue;
        // Keeps one penetration per object, the deepest. Contacts at distances -0.01 and -0.03
        // with the same object become a single entry of depth 0.03 with the second one's
        // direction, even if they belong to different colliders of that object.
        auto same = std::find_if(out.begin(), out.end(), [&](const Penetration& p) { return p.object == f.object; });
        if (same == out.end()) out.push_back({f.object, f.out.normalized(), -f.distance});
        else if (-f.distance > same->depth) *same = {f.object, f.out.normalized(), -f.distance};
    }
    return out;
}

// --- Debug view -----------------------------------------------------------------

std::vector<PhysicsWorld::DebugShape> PhysicsWorld::debugShapes() {
    using Kind = DebugShape::Kind;
    using Role = DebugShape::Role;
    std::vector<DebugShape> out;
    // Turns one simple shape into a drawable with full sizes, where Bullet stores halves.
    // Compounds are split up by the loop below before they get here.
    auto describe = [&](const btCollisionShape& s, const btTransform& xf, Role role, bool sleeping) {
        DebugShape d;
        d.role = role;
        d.sleeping = sleeping;
        d.position = vec(xf.getOrigin());
        d.rotation = quat(xf.getRotation());
        switch (s.getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                d.kind = Kind::Box;
                d.size = vec(static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin()) * 2;
                break;
            case SPHERE_SHAPE_PROXYTYPE: {
                float r = static_cast<const btSphereShape&>(s).getRadius();
                d.kind = Kind::Sphere;
                d.size = {2 * r, 2 * r, 2 * r};
                break;
            }
            case CAPSULE_SHAPE_PROXYTYPE: {
                auto& c = static_cast<const btCapsuleShape&>(s);
                d.kind = Kind::Capsule;
                // getHalfHeight() covers only half the straight part, so the cap's radius is added
                // before doubling: 2 * (0.55 + 0.35) gives the full 1.8.
                d.size = {2 * c.getRadius(), 2 * (c.getHalfHeight() + c.getRadius()), 2 * c.getRadius()};
                break;
            }
            default: {
                btVector3 lo, hi;
                // The box is taken in the shape's own frame and only its centre is moved by the
                // transform. Together with the rotation set above, it is drawn turned with the
                // object instead of as a larger box along the world's axes.
                s.getAabb(btTransform::getIdentity(), lo, hi);
                d.kind = Kind::Mesh;
                d.position = vec(xf * ((lo + hi) * 0.5f));
                d.size = vec(hi - lo);
            }
        }
        out.push_back(d);
    };
    impl_->file();
    for (auto& [id, r] : impl_->recs) {
        if (!r->inWorld || !r->live || !r->hasShape) continue;
        const btCollisionObject& o = *r->object;
        // The record's kind decides first. Only a body gets as far as asking Bullet whether it is
        // static or kinematic, and what is left is dynamic.
        Role role = r->kind == RecKind::Trigger     ? Role::Trigger
                    : r->kind == RecKind::Character ? Role::Character
                    : r->kind == RecKind::Static    ? Role::Static
                    : o.isStaticObject()            ? Role::Static
                    : o.isKinematicObject()         ? Role::Kinematic
                                                    : Role::Dynamic;
        bool sleeping = o.getActivationState() == ISLAND_SLEEPING;
        // A compound's children are stored relative to the body, so each child's transform is
        // multiplied onto the body's to place it in the world. The children share the body's role
        // and sleeping state.
        if (auto* compound = dynamic_cast<const btCompoundShape*>(r->shape.get())) {
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                describe(*compound->getChildShape(i), o.getWorldTransform() * compound->getChildTransform(i), role,
                         sleeping);
        } else {
            describe(*r->shape, o.getWorldTransform(), role, sleeping);
        }
    }
    return out;
}

PhysicsWorld::Stats PhysicsWorld::stats() const {
    Stats s;
    // Unlike the queries, this does not file pending changes, so a component that has just joined
    // is not counted until something else files it. A body counts once however many colliders form
    // it.
    for (auto& [id, r] : impl_->recs) {
        if (!r->inWorld) continue;
        switch (r->kind) {
            case RecKind::Body: ++s.bodies; break;
            case RecKind::Static: ++s.staticColliders; break;
            case RecKind::Trigger: ++s.triggers; break;
            case RecKind::Character: ++s.characters; break;
        }
    }
    // The number of pairs as of the tracker's last finish(); touches noted since then are not
    // included.
    s.touchingPairs = static_cast<int>(impl_->contacts.touching());
    return s;
}

}  // namespace engine
