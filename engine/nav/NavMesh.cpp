// Building the mesh is Recast's pipeline, tile by tile: rasterise the
// triangles into columns of solid cells, keep the walkable tops with room
// above them, shrink them by the agent's radius, split them into regions,
// trace their outlines and make polygons, then hand each tile to Detour.
// Tiles keep the region split cheap on big open yards (its cost grows much
// faster than the area) and are built on a few threads; each tile depends
// only on the geometry, so the mesh is the same whatever the threads do.
#include "engine/nav/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>

#include "engine/core/Threads.h"

#include "engine/nav/internal/NavMeshImpl.h"

namespace engine {

namespace {

constexpr int kMaxVertsPerPolygon = 6;
// Limits both the polygons and the corners of one path; a route that needs more polygons is cut
// off and reported as incomplete.
constexpr int kMaxPathPolygons = 512;
// Search nodes one query may use; a search that runs out of them before the goal gives a partial
// path.
constexpr int kMaxQueryNodes = 4096;
// Set on walkable polygons and required by the query filter; a polygon without it is never found
// or crossed.
constexpr unsigned short kWalkableFlag = 1;
constexpr float kTileMetres = 32;  // across; about a hundred cells a side
constexpr unsigned kMaxBuildThreads = 4;

template <class T, void (*Free)(T*)>
struct Freer {
    // Calls the library's own free function, so every early return in BuildTile releases what was
    // allocated up to there.
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Shared read-only by all build threads. verts points into the caller's TriangleSoup, which must
// stay alive and unchanged until the build ends.
struct Geometry {
    const float* verts;
    int nverts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;  // walkable or not, by slope
    std::vector<float> triMin, triMax;  // each triangle's extent across (x, z)
};

// Empty data with an empty error is a valid tile with nothing to walk on; a set error fails the
// whole build. The data comes from Detour's allocator and has to be released with dtFree until a
// mesh takes it over.
struct TileResult {
    unsigned char* data = nullptr;  // Detour tile data; null for a tile with nothing walkable
    int size = 0;
    int polygons = 0;
    std::string error;
};

// One tile: the cells of the tile plus a border wide enough that the
// shrinking and the regions see the neighbours' geometry.
TileResult BuildTile(const Geometry& g, const rcConfig& base, const NavBuildSettings& s, int tx, int tz) {
    TileResult out;
    rcConfig cfg = base;
    float tileWorld = cfg.tileSize * cfg.cs;
    float tileMin[3] = {base.bmin[0] + tx * tileWorld, base.bmin[1], base.bmin[2] + tz * tileWorld};
    float tileMax[3] = {tileMin[0] + tileWorld, base.bmax[1], tileMin[2] + tileWorld};
    // The border lies on both sides: a tileSize of 134 with a border of 5 gives a grid of 144 by
    // 144 cells.
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    rcVcopy(cfg.bmin, tileMin);
    rcVcopy(cfg.bmax, tileMax);
    cfg.bmin[0] -= cfg.borderSize * cfg.cs;
    cfg.bmin[2] -= cfg.borderSize * cfg.cs;
    cfg.bmax[0] += cfg.borderSize * cfg.cs;
    cfg.bmax[2] += cfg.borderSize * cfg.cs;

    // Logging and timers are off, and each tile has its own context, so threads share none.
    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        out.error = "out of memory for the height field";
        return out;
    }
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    int ntris = static_cast<int>(g.areas.size());
    for (int i = 0; i < ntris; ++i) {
        // Compares extents across only. A triangle that crosses a seam goes into every tile it
        // touches, border included, which lets neighbouring tiles see the same surface along their
        // shared edge.
        if (g.triMax[i * 2] < cfg.bmin[0] || g.triMin[i * 2] > cfg.bmax[0] || g.triMax[i * 2 + 1] < cfg.bmin[2] ||
            g.triMin[i * 2 + 1] > cfg.bmax[2])
            continue;
        tris.insert(tris.end(), g.tris.begin() + i * 3, g.tris.begin() + i * 3 + 3);
        areas.push_back(g.areas[i]);
    }
    if (tris.empty()) return out;
    if (!rcRasterizeTriangles(&ctx, g.verts, g.nverts, tris.data(), areas.data(), static_cast<int>(areas.size()),
                              *solid, cfg.walkableClimb)) {
        out.error = "the triangles could not be rasterised";
        return out;
    }
    // Walkable after all: low lips one can step over. Not walkable: places
    // too low to stand in. Recast's ledge filter is left out on purpose: it
    // takes a flight of stairs (two rises side by side) for a slope too steep,
    // while our characters climb any step up to the climb height; drops stay
    // out of reach anyway, as the shrinking below starts at every edge that
    // cannot be stepped over.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // Has to follow the filter above: that one can make a span walkable again, and this one must
    // still rule it out where the headroom is too low.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Compact open(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open)) {
        out.error = "the walkable area could not be built";
        return out;
    }
    // The compact field holds all that the later steps need, so the larger solid one is freed now
    // rather than kept by every thread until its tile is done.
    solid.reset();
    // Both ways mark regions in the compact field. The watershed split reads the distance field,
    // so that has to be built first; the monotone one does without it.
    bool split = s.partition == NavBuildSettings::Partition::Monotone
                     ? rcBuildRegionsMonotone(&ctx, *open, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)
                     : rcBuildDistanceField(&ctx, *open) &&
                           rcBuildRegions(&ctx, *open, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
    if (!split) {
        out.error = "the walkable area could not be split into regions";
        return out;
    }
    Contours outlines(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *outlines)) {
        out.error = "the regions' outlines could not be traced";
        return out;
    }
    if (outlines->nconts == 0) return out;
    PolyMesh polys(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *outlines, cfg.maxVertsPerPoly, *polys)) {
        out.error = "the polygons could not be made";
        return out;
    }
    Detail detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *polys, *open, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        out.error = "the polygons' heights could not be sampled";
        return out;
    }
    if (polys->npolys == 0) return out;
    // Detour's tiles index vertices with 16 bits and refuse this many; checking here gives a
    // message that names the remedy.
    if (polys->nverts >= 0xffff) {
        out.error = "a tile has too many vertices; make the cells larger";
        return out;
    }
    // Recast leaves the flags at zero, and the query filter would then pass over every polygon.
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
    // Detour wants these three in metres, while cfg holds them in whole cells.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    // Tile coordinates count from the corner of the whole geometry, the same origin build gives
    // the mesh. Detour's tile y is our z.
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // The polygon mesh's bounds no longer include the border, so they are used instead of cfg's
    // widened ones.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        out.error = "Detour refused a tile's polygons";
        return out;
    }
    out.polygons = polys->npolys;
    return out;
}

// The smallest power of two not below v: 5 gives 8, 8 stays 8, and 0 gives 1.
unsigned NextPowerOfTwo(unsigned v) {
    unsigned p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Rounds down, so it is exact for powers of two: 8 gives 3. Both 0 and 1 give 0.
unsigned Log2(unsigned v) {
    unsigned r = 0;
    while (v >>= 1) ++r;
    return r;
}

}  // namespace

// Sums the straight pieces between corners; a path with fewer than two corners has length 0.
float NavMesh::Path::length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += distance(corners[i - 1], corners[i]);
    return total;
}

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

// Turns the settings into cell units, lays a grid of tiles over the geometry's bounds, builds the
// tiles in parallel and then adds them to one Detour mesh on the calling thread. Returns null on
// failure with the reason in error; error is not touched on success.
std::unique_ptr<NavMesh> NavMesh::build(const TriangleSoup& geometry, const NavBuildSettings& s, std::string& error) {
    if (geometry.triangleCount() == 0) {
        error = "no still geometry to walk on";
        return nullptr;
    }
    // The negated comparisons also refuse NaN sizes, which a plain "less than" test would let
    // through. The cell sizes are divisors below.
    if (!(s.cellSize > 0.01f) || !(s.cellHeight > 0.01f) || !(s.agentHeight > 0) || s.agentRadius < 0) {
        error = "the cell sizes and the agent's height must be positive";
        return nullptr;
    }
    Geometry g;
    // Reads the vertices as one flat run of floats, so Vec3 must stay exactly x, y, z with no
    // padding. The check for no triangles has to come before this access to the first vertex.
    g.verts = &geometry.vertices[0].x;
    g.nverts = static_cast<int>(geometry.vertices.size());
    g.tris.assign(geometry.indices.begin(), geometry.indices.end());
    int ntris = static_cast<int>(geometry.triangleCount());

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.0f);
    // Rounding goes to the strict side: height and radius up, climb down. With cells 0.2 high and
    // 0.3 across, a height of 1.7 becomes 9 cells, a climb of 0.5 becomes 2 and a radius of 0.35
    // becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // minRegionSize is the side of a square, while Recast wants an area in cells: 2 m with 0.25 m
    // cells is 8 cells a side, so 64.
    float regionCells = s.minRegionSize / cfg.cs;
    cfg.minRegionArea = static_cast<int>(regionCells * regionCells);
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = kMaxVertsPerPolygon;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    // Shrinking reaches walkableRadius cells inwards, so the border must be wider than that, or
    // tile seams would be treated like walls. A radius of 2 cells gives a border of 5.
    cfg.borderSize = cfg.walkableRadius + 3;
    rcCalcBounds(g.verts, g.nverts, cfg.bmin, cfg.bmax);
    int cellsX = 0, cellsZ = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cellsX, &cellsZ);
    // Tiles of about kTileMetres, evened out so no thin sliver is left over:
    // an arena is one tile, a castle four by four.
    int longest = std::max(cellsX, cellsZ);
    // With 0.25 m cells a tile aims at 128 cells. A longest side of 400 cells is 3.1 tiles,
    // rounded to 3, and the tile size becomes 134, rounded up so that three tiles cover the side.
    // The floor of 1 serves geometry smaller than half a tile.
    int perSide = std::max(1, static_cast<int>(std::lround(longest / (kTileMetres / cfg.cs))));
    cfg.tileSize = std::max(16, (longest + perSide - 1) / perSide);
    // Rounded up, so a last, partly filled tile still covers the far edge.
    int tilesX = (cellsX + cfg.tileSize - 1) / cfg.tileSize;
    int tilesZ = (cellsZ + cfg.tileSize - 1) / cfg.tileSize;
    // Tile and polygon numbers share 22 bits of Detour's 32-bit references; the rest tells reused
    // slots apart. Twenty tiles round up to 32 and take 5 bits, leaving 17 for polygons. The limit
    // of 14 leaves at least 8 bits, or 256 polygons a tile.
    unsigned tileBits = Log2(NextPowerOfTwo(static_cast<unsigned>(tilesX * tilesZ)));
    if (tileBits > 14) {
        error = "the geometry spans too many tiles; make the cells larger";
        return nullptr;
    }

    // Marking only sets triangles that are flat enough, so the rest must start as not walkable.
    // They are still rasterised, as obstacles.
    g.areas.assign(ntris, RC_NULL_AREA);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.verts, g.nverts, g.tris.data(), ntris, g.areas.data());
    g.triMin.resize(ntris * 2);
    g.triMax.resize(ntris * 2);
    for (int i = 0; i < ntris; ++i)
        for (int axis = 0; axis < 2; ++axis) {
            int a = axis * 2;  // x, then z
            // Starts inside out, so the first corner sets both ends.
            float lo = 1e30f, hi = -1e30f;
            for (int k = 0; k < 3; ++k) {
                float v = g.verts[g.tris[i * 3 + k] * 3 + a];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            g.triMin[i * 2 + axis] = lo;
            g.triMax[i * 2 + axis] = hi;
        }

    // Tiles on a few threads, each taking the next tile not yet taken.
    std::vector<TileResult> tiles(tilesX * tilesZ);
    // Hands each tile index to exactly one thread. Each thread writes only the slots it took, and
    // the vector is never resized, so the results need no lock.
    std::atomic<int> next{0};
    auto work = [&] {
        // Tiles are numbered row by row: with four tiles across, tile 6 is tx 2, tz 1.
        for (int i = next++; i < static_cast<int>(tiles.size()); i = next++)
            tiles[i] = BuildTile(g, cfg, s, i % tilesX, i / tilesX);
    };
    unsigned threads = std::clamp(engine::UsableThreads(), 1u, kMaxBuildThreads);
    threads = std::min<unsigned>(threads, static_cast<unsigned>(tiles.size()));
    std::vector<std::future<void>> running;
    // Starts at 1 because the caller works too. With one usable thread nothing is started and the
    // call to work below builds every tile, which is what a build without threads relies on.
    for (unsigned t = 1; t < threads; ++t) running.push_back(std::async(std::launch::async, work));
    work();
    // Waits for every worker before the results are read, and passes on an exception thrown in
    // one.
    for (auto& r : running) r.get();

    auto freeAll = [&] {
        for (auto& t : tiles) dtFree(t.data);
    };
    // One failed tile fails the build. Looking in index order makes the reported error the same
    // however the threads ran.
    for (auto& t : tiles)
        if (!t.error.empty()) {
            error = t.error;
            freeAll();
            return nullptr;
        }
    std::unique_ptr<NavMesh> nav(new NavMesh());
    Impl& impl = *nav->impl_;
    dtNavMeshParams params{};
    // Must be the same corner BuildTile measures tiles from, or the tiles would not line up with
    // their coordinates.
    rcVcopy(params.orig, cfg.bmin);
    params.tileWidth = params.tileHeight = cfg.tileSize * cfg.cs;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    impl.mesh = dtAllocNavMesh();
    if (!impl.mesh || dtStatusFailed(impl.mesh->init(&params))) {
        freeAll();
        error = "Detour could not make the mesh";
        return nullptr;
    }
    int polygons = 0;
    for (auto& t : tiles) {
        if (!t.data) continue;
        // With DT_TILE_FREE_DATA the mesh owns the data once it accepts the tile; after a refusal
        // it is still ours to free.
        if (dtStatusFailed(impl.mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(t.data);
        } else {
            polygons += t.polygons;
        }
        t.data = nullptr;
    }
    if (polygons == 0) {
        error = "nothing is walkable for an agent of this size";
        return nullptr;
    }
    impl.query = dtAllocNavMeshQuery();
    if (!impl.query || dtStatusFailed(impl.query->init(impl.mesh, kMaxQueryNodes))) {
        error = "Detour could not make a query for the mesh";
        return nullptr;
    }
    impl.filter.setIncludeFlags(kWalkableFlag);
    impl.filter.setExcludeFlags(0);
    // Kept so that serialize can write the settings the mesh was built with.
    nav->settings_ = s;
    nav->polygons_ = polygons;
    return nav;
}

// --- Bytes ----------------------------------------------------------------------
//
// "BKNM", the format's version, the build settings, the polygon count,
// Detour's mesh parameters, then each tile as its size and Detour's data. In
// the machine's own byte order: the bytes are made by the build for the
// build's own target.

namespace {

constexpr char kMagic[4] = {'B', 'K', 'N', 'M'};
// Raise this when the order or type of anything serialize writes changes, so that deserialize
// refuses older bytes instead of misreading them.
constexpr uint32_t kFormat = 1;

// Appends a value's raw memory, so it suits only plain data without pointers. An array such as
// kMagic goes in whole, with no length before it.
struct Writer {
    std::vector<unsigned char>& out;
    template <class T>
    void put(const T& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        out.insert(out.end(), p, p + sizeof(T));
    }
    void put(const unsigned char* p, size_t n) { out.insert(out.end(), p, p + n); }
};

struct Reader {
    std::span<const unsigned char> in;
    size_t at = 0;
    template <class T>
    bool get(T& v) {
        // at never passes the end, so the subtraction cannot wrap. A failed read leaves both v and
        // the position as they were.
        if (in.size() - at < sizeof(T)) return false;
        std::memcpy(&v, in.data() + at, sizeof(T));
        at += sizeof(T);
        return true;
    }
};

}  // namespace

// The order of the writes is the format: deserialize reads the same fields with the same types in
// the same order, so the two must change together.
std::vector<unsigned char> NavMesh::serialize() const {
    std::vector<unsigned char> bytes;
    Writer w{bytes};
    w.put(kMagic);
    w.put(kFormat);
    const NavBuildSettings& s = settings_;
    w.put(s.agentRadius);
    w.put(s.agentHeight);
    w.put(s.agentMaxClimb);
    w.put(s.agentMaxSlope);
    w.put(s.cellSize);
    w.put(s.cellHeight);
    w.put(s.minRegionSize);
    w.put(s.layers);
    // Stored with a fixed width, so the format does not depend on the enum's underlying type.
    w.put(static_cast<int32_t>(s.partition));
    w.put(static_cast<int32_t>(polygons_));
    const dtNavMesh& mesh = *impl_->mesh;
    const dtNavMeshParams& params = *mesh.getParams();
    w.put(params);
    // The count goes ahead of the tiles because the reader loops by it. Slots without a header are
    // unused and are skipped in both passes.
    int32_t tiles = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (mesh.getTile(i)->header) ++tiles;
    w.put(tiles);
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile->header) continue;
        // The slot number is not needed to add the tile; the reader uses it to check that the tile
        // landed where it was.
        w.put(static_cast<int32_t>(i));
        w.put(static_cast<int32_t>(tile->dataSize));
        w.put(tile->data, static_cast<size_t>(tile->dataSize));
    }
    return bytes;
}

// Rebuilds a mesh from what serialize wrote, or returns null with a reason in error. Each tile is
// copied into Detour's own memory, so the bytes may go away after the call.
std::unique_ptr<NavMesh> NavMesh::deserialize(std::span<const unsigned char> bytes, std::string& error) {
    Reader r{bytes};
    char magic[4] = {};
    uint32_t format = 0;
    if (!r.get(magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 || !r.get(format) || format != kFormat) {
        error = "not a navigation mesh of this build";
        return nullptr;
    }
    NavBuildSettings s;
    int32_t partition = 0, polygons = 0, tiles = 0;
    dtNavMeshParams params{};
    if (!r.get(s.agentRadius) || !r.get(s.agentHeight) || !r.get(s.agentMaxClimb) || !r.get(s.agentMaxSlope) ||
        !r.get(s.cellSize) || !r.get(s.cellHeight) || !r.get(s.minRegionSize) || !r.get(s.layers) ||
        !r.get(partition) || !r.get(polygons) || !r.get(params) || !r.get(tiles) || tiles < 0 ||
        tiles > params.maxTiles) {
        error = "the navigation mesh's bytes end early";
        return nullptr;
    }
    // Any value other than Monotone's becomes Watershed, so the setting always holds a real
    // enumerator.
    s.partition = partition == static_cast<int32_t>(NavBuildSettings::Partition::Monotone)
                      ? NavBuildSettings::Partition::Monotone
                      : NavBuildSettings::Partition::Watershed;
    std::unique_ptr<NavMesh> nav(new NavMesh());
    Impl& impl = *nav->impl_;
    impl.mesh = dtAllocNavMesh();
    if (!impl.mesh || dtStatusFailed(impl.mesh->init(&params))) {
        error = "Detour could not make the mesh";
        return nullptr;
    }
    for (int32_t t = 0; t < tiles; ++t) {
        int32_t slot = 0, size = 0;
        // A size of zero or less is refused before the conversion to size_t, where a negative one
        // would turn into a huge number.
        if (!r.get(slot) || !r.get(size) || size <= 0 || static_cast<size_t>(size) > bytes.size() - r.at) {
            error = "the navigation mesh's bytes end early";
            return nullptr;
        }
        // Tiles go back in the order they were built, so each takes the slot
        // (and so the polygon references) it had.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
        if (!data) {
            error = "out of memory for a tile";
            return nullptr;
        }
        std::memcpy(data, bytes.data() + r.at, static_cast<size_t>(size));
        r.at += static_cast<size_t>(size);
        dtTileRef ref = 0;
        // Detour picks the slot itself here, so its choice is compared with the stored one; a tile
        // in another slot would change the polygon references.
        if (dtStatusFailed(impl.mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, &ref)) ||
            impl.mesh->decodePolyIdTile(ref) != static_cast<unsigned>(slot)) {
            // A zero ref means the tile was not taken and the data is still ours. Otherwise the
            // mesh owns it and frees it, and freeing it here would do so twice.
            if (!ref) dtFree(data);
            error = "Detour refused a tile";
            return nullptr;
        }
    }
    impl.query = dtAllocNavMeshQuery();
    if (!impl.query || dtStatusFailed(impl.query->init(impl.mesh, kMaxQueryNodes))) {
        error = "Detour could not make a query for the mesh";
        return nullptr;
    }
    impl.filter.setIncludeFlags(kWalkableFlag);
    impl.filter.setExcludeFlags(0);
    nav->settings_ = s;
    nav->polygons_ = polygons;
    return nav;
}

// Searches a box that reaches twice as far up and down as across: a reach of 2 covers 2 m to each
// side and 4 m above and below. Returns 0 and leaves onMesh alone when no walkable polygon is in
// the box.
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

// Snaps both ends to the mesh, finds the chain of polygons between them and pulls it tight into
// corners. No value means an end is off the mesh or the search failed; a goal out of reach still
// gives a path, with complete false. The query keeps its search state between steps, so calls on
// one mesh must not overlap across threads.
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
    // Both parts must hold: the chain ends in the goal's polygon, and Detour did not mark the
    // result as partial.
    path.complete = polys[count - 1] == goalRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    // The straight path has to end inside the last polygon of the chain, so the goal itself serves
    // only when it was reached.
    Vec3 end = goal;
    if (polys[count - 1] != goalRef) {
        // Out of reach: head for the point of the last polygon nearest to the goal.
        impl_->query->closestPointOnPoly(polys[count - 1], &goal.x, &end.x, nullptr);
    }
    // Three floats for each corner, matching the corner limit passed to findStraightPath below.
    float straight[kMaxPathPolygons * 3];
    int corners = 0;
    if (dtStatusFailed(impl_->query->findStraightPath(&start.x, &end.x, polys, count, straight, nullptr, nullptr,
                                                      &corners, kMaxPathPolygons)))
        return std::nullopt;
    for (int i = 0; i < corners; ++i) path.corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return path;
}

}  // namespace engine
