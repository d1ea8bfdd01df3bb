#pragma once
// A crowd on a navigation mesh (Detour's crowd): agents are rows added with a
// parameter struct, steered toward move targets around walls and each other,
// all moved by one update a frame.
//
// - Agents do not move anything themselves. Each update works out, for every
//   agent, the velocity it wants now (desiredVelocity); a character mover
//   applies it through physics, and before the next update the agent is told
//   where its character really got to (setActual). So physics has the last
//   word: an agent never walks its character through a wall.
// - A target off the mesh is refused; one out of reach is walked toward as
//   near as the mesh allows (pathIncomplete).
// - The mesh must outlive the crowd.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NavMesh;

struct NavAgentParams {
    float radius = 0.35f;           // metres: kept from other agents
    float height = 1.8f;            // metres
    float maxSpeed = 3.5f;          // metres per second
    float maxAcceleration = 12.0f;  // metres per second squared
    float separationWeight = 2.0f;  // how firmly it keeps its distance from others (0 to about 5)
    bool avoidOthers = true;        // steer around other agents' predicted paths
    bool operator==(const NavAgentParams&) const = default;
};

class NavCrowd {
public:
    using AgentId = int;
    static constexpr AgentId kNoAgent = -1;

    explicit NavCrowd(const NavMesh& mesh, int capacity = 128);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // A new agent at (near) a point of the mesh; kNoAgent when the crowd is
    // full or no mesh is near.
    AgentId add(const Vec3& position, const NavAgentParams& params);
    void remove(AgentId id);
    void setParams(AgentId id, const NavAgentParams& params);
    // Where the agent should go; false when no mesh is near the target.
    bool requestMoveTarget(AgentId id, const Vec3& target);
    // Stop: it slows to a stand.
    void resetMoveTarget(AgentId id);
    // Where its character really is and how fast it really moves.
    void setActual(AgentId id, const Vec3& position, const Vec3& velocity);

    // Steers every agent over `seconds` of game time.
    void update(float seconds);

    // What the last update wants the agent to move at (horizontal).
    Vec3 desiredVelocity(AgentId id) const;
    Vec3 position(AgentId id) const;
    bool hasTarget(AgentId id) const;
    bool pathIncomplete(AgentId id) const;
    int agentCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
