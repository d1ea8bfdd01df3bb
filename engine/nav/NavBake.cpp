/*
 * Derives a navigation mesh's key by feeding the geometry's sizes, its raw vertex and index bytes
 * and then the build settings through one running hash, so a change in content or in order changes
 * the input.
 */
#include "engine/nav/NavBake.h"

#include <cstring>

namespace engine {

namespace {
// FNV-1a over the bytes, 64 bits.
struct Hash {
    uint64_t h = 14695981039346656037ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
};
}  // namespace

uint64_t NavGeometryKey(const TriangleSoup& geometry, const NavBuildSettings& s) {
    Hash h;
    h.value(static_cast<uint64_t>(geometry.vertices.size()));
    h.value(static_cast<uint64_t>(geometry.indices.size()));
    h.bytes(geometry.vertices.data(), geometry.vertices.size() * sizeof(Vec3));
    h.bytes(geometry.indices.data(), geometry.indices.size() * sizeof(uint32_t));
    // Each float goes in by its exact bits; a new setting that shapes the mesh has to be added
    // here too.
    for (float f : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight,
                    s.minRegionSize})
        h.value(f);
    h.value(static_cast<int>(s.partition));
    return h.h;
}

}  // namespace engine
