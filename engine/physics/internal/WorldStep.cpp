// The step: what game code asked for goes in, the simulation advances, poses
// come back out, contacts become events; and the blended poses between steps.
#include <algorithm>
#include <cmath>

#include "engine/core/Current.h"
#include "engine/physics/internal/WorldState.h"

namespace engine {

using namespace physics_detail;

namespace {

// RigidBody takes and gives angular velocity in degrees per second while Bullet works in radians,
// so applyPending divides by this and writeBack multiplies: 180 goes in as about 3.14 and comes
// back as 180.
constexpr float kDegreesPerRadian = 57.29577951f;
// A pair starts to touch at this distance (metres, negative is overlap) and
// keeps touching while Bullet keeps its contact, so resting contacts that
// jitter around zero do not enter again and again.
constexpr float kStartTouching = 0.001f;

ContactTracker::Side sideOf(const Rec& r) { return {r.id, r.owner, r.alsoTell}; }

// Every shape a fast trigger crosses on its way through one step.
struct SweptTouches : btCollisionWorld::ConvexResultCallback {
    SweptTouches(const Rec& self, const CollisionLayers& layers) : self(self), layers(layers) {}
    // Takes the place of Bullet's own group and mask test, so a sweep follows the same MayTouch
    // rule as the broadphase and passes over recs whose component has left.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Rec* r = PhysicsWorld::Impl::recOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return r && r->live && MayTouch(self, *r, layers);
    }
    // Bullet may report one rec several times, once for each compound part or triangle crossed, so
    // the earliest fraction is kept: 0.6 and then 0.25 leaves 0.25. The returned fraction is never
    // lowered from its start, since a smaller one would cut the sweep short at the first hit.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const Rec* r = PhysicsWorld::Impl::recOf(result.m_hitCollisionObject);
        if (!r) return m_closestHitFraction;
        auto it = std::find_if(found.begin(), found.end(), [&](auto& f) { return f.first == r; });
        if (it == found.end()) found.emplace_back(r, result.m_hitFraction);
        else it->second = std::min(it->second, result.m_hitFraction);
        return m_closestHitFraction;  // keep going: every crossing counts
    }
    const Rec& self;
    const CollisionLayers& layers;
    std::vector<std::pair<const Rec*, float>> found;
};

}  // namespace

// syncPoses has to run before the loops below, while the transforms still hold what was last shown
// or what game code has set since. Writing the physics poses first would overwrite such a move.
void PhysicsWorld::beginSteps() {
    Impl& I = *impl_;
    I.refreshSignatures();
    I.file();
    I.syncPoses();
    // Interpolated objects show their physics pose again while the steps run.
    for (auto& [serial, e] : I.bodies) {
        if (!e.rec || !e.body->interpolate) continue;
        RigidBody& b = *e.body;
        Transform& t = b.gameObject().transform();
        t.setWorldPose(b.position_, b.rotation_);
    }
    for (auto& [serial, e] : I.characters) {
        if (!e.rec || !e.mover->interpolate) continue;
        e.mover->gameObject().transform().setWorldPosition(e.mover->position_);
    }
    // Read back from the transform rather than copied from position_, because showInterpolated
    // compares with != and must meet the very values the transform returns.
    for (auto& [serial, e] : I.bodies)
        if (e.rec) {
            const Transform& t = e.body->gameObject().transform();
            e.body->writtenPosition_ = t.worldPosition();
            e.body->writtenRotation_ = t.worldRotation();
        }
    for (auto& [serial, e] : I.characters)
        if (e.rec) e.mover->writtenPosition_ = e.mover->gameObject().transform().worldPosition();
    stepping_ = true;
}

void PhysicsWorld::step(float seconds) {
    Impl& I = *impl_;
    stepping_ = true;
    I.refreshSignatures();
    I.file();
    I.syncPoses();
    I.applyPending();
    // Where moving triggers start this step: on a body, where it is now (the
    // simulation moves it); on a character, where the last step left it (the
    // character's moves have already carried it on).
    ++I.steps;
    // The start poses must be taken before stepSimulation, as the bodies have moved on afterwards
    // and sweepFastTriggers needs both ends of the way.
    for (Rec* r : I.movingTriggers()) {
        if (!r->inWorld) continue;
        Rec* rig = I.rec(r->rig);
        if (!rig) continue;
        if (rig->kind == RecKind::Body) {
            r->stepStart = r->object->getWorldTransform();
            // The trigger's pose in the body's own space; sweepFastTriggers multiplies it back.
            // Without rotation, a body at x = 10 with its trigger at 12 gives 2, and a body that
            // ends at 13 puts the trigger at 15.
            r->offsetFromRig = rig->object->getWorldTransform().inverse() * r->stepStart;
        } else {
            r->stepStart = r->hasPrevious ? r->previousPose : r->object->getWorldTransform();
        }
    }
    // With zero substeps allowed, Bullet advances once by exactly the given seconds instead of
    // saving up time for fixed steps, so the caller decides the step length.
    I.world.stepSimulation(seconds, 0);
    I.writeBack();
    I.gatherContacts();
    I.contacts.finish();
}

// Requests last for one step: they are cleared even when the body's type makes no use of them,
// such as a force on a kinematic body. A body that is not in the world is skipped before that and
// keeps its requests.
void PhysicsWorld::Impl::applyPending() {
    for (auto& [serial, e] : bodies) {
        Rec* r = e.rec ? rec(e.rec) : nullptr;
        if (!r || !r->inWorld) continue;
        RigidBody& b = *e.body;
        auto* rb = static_cast<btRigidBody*>(r->object.get());
        if (b.type == RigidBody::Type::Dynamic) {
            bool woke = false;
            // Set velocities go in before the forces, so an impulse or velocity change of the same
            // step adds to them: a set 5 and a change of 2 along it give 7.
            if (b.velocitySet_) rb->setLinearVelocity(bt(b.velocity_)), woke = true;
            if (b.angularVelocitySet_) rb->setAngularVelocity(bt(b.angularVelocity_ / kDegreesPerRadian)), woke = true;
            // An acceleration is passed on as a force times this mass, which Bullet divides out
            // again: 3 on a mass of 4 becomes a force of 12.
            float mass = rb->getInvMass() > 0 ? 1.0f / rb->getInvMass() : 0.0f;
            const btMatrix3x3& basis = rb->getWorldTransform().getBasis();
            for (const auto& f : b.forces_) {
                btVector3 v = f.local ? basis * bt(f.vector) : bt(f.vector);
                switch (f.mode) {
                    case ForceMode::Force: rb->applyCentralForce(v); break;
                    case ForceMode::Acceleration: rb->applyCentralForce(v * mass); break;
                    case ForceMode::Impulse: rb->applyCentralImpulse(v); break;
                    case ForceMode::VelocityChange:
                        // Writing the velocity directly bypasses the linear factor that Bullet
                        // applies to forces and impulses, so it is multiplied in here to keep
                        // locked axes still.
                        rb->setLinearVelocity(rb->getLinearVelocity() + v * rb->getLinearFactor());
                        break;
                }
                woke = true;
            }
            // Bullet does not move a sleeping body, and setting a velocity or adding a force does
            // not wake it.
            if (woke) rb->activate(true);
        } else if (b.type == RigidBody::Type::Kinematic && b.moveTargetSet_) {
            rb->setWorldTransform(bt(b.moveTargetPosition_, b.moveTargetRotation_));
            // SteppedWorld::updateAabbs leaves out kinematic objects, so without this the
            // broadphase would go on looking for pairs at the old place.
            world.updateSingleAabb(rb);
        }
        b.forces_.clear();
        b.velocitySet_ = b.angularVelocitySet_ = b.moveTargetSet_ = false;
    }
}

void PhysicsWorld::Impl::writeBack() {
    // Parents first, so a child's pose is not moved again by its parent's.
    std::vector<BodyEntry*> order;
    for (auto& [serial, e] : bodies)
        if (e.rec) order.push_back(&e);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    for (BodyEntry* e : order) {
        RigidBody& b = *e->body;
        Rec& r = *rec(e->rec);
        if (!r.inWorld || b.type == RigidBody::Type::Static) continue;
        auto* rb = static_cast<btRigidBody*>(r.object.get());
        const btTransform& xf = rb->getWorldTransform();
        Vec3 p = vec(xf.getOrigin());
        Quat q = quat(xf.getRotation());
        // A kinematic body's velocity is the one its moves gave it.
        b.velocity_ = vec(rb->getLinearVelocity());
        b.angularVelocity_ = vec(rb->getAngularVelocity()) * kDegreesPerRadian;
        // Pushed even when the body is still, so that the blend comes to rest: after moving from 1
        // to 2 and stopping, the history goes from (1, 2) to (2, 2). Without the second push the
        // object would keep sliding between the two.
        e->history.push(p, q);
        if (p == b.position_ && q == b.rotation_) continue;  // asleep or still: the transform is right
        b.position_ = p;
        b.rotation_ = q;
        b.gameObject().transform().setWorldPose(p, q);
    }
    for (BodyEntry* e : order) {
        const Transform& t = e->body->gameObject().transform();
        e->body->writtenPosition_ = t.worldPosition();
        e->body->writtenRotation_ = t.worldRotation();
    }
    // Only the position matters for a character, since showInterpolated never reads its rotations;
    // hence the default one.
    for (auto& [serial, e] : characters)
        if (e.rec) e.history.push(e.mover->position_, {});
}

void PhysicsWorld::Impl::gatherContacts() {
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const Rec* a = recOf(m->getBody0());
        const Rec* b = recOf(m->getBody1());
        // Bullet can keep a manifold for a pair whose bounds overlap while the shapes do not meet;
        // it then has no contact points.
        if (!a || !b || !a->live || !b->live || m->getNumContacts() == 0) continue;
        bool before = contacts.touchedBefore(a->id, b->id);
        bool touching = false;
        for (int p = 0; p < m->getNumContacts() && !touching; ++p)
            touching = before || m->getContactPoint(p).getDistance() < kStartTouching;
        if (touching)
            contacts.touch(sideOf(*a), sideOf(*b), a->kind == RecKind::Trigger || b->kind == RecKind::Trigger);
    }
    sweepFastTriggers();
    for (auto& [serial, e] : characters) {
        const Rec* self = e.rec ? rec(e.rec) : nullptr;
        if (!self || !self->live) continue;
        // Touches are kept as ids and looked up again, because a rec may have gone since the
        // character moved.
        for (uint64_t id : e.touches)
            if (const Rec* other = rec(id); other && other->live) contacts.touch(sideOf(*self), sideOf(*other), false);
    }
}

void PhysicsWorld::Impl::sweepFastTriggers() {
    for (Rec* r : movingTriggers()) {
        if (!r->inWorld || !r->live) continue;
        Rec* rig = rec(r->rig);
        if (!rig) continue;
        btTransform end = r->object->getWorldTransform();
        if (rig->kind == RecKind::Body) {
            end = rig->object->getWorldTransform() * r->offsetFromRig;
            r->object->setWorldTransform(end);
            world.updateSingleAabb(r->object.get());
        }
        // Stored before the early exits below, so a character's trigger starts its next step from
        // here even when this one needs no sweep.
        r->previousPose = end;
        bool jumped = !r->hasPrevious && rig->kind != RecKind::Body;
        r->hasPrevious = true;
        if (jumped || rig->teleportedInStep == steps) continue;  // put there, not moved there
        // How far its farthest point went: along the way, and round as it turned.
        btQuaternion turn = r->stepStart.getRotation().inverse() * end.getRotation();
        // An upper bound, angle times radius added to the straight way. Moving 0.2 m and turning
        // 90 degrees with a reach of 0.5 m gives 0.2 + 0.785 = 0.985 m, which is swept if the
        // thinnest extent is 1 m, as the limit is then 0.5 m.
        float travelled = (end.getOrigin() - r->stepStart.getOrigin()).length() + turn.getAngleShortestPath() * r->reach;
        if (travelled <= 0.5f * r->smallestExtent) continue;  // the step's own contacts see it
        SweptTouches sweep(*r, owner.layers_);
        // The cast and the sweep both require a convex shape, so a trigger that moves with a rig
        // must have one.
        world.convexSweepTest(static_cast<const btConvexShape*>(r->shape.get()), r->stepStart, end, sweep);
        // Touches are handed on in the order of crossing, 0.2 of the way before 0.7; ties stay in
        // the order found.
        std::stable_sort(sweep.found.begin(), sweep.found.end(),
                         [](auto& x, auto& y) { return x.second < y.second; });
        for (auto& [other, when] : sweep.found) contacts.touch(sideOf(*r), sideOf(*other), true, when);
    }
}

void PhysicsWorld::showInterpolated(float fraction) {
    Impl& I = *impl_;
    stepping_ = false;
    I.file();
    std::vector<BodyEntry*> order;
    for (auto& [serial, e] : I.bodies)
        if (e.rec && e.body->interpolate && e.body->type != RigidBody::Type::Static) order.push_back(&e);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    for (BodyEntry* e : order) {
        RigidBody& b = *e->body;
        Transform& t = b.gameObject().transform();
        // A transform that differs from what was last written was moved from outside physics. The
        // body is taken there, as blending would overwrite that move.
        if (t.worldPosition() != b.writtenPosition_ || t.worldRotation() != b.writtenRotation_) {
            I.teleportBody(*e, t.worldPosition(), t.worldRotation());
            continue;
        }
        const PoseHistory& h = e->history;
        t.setWorldPose(lerp(h.prevPosition, h.lastPosition, fraction), slerp(h.prevRotation, h.lastRotation, fraction));
    }
    // Without this record the next call would take the blended pose itself for a move by game code
    // and teleport the body to it.
    for (BodyEntry* e : order) {
        const Transform& t = e->body->gameObject().transform();
        e->body->writtenPosition_ = t.worldPosition();
        e->body->writtenRotation_ = t.worldRotation();
    }
    for (auto& [serial, e] : I.characters) {
        if (!e.rec || !e.mover->interpolate) continue;
        CharacterMover& m = *e.mover;
        Transform& t = m.gameObject().transform();
        // Only the position is compared and blended; a character's rotation is left as it is.
        if (t.worldPosition() != m.writtenPosition_) {
            I.teleportCharacter(e, t.worldPosition());
            continue;
        }
        t.setWorldPosition(lerp(e.history.prevPosition, e.history.lastPosition, fraction));
        m.writtenPosition_ = t.worldPosition();
    }
}

}  // namespace engine
