#pragma once
// A navigation mesh: the walkable ground of a level as polygons, built once
// from still geometry (Recast) and searched for paths (Detour).
//
// - Built for one agent size: the mesh keeps `agentRadius` from walls, leaves
//   out places lower than `agentHeight`, climbs ledges up to `agentMaxClimb`
//   and ground up to `agentMaxSlope`. Match them to the characters'
//   CharacterMover (radius, height, stepHeight, maxSlopeDegrees).
// - Paths are the corners to walk through, start and end included. A goal
//   that cannot be reached gives the path to the reachable point nearest to
//   it, marked incomplete.
// - Built in tiles of about 32 m on up to four threads; the mesh depends on
//   the geometry only, never on the threads.
// - Queries are not thread-safe; they are cheap (microseconds) but not free.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/StaticGeometry.h"

namespace engine {

struct NavBuildSettings {
    float agentRadius = 0.35f;    // metres
    float agentHeight = 1.8f;     // metres
    float agentMaxClimb = 0.35f;  // metres
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.3f;        // metres across; smaller is finer and slower
    float cellHeight = 0.1f;      // metres up
    float minRegionSize = 2.0f;   // metres across: smaller walkable islands are dropped
    LayerMask layers = kAllLayers;  // colliders on these layers count as geometry
    // How the walkable ground is cut into polygons: watershed gives the
    // roundest polygons; monotone builds about a quarter faster and makes long
    // thin ones, whose paths run a little longer (a few percent in the castle).
    enum class Partition { Watershed, Monotone } partition = Partition::Watershed;
};

class NavMesh {
public:
    struct Path {
        std::vector<Vec3> corners;
        bool complete = true;  // false: the goal is out of reach; the path ends as near as it gets
        float length() const;
    };

    // The mesh of the geometry, or null with the reason in `error`.
    static std::unique_ptr<NavMesh> build(const TriangleSoup& geometry, const NavBuildSettings& settings,
                                          std::string& error);
    // The mesh as bytes (Detour's tiles as built, in their order), and a mesh
    // made from such bytes: the same mesh, tile for tile and polygon for
    // polygon, so paths and crowds come out as they would on the built one.
    // This is how a mesh made at build time (NavBake.h) is carried into the game.
    std::vector<unsigned char> serialize() const;
    static std::unique_ptr<NavMesh> deserialize(std::span<const unsigned char> bytes, std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The path between two points (each first put on the mesh within `reach`
    // metres across and twice that up and down); nothing when either is off the mesh.
    std::optional<Path> findPath(const Vec3& from, const Vec3& to, float reach = 2.0f) const;
    // The nearest point of the mesh, within reach.
    std::optional<Vec3> nearestPoint(const Vec3& p, float reach = 2.0f) const;

    const NavBuildSettings& settings() const { return settings_; }
    int polygonCount() const { return polygons_; }

    struct Impl;  // Detour's mesh and query, engine/nav sources only
    Impl& impl() const { return *impl_; }

private:
    NavMesh();
    NavBuildSettings settings_;
    int polygons_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
