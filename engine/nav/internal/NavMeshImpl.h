#pragma once
// Detour's side of a NavMesh; engine/nav sources only.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"

namespace engine {

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    // The polygon under (or nearest to) p within the extents, and the point on it.
    dtPolyRef nearest(const Vec3& p, float reach, Vec3& onMesh) const;
};

}  // namespace engine
