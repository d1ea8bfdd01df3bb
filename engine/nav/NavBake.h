#pragma once
// Navigation meshes made at build time. Building a level's mesh is the
// longest part of its load (tens of milliseconds for the castle), and the mesh
// depends on the level's still geometry and the build settings only; so the
// build makes the meshes of the places it knows (app/navbake), and a run that
// gathers the same geometry loads the mesh instead of building it.
//
// - A baked mesh is found by its key: a hash of the geometry's triangles and
//   of the settings that shape the mesh. Geometry that differs in any vertex
//   has another key, and the run builds the mesh as it always did, so a stale
//   or missing bake costs time, never a different mesh.
// - The bytes are NavMesh::serialize() of the mesh NavMesh::build made from
//   that geometry: loaded, it is the very mesh the run would have built.
#include <cstdint>
#include <span>

#include "engine/nav/NavMesh.h"

namespace engine {

struct BakedNavMesh {
    uint64_t key = 0;                      // NavGeometryKey of what it was made from
    std::span<const unsigned char> bytes;  // NavMesh::serialize()
};

// The key of a mesh built from `geometry` with `settings` (its layer mask
// chooses the geometry, so it is in the triangles already, not in the key).
uint64_t NavGeometryKey(const TriangleSoup& geometry, const NavBuildSettings& settings);

}  // namespace engine
