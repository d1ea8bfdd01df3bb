/*
 * Wraps a Detour crowd so that it proposes velocities while the caller moves the characters. Each
 * agent has a row, indexed by its Detour id, that holds its target and its last wanted velocity. A
 * frame calls setActual to put agents where their characters are, then update, which lets Detour
 * move them and turns the distance moved into a velocity for desiredVelocity to return. Ids that
 * are out of range or inactive are ignored or give empty results.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>

#include "engine/nav/internal/NavMeshImpl.h"

namespace engine {

namespace {
constexpr float kMaxAgentRadius = 2.0f;
// Farther than this from where the crowd had it, a character was put
// somewhere (a teleport): the agent starts again from there.
constexpr float kJumpDistance = 1.0f;

Vec3 v3(const float* p) { return {p[0], p[1], p[2]}; }

dtCrowdAgentParams toDetour(const NavAgentParams& p) {
    dtCrowdAgentParams d{};
    d.radius = std::max(0.05f, p.radius);
    d.height = std::max(0.1f, p.height);
    d.maxSpeed = std::max(0.0f, p.maxSpeed);
    d.maxAcceleration = std::max(0.0f, p.maxAcceleration);
    // Both ranges grow with the clamped radius: at 0.35 m an agent looks 4.2 m around for
    // neighbours and walls and shortcuts its path over up to 10.5 m.
    d.collisionQueryRange = d.radius * 12;
    d.pathOptimizationRange = d.radius * 30;
    d.separationWeight = std::max(0.0f, p.separationWeight);
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (p.avoidOthers) d.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    if (p.separationWeight > 0) d.updateFlags |= DT_CROWD_SEPARATION;
    d.obstacleAvoidanceType = 0;
    d.queryFilterType = 0;
    return d;
}
}  // namespace

struct NavCrowd::Impl {
    const NavMesh& mesh;
    dtCrowd* crowd = nullptr;
    struct Row {
        Vec3 before;          // where the update started from
        Vec3 desired;         // what it wants
        bool hasTarget = false;
        Vec3 target;
    };
    std::vector<Row> rows;
    // The ids in use, so that a frame looks at the agents there are rather
    // than at every row of the crowd's capacity.
    std::vector<AgentId> used;
    explicit Impl(const NavMesh& m) : mesh(m) {}
    ~Impl() { dtFreeCrowd(crowd); }
    // Null for an id out of range or no longer active; the other methods pass ids through here
    // before they touch rows or the crowd.
    dtCrowdAgent* agent(AgentId id) const {
        if (id < 0 || id >= crowd->getAgentCount()) return nullptr;
        dtCrowdAgent* a = crowd->getEditableAgent(id);
        return a && a->active ? a : nullptr;
    }
};

NavCrowd::NavCrowd(const NavMesh& mesh, int capacity) : impl_(std::make_unique<Impl>(mesh)) {
    impl_->crowd = dtAllocCrowd();
    impl_->crowd->init(std::max(1, capacity), kMaxAgentRadius, mesh.impl().mesh);
    impl_->rows.resize(std::max(1, capacity));
    // Filter 0 is the one toDetour selects through queryFilterType; it takes the mesh's include
    // flags so that agents walk the same polygons as path queries.
    impl_->crowd->getEditableFilter(0)->setIncludeFlags(mesh.impl().filter.getIncludeFlags());
}

NavCrowd::~NavCrowd() = default;

NavCrowd::AgentId NavCrowd::add(const Vec3& position, const NavAgentParams& params) {
    Vec3 on;
    if (!impl_->mesh.impl().nearest(position, 2.0f, on)) return kNoAgent;
    dtCrowdAgentParams p = toDetour(params);
    AgentId id = impl_->crowd->addAgent(&on.x, &p);
    if (id < 0) return kNoAgent;
    // Detour reuses the ids of removed agents, so the whole row is overwritten and no old target
    // or velocity carries over.
    impl_->rows[id] = {on, {}, false, {}};
    impl_->used.push_back(id);
    return id;
}

void NavCrowd::remove(AgentId id) {
    if (!impl_->agent(id)) return;
    impl_->crowd->removeAgent(id);
    std::erase(impl_->used, id);
}

void NavCrowd::setParams(AgentId id, const NavAgentParams& params) {
    if (!impl_->agent(id)) return;
    dtCrowdAgentParams p = toDetour(params);
    impl_->crowd->updateAgentParameters(id, &p);
}

bool NavCrowd::requestMoveTarget(AgentId id, const Vec3& target) {
    if (!impl_->agent(id)) return false;
    Vec3 on;
    dtPolyRef ref = impl_->mesh.impl().nearest(target, 2.0f, on);
    if (!ref) return false;
    // The snapped point is kept because setActual has to ask for it again after a jump.
    impl_->rows[id].hasTarget = true;
    impl_->rows[id].target = on;
    return impl_->crowd->requestMoveTarget(id, ref, &on.x);
}

void NavCrowd::resetMoveTarget(AgentId id) {
    if (!impl_->agent(id)) return;
    impl_->rows[id].hasTarget = false;
    impl_->crowd->resetMoveTarget(id);
}

void NavCrowd::setActual(AgentId id, const Vec3& position, const Vec3& velocity) {
    dtCrowdAgent* a = impl_->agent(id);
    if (!a) return;
    NavMesh::Impl& m = impl_->mesh.impl();
    // Along the surface from where the crowd had it to where it really is.
    a->corridor.movePosition(&position.x, m.query, &m.filter);
    // Walls and mesh edges stop movePosition, so the corridor may end up short of the real
    // position. Only the gap across counts, so height differences on stairs or in a fall do not
    // restart the agent.
    Vec3 followed = v3(a->corridor.getPos());
    if (distance(Vec3{followed.x, 0, followed.z}, Vec3{position.x, 0, position.z}) > kJumpDistance) {
        Vec3 on;
        if (dtPolyRef ref = m.nearest(position, 2.0f, on)) {
            // Resetting the corridor throws away its path, so an agent with a target needs a new
            // request from the new place.
            a->corridor.reset(ref, &on.x);
            followed = on;
            if (impl_->rows[id].hasTarget) {
                Vec3 goal;
                if (dtPolyRef goalRef = m.nearest(impl_->rows[id].target, 2.0f, goal))
                    impl_->crowd->requestMoveTarget(id, goalRef, &goal.x);
            }
        }
    }
    dtVcopy(a->npos, &followed.x);
    // Detour limits acceleration from this velocity, so the next steering starts from the
    // character's real speed, without its fall.
    float flat[3] = {velocity.x, 0, velocity.z};
    dtVcopy(a->vel, flat);
}

void NavCrowd::update(float seconds) {
    // Written this way to turn away NaN as well as zero and negative time, since the move is
    // divided by seconds below.
    if (!(seconds > 0)) return;
    for (AgentId i : impl_->used)
        if (dtCrowdAgent* a = impl_->agent(i)) impl_->rows[i].before = v3(a->npos);
    impl_->crowd->update(seconds, nullptr);
    for (AgentId i : impl_->used) {
        dtCrowdAgent* a = impl_->agent(i);
        if (!a) continue;
        // The move the crowd made, steering and keeping apart, as a velocity.
        Vec3 moved = v3(a->npos) - impl_->rows[i].before;
        Vec3 v{moved.x / seconds, 0, moved.z / seconds};
        float speed = v.length();
        // Pushing agents apart can move one farther than its speed allows. With a maximum of 3.5,
        // a move of 0.1 m in 0.02 s is 5 m/s and is scaled by 0.7 back to 3.5, keeping its
        // direction.
        if (speed > a->params.maxSpeed && speed > 0) v = v * (a->params.maxSpeed / speed);
        impl_->rows[i].desired = v;
    }
}

Vec3 NavCrowd::desiredVelocity(AgentId id) const { return impl_->agent(id) ? impl_->rows[id].desired : Vec3{}; }

Vec3 NavCrowd::position(AgentId id) const {
    const dtCrowdAgent* a = impl_->agent(id);
    return a ? v3(a->npos) : Vec3{};
}

bool NavCrowd::hasTarget(AgentId id) const { return impl_->agent(id) && impl_->rows[id].hasTarget; }

bool NavCrowd::pathIncomplete(AgentId id) const {
    const dtCrowdAgent* a = impl_->agent(id);
    return a && (a->partial || a->targetState == DT_CROWDAGENT_TARGET_FAILED);
}

int NavCrowd::agentCount() const {
    return static_cast<int>(impl_->used.size());
}

}  // namespace engine
