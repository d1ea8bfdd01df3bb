#pragma once
// The engine's navigation: the level's mesh, its crowd, and the agents on it.
// Reached through engine::navigation(); updated by the engine once a frame,
// before the physics steps, on scaled game time.
//
// - build(root) makes the mesh from the still colliders under root (see
//   StaticGeometry.h) and keeps it as long as root lives; build again after
//   the level's geometry changes. Agents already shown join the new mesh.
//   When a mesh made at build time from the same geometry was offered
//   (useBaked, NavBake.h), it is loaded instead of built.
// - Each frame: every NavAgent is put where its character really is, the
//   crowd steers, and each agent's desiredVelocity is ready for its
//   character's moves in the physics steps that follow.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/nav/NavBake.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class Component;
class Engine;
class GameObject;
class NavAgent;

class Navigation {
public:
    Navigation();
    ~Navigation();

    // Builds the mesh of the still geometry under `root`. False (with a log
    // line saying why) when nothing walkable came of it; the old mesh is gone either way.
    bool build(GameObject& root, const NavBuildSettings& settings = {});
    void clear();
    bool ready() const { return mesh_ != nullptr; }
    const NavMesh* mesh() const { return mesh_.get(); }
    // Meshes made at build time, for build() to load when their geometry
    // comes up; the bytes must outlive the navigation (they are the program's own).
    void useBaked(std::span<const BakedNavMesh> meshes) { baked_.assign(meshes.begin(), meshes.end()); }
    // Whether the current mesh was loaded from one of them.
    bool meshWasBaked() const { return mesh_ && meshWasBaked_; }

    // Paths and points on the current mesh; nothing when there is none.
    std::optional<NavMesh::Path> findPath(const Vec3& from, const Vec3& to) const;
    std::optional<Vec3> nearestPoint(const Vec3& p, float reach = 2.0f) const;

private:
    friend class Engine;
    friend class NavAgent;
    struct Slot {
        std::weak_ptr<Component> component;
        NavAgent* agent = nullptr;
        NavCrowd::AgentId id = NavCrowd::kNoAgent;
        NavAgentParams params;
    };
    void update(float seconds);
    void attach(NavAgent& a);
    void detach(NavAgent& a);
    void steer(Slot& slot);

    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;  // after the mesh: it goes first
    std::weak_ptr<GameObject> builtFor_;
    std::vector<Slot> slots_;
    std::vector<BakedNavMesh> baked_;
    bool meshWasBaked_ = false;
};

// The running engine's navigation.
Navigation& navigation();

}  // namespace engine
