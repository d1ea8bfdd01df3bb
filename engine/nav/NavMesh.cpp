// Building the mesh is Recast's pipeline on one tile: rasterise the triangles
// into columns of solid cells, keep the walkable tops with room above them,
// shrink them by the agent's radius, split them into regions, trace their
// outlines and make polygons, then hand the polygons to Detour.
#include "engine/nav/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/nav/internal/NavMeshImpl.h"

namespace engine {

namespace {

constexpr int kMaxVertsPerPolygon = 6;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxQueryNodes = 4096;
constexpr unsigned short kWalkableFlag = 1;

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

}  // namespace

float NavMesh::Path::length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += distance(corners[i - 1], corners[i]);
    return total;
}

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::build(const TriangleSoup& geometry, const NavBuildSettings& s, std::string& error) {
    if (geometry.triangleCount() == 0) {
        error = "no still geometry to walk on";
        return nullptr;
    }
    if (!(s.cellSize > 0.01f) || !(s.cellHeight > 0.01f) || !(s.agentHeight > 0) || s.agentRadius < 0) {
        error = "the cell sizes and the agent's height must be positive";
        return nullptr;
    }
    const float* verts = &geometry.vertices[0].x;
    int nverts = static_cast<int>(geometry.vertices.size());
    int ntris = static_cast<int>(geometry.triangleCount());
    std::vector<int> tris(geometry.indices.begin(), geometry.indices.end());

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.0f);
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    float regionCells = s.minRegionSize / cfg.cs;
    cfg.minRegionArea = static_cast<int>(regionCells * regionCells);
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = kMaxVertsPerPolygon;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (static_cast<long long>(cfg.width) * cfg.height > 16'000'000) {
        error = "the geometry spans too many cells; make the cells larger";
        return nullptr;
    }

    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return nullptr;
    }
    std::vector<unsigned char> areas(ntris, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb)) {
        error = "the triangles could not be rasterised";
        return nullptr;
    }
    // Walkable after all: low lips one can step over. Not walkable: places
    // too low to stand in. Recast's ledge filter is left out on purpose: it
    // takes a flight of stairs (two rises side by side) for a slope too steep,
    // while our characters climb any step up to the climb height; drops stay
    // out of reach anyway, as the erosion below starts at every edge that
    // cannot be stepped over.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Compact open(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open)) {
        error = "the walkable area could not be built";
        return nullptr;
    }
    solid.reset();
    // Watershed regions give the fewest, roundest polygons for open yards.
    if (!rcBuildDistanceField(&ctx, *open) ||
        !rcBuildRegions(&ctx, *open, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "the walkable area could not be split into regions";
        return nullptr;
    }
    Contours outlines(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *outlines)) {
        error = "the regions' outlines could not be traced";
        return nullptr;
    }
    PolyMesh polys(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *outlines, cfg.maxVertsPerPoly, *polys)) {
        error = "the polygons could not be made";
        return nullptr;
    }
    Detail detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *polys, *open, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        error = "the polygons' heights could not be sampled";
        return nullptr;
    }
    if (polys->npolys == 0) {
        error = "nothing is walkable for an agent of this size";
        return nullptr;
    }
    if (polys->nverts >= 0xffff) {
        error = "the mesh has too many vertices for one tile; make the cells larger";
        return nullptr;
    }
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    std::copy(polys->bmin, polys->bmin + 3, params.bmin);
    std::copy(polys->bmax, polys->bmax + 3, params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "Detour refused the polygons";
        return nullptr;
    }
    std::unique_ptr<NavMesh> nav(new NavMesh());
    Impl& impl = *nav->impl_;
    impl.mesh = dtAllocNavMesh();
    if (!impl.mesh || dtStatusFailed(impl.mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "Detour could not make the mesh";
        return nullptr;
    }
    impl.query = dtAllocNavMeshQuery();
    if (!impl.query || dtStatusFailed(impl.query->init(impl.mesh, kMaxQueryNodes))) {
        error = "Detour could not make a query for the mesh";
        return nullptr;
    }
    impl.filter.setIncludeFlags(kWalkableFlag);
    impl.filter.setExcludeFlags(0);
    nav->settings_ = s;
    nav->polygons_ = polys->npolys;
    return nav;
}

dtPolyRef NavMesh::Impl::nearest(const Vec3& p, float reach, Vec3& onMesh) const {
    float extents[3] = {reach, reach * 2, reach};
    dtPolyRef ref = 0;
    float point[3];
    if (dtStatusFailed(query->findNearestPoly(&p.x, extents, &filter, &ref, point)) || !ref) return 0;
    onMesh = {point[0], point[1], point[2]};
    return ref;
}

std::optional<Vec3> NavMesh::nearestPoint(const Vec3& p, float reach) const {
    Vec3 on;
    if (!impl_->nearest(p, reach, on)) return std::nullopt;
    return on;
}

std::optional<NavMesh::Path> NavMesh::findPath(const Vec3& from, const Vec3& to, float reach) const {
    Vec3 start, goal;
    dtPolyRef startRef = impl_->nearest(from, reach, start);
    dtPolyRef goalRef = impl_->nearest(to, reach, goal);
    if (!startRef || !goalRef) return std::nullopt;
    dtPolyRef polys[kMaxPathPolygons];
    int count = 0;
    dtStatus status =
        impl_->query->findPath(startRef, goalRef, &start.x, &goal.x, &impl_->filter, polys, &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return std::nullopt;
    Path path;
    path.complete = polys[count - 1] == goalRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    Vec3 end = goal;
    if (polys[count - 1] != goalRef) {
        // Out of reach: head for the point of the last polygon nearest to the goal.
        impl_->query->closestPointOnPoly(polys[count - 1], &goal.x, &end.x, nullptr);
    }
    float straight[kMaxPathPolygons * 3];
    int corners = 0;
    if (dtStatusFailed(impl_->query->findStraightPath(&start.x, &end.x, polys, count, straight, nullptr, nullptr,
                                                      &corners, kMaxPathPolygons)))
        return std::nullopt;
    for (int i = 0; i < corners; ++i) path.corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return path;
}

}  // namespace engine
