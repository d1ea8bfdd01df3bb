/*
 * Owns the level's navigation mesh and the crowd that steers agents over it. build() gathers the
 * still geometry, loads or makes the mesh, then creates a crowd on it. Each update() passes
 * through the slots twice: steer() first hands every agent's position and goal to the crowd, then
 * the crowd's velocities are written back to the agents. Slots outlive a mesh, so a slot without a
 * crowd id is simply added to the next crowd.
 */
#include "engine/nav/Navigation.h"

#include <algorithm>

#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterMover.h"

namespace engine {


Navigation::Navigation() = default;

Navigation::~Navigation() {
    crowd_.reset();
    mesh_.reset();
}

void Navigation::clear() {
    crowd_.reset();
    mesh_.reset();
    builtFor_.reset();
    // These ids belong to the crowd just dropped. The slots stay, and steer() adds their agents to
    // the next crowd.
    for (Slot& s : slots_) s.id = NavCrowd::kNoAgent;
}

bool Navigation::build(GameObject& root, const NavBuildSettings& settings) {
    clear();
    TriangleSoup geometry;
    GatherStaticGeometry(root, geometry, settings.layers);
    std::string error;
    meshWasBaked_ = false;
    if (!baked_.empty()) {
        const uint64_t key = NavGeometryKey(geometry, settings);
        for (const BakedNavMesh& b : baked_) {
            // Only the first entry with this key is tried; if its bytes cannot be read, mesh_
            // stays null and the ordinary build below takes over.
            if (b.key != key) continue;
            mesh_ = NavMesh::deserialize(b.bytes, error);
            if (mesh_) meshWasBaked_ = true;
            else log("navigation: the mesh made at build time for " + root.path() + " cannot be read (" + error +
                     "); building it");
            break;
        }
    }
    if (!mesh_) mesh_ = NavMesh::build(geometry, settings, error);
    if (!mesh_) {
        log("navigation: no mesh for " + root.path() + ": " + error);
        return false;
    }
    crowd_ = std::make_unique<NavCrowd>(*mesh_);
    // Held weakly, so navigation does not keep the level alive; update() clears the mesh once the
    // root is gone.
    builtFor_ = root.weak_from_this();
    log("navigation: " + std::to_string(mesh_->polygonCount()) + " polygons from " +
        std::to_string(geometry.triangleCount()) + " triangles under " + root.path() +
        (meshWasBaked_ ? " (made at build time)" : ""));
    return true;
}

std::optional<NavMesh::Path> Navigation::findPath(const Vec3& from, const Vec3& to) const {
    if (!mesh_) return std::nullopt;
    return mesh_->findPath(from, to);
}

std::optional<Vec3> Navigation::nearestPoint(const Vec3& p, float reach) const {
    if (!mesh_) return std::nullopt;
    return mesh_->nearestPoint(p, reach);
}

void Navigation::attach(NavAgent& a) {
    for (Slot& s : slots_)
        if (s.agent == &a && s.component.lock().get() == &a) return;
    slots_.push_back({a.shared_from_this(), &a, NavCrowd::kNoAgent, a.params});
}

void Navigation::detach(NavAgent& a) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
        if (it->agent == &a) {
            if (crowd_ && it->id != NavCrowd::kNoAgent) crowd_->remove(it->id);
            slots_.erase(it);
            return;
        }
}

void Navigation::update(float seconds) {
    // The mesh lasts as long as what it was built for.
    if (mesh_) {
        auto owner = builtFor_.lock();
        if (!owner || owner->isDestroyed()) clear();
    }
    // This must come before anything below reads s.agent, a raw pointer that is only good while
    // its component lives.
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.component.expired(); }),
                 slots_.end());
    // With nobody on the way anywhere, nothing the crowd works out would be
    // used: it is told where everybody is the next time somebody goes.
    const bool anyGoing = std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) {
        return s.agent->destination_ && !s.agent->arrived_;
    });
    if (!crowd_ || !anyGoing) {
        // Zeroed so that no character keeps walking on the last frame's velocity.
        for (Slot& s : slots_) s.agent->desired_ = {};
        return;
    }
    // All agents are steered before the crowd moves on, so it works from this frame's positions
    // for everybody.
    for (Slot& s : slots_) steer(s);
    crowd_->update(seconds);
    for (Slot& s : slots_) {
        NavAgent& a = *s.agent;
        bool moving = s.id != NavCrowd::kNoAgent && a.destination_ && !a.arrived_;
        a.desired_ = moving ? crowd_->desiredVelocity(s.id) : Vec3{};
        // Only ever raised here; the next move request in steer() sets it afresh.
        if (moving && crowd_->pathIncomplete(s.id)) a.unreachable_ = true;
    }
}

void Navigation::steer(Slot& s) {
    NavAgent& a = *s.agent;
    Vec3 at = a.position();
    Vec3 velocity;
    if (auto* mover = a.gameObject().getComponent<CharacterMover>()) velocity = mover->velocity();
    // Steering round the others is worth its price only on the way somewhere:
    // an agent that stands (or has arrived) moves as physics moves it, and
    // the others see it where it is all the same.
    NavAgentParams params = a.params;
    params.avoidOthers = params.avoidOthers && a.destination_ && !a.arrived_;
    if (s.id == NavCrowd::kNoAgent) {
        s.id = crowd_->add(at, params);
        s.params = params;
        a.requested_.reset();  // a new row: ask again
        if (s.id == NavCrowd::kNoAgent) return;  // off the mesh (or the crowd is full): try next frame
    } else {
        crowd_->setActual(s.id, at, velocity);
    }
    // Compared with what the crowd was last given, so setting out or arriving passes on the
    // changed avoidance once, not every frame.
    if (!(s.params == params)) {
        crowd_->setParams(s.id, params);
        s.params = params;
    }
    if (!a.destination_) {
        if (a.requested_) crowd_->resetMoveTarget(s.id);
        a.requested_.reset();
        return;
    }
    if (a.remainingDistance() <= a.stoppingDistance) {
        // The target is dropped once, on arrival. Clearing requested_ makes a goal that later
        // moves out of stoppingDistance count as new.
        if (!a.arrived_) crowd_->resetMoveTarget(s.id);
        a.arrived_ = true;
        a.requested_.reset();
        return;
    }
    // Measured from the last requested goal, not last frame's, so small shifts add up: with
    // repathDistance 0.5 and a goal moving 0.2 a frame, 0.2 and 0.4 keep the old request and 0.6
    // makes a new one.
    bool moved = !a.requested_ || distance(*a.requested_, *a.destination_) > a.repathDistance;
    if (moved || a.arrived_) {
        a.arrived_ = false;
        a.unreachable_ = !crowd_->requestMoveTarget(s.id, *a.destination_);
        a.requested_ = a.destination_;
    }
}

}  // namespace engine
