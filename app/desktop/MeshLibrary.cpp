/*
 * Builds unit shapes about the origin as vertex and index lists, then uploads one mesh per shape
 * and detail level. Round shapes are stacked from rings of vertices joined into triangles, with
 * flat discs closing the ends; the box is six separate quads. Each list passes through one winding
 * step before it reaches the GPU. The library's constructor and destructor both need a current GL
 * context.
 */
#include "app/desktop/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace app::desktop {

namespace {

constexpr float kPi = 3.14159265f;

// Segments round and rings from pole to pole of each detail level.
struct Detail {
    int segments, rings;
};
// Finest first. A sphere of {16, 10} has 11 rings of 17 vertices, 187 in all; a capsule has one
// ring more. Keep the second number even.
constexpr Detail kDetails[MeshLibrary::kDetails] = {{16, 10}, {10, 6}, {6, 4}};

// Corners must run in order round the quad, which is split along the diagonal from a to c.
void quadIndices(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

MeshData box() {
    MeshData m;
    // Each face: normal, and two in-plane axes u, v with u x v = normal.
    const float faces[6][9] = {
        {1, 0, 0, 0, 0, -1, 0, 1, 0},  {-1, 0, 0, 0, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 0, 0, 0, -1},
        {0, -1, 0, 1, 0, 0, 0, 0, 1},  {0, 0, 1, 1, 0, 0, 0, 1, 0},  {0, 0, -1, -1, 0, 0, 0, 1, 0}};
    for (auto& f : faces) {
        // Corners are not shared between faces, so each keeps its own flat normal: 24 vertices for
        // 36 indices.
        auto base = static_cast<uint32_t>(m.vertices.size());
        const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
        for (int i = 0; i < 4; ++i)
            m.vertices.push_back({0.5f * (f[0] + su[i] * f[3] + sv[i] * f[6]), 0.5f * (f[1] + su[i] * f[4] + sv[i] * f[7]),
                                  0.5f * (f[2] + su[i] * f[5] + sv[i] * f[8]), f[0], f[1], f[2], 0, -1});
        quadIndices(m, base, base + 1, base + 2, base + 3);
    }
    return m;
}

// Rings from the top down; each ring is segments + 1 vertices (the seam repeats).
void ringsToTriangles(MeshData& m, int rings, int segments, uint32_t first = 0) {
    // `rings` counts rows of vertices, so two rings give one band. With 16 segments a row is 17
    // long: ring 1 starts at vertex 17 and joins the ring starting at 34.
    const auto row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rings; ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            uint32_t a = first + static_cast<uint32_t>(r) * row + s, b = a + row;
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
}

// `side`: a ring of a round side (its texture wraps round); else of a flat disc.
void ring(MeshData& m, int segments, float y, float radius, float ny, float nr, float cap, bool side = true) {
    // The last vertex repeats the first one's position but has turn 1 instead of 0, so the texture
    // does not run backwards across the closing segment.
    for (int s = 0; s <= segments; ++s) {
        float turn = static_cast<float>(s) / static_cast<float>(segments), a = 2 * kPi * turn;
        float cx = std::cos(a), cz = -std::sin(a);
        m.vertices.push_back({radius * cx, y, radius * cz, nr * cx, ny, nr * cz, cap, side ? turn : -1.0f});
    }
}

MeshData sphere(bool capsule, Detail d) {
    MeshData m;
    const int rings = d.rings;  // even, so there is an equator ring for the capsule's side
    int emitted = 0;
    for (int r = 0; r <= rings; ++r) {
        float lat = kPi / 2 - kPi * static_cast<float>(r) / rings;
        float y = 0.5f * std::sin(lat), rad = 0.5f * std::cos(lat);
        float ny = std::sin(lat), nr = std::cos(lat);
        // The equator goes in twice at the same place, once for each cap, so the band between has
        // no height in the unit mesh. With 10 rings, r = 5 is doubled and 12 rows are emitted.
        if (capsule && r == rings / 2) {
            ring(m, d.segments, y, rad, ny, nr, 1);
            ring(m, d.segments, y, rad, ny, nr, -1);
            emitted += 2;
        } else {
            ring(m, d.segments, y, rad, ny, nr, capsule ? (r < rings / 2 ? 1.0f : -1.0f) : 0.0f);
            ++emitted;
        }
    }
    ringsToTriangles(m, emitted, d.segments);
    return m;
}

// A flat disc facing up (ny = 1) or down.
void disc(MeshData& m, int segments, float y, float ny) {
    // Taken before the centre is added, so centre + 1 is the rim's first vertex. The rim has its
    // own vertices because its normal differs from the side's.
    auto centre = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({0, y, 0, 0, ny, 0, 0, -1});
    ring(m, segments, y, 0.5f, ny, 0, 0, false);
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        uint32_t a = centre + 1 + s, b = a + 1;
        if (ny > 0) m.indices.insert(m.indices.end(), {centre, a, b});
        else m.indices.insert(m.indices.end(), {centre, b, a});
    }
}

MeshData cylinder(Detail d) {
    MeshData m;
    ring(m, d.segments, 0.5f, 0.5f, 0, 1, 0);
    ring(m, d.segments, -0.5f, 0.5f, 0, 1, 0);
    ringsToTriangles(m, 2, d.segments);
    disc(m, d.segments, 0.5f, 1);
    disc(m, d.segments, -0.5f, -1);
    return m;
}

MeshData cone(Detail d) {
    MeshData m;
    // Side normals lean up by the slope (radius 0.5 over height 1).
    float len = std::sqrt(1.0f + 0.25f), nr = 1.0f / len, ny = 0.5f / len;
    // The tip is a whole ring of radius 0, so each segment has its own normal there. One of the
    // two triangles per segment therefore has no area.
    ring(m, d.segments, 0.5f, 0.0f, ny, nr, 0);
    ring(m, d.segments, -0.5f, 0.5f, ny, nr, 0);
    ringsToTriangles(m, 2, d.segments);
    disc(m, d.segments, -0.5f, -1);
    return m;
}

// Every triangle wound the same way (counter-clockwise seen from outside, by
// the right-hand rule of the shape's own coordinates), so back faces can be
// left undrawn.
void windOutward(MeshData& m) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                         &c = m.vertices[m.indices[i + 2]];
        float ux = b.px - a.px, uy = b.py - a.py, uz = b.pz - a.pz;
        float vx = c.px - a.px, vy = c.py - a.py, vz = c.pz - a.pz;
        float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        // Only the sign matters, so neither the cross product nor the summed vertex normals are
        // scaled to unit length. Swapping two corners reverses the winding.
        float outward = nx * (a.nx + b.nx + c.nx) + ny * (a.ny + b.ny + c.ny) + nz * (a.nz + b.nz + c.nz);
        // Triangles without area give 0 and keep their order. The capsule's equator band is such a
        // case, so ringsToTriangles must already wind it outward.
        if (outward < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
}

}  // namespace

MeshData MakeShapeMesh(engine::MeshRenderer::Shape shape, int detail) {
    using S = engine::MeshRenderer::Shape;
    // Out-of-range levels take the nearest one: -1 becomes 0. The box ignores the level.
    Detail d = kDetails[std::clamp(detail, 0, MeshLibrary::kDetails - 1)];
    MeshData m;
    switch (shape) {
        case S::Box: m = box(); break;
        case S::Cylinder: m = cylinder(d); break;
        case S::Capsule: m = sphere(true, d); break;
        case S::Sphere: m = sphere(false, d); break;
        case S::Cone: m = cone(d); break;
    }
    windOutward(m);
    return m;
}

MeshLibrary::MeshLibrary() {
    for (int i = 0; i < kShapes * kDetails; ++i) {
        // The slot is shape * kDetails + detail, so with three levels slot 7 is shape 2 at level
        // 1. Here kDetails is the class's count, not the table above.
        MeshData data = MakeShapeMesh(static_cast<engine::MeshRenderer::Shape>(i / kDetails), i % kDetails);
        GpuMesh& g = meshes_[i];
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        // Bound before the rest because the vertex array records the index buffer and the
        // attribute layout set while it is bound.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
        // Both floats are read as one attribute, so `around` must directly follow `cap` in
        // MeshVertex.
        glEnableVertexAttribArray(2);  // cap and around
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, cap)));
        g.indexCount = static_cast<GLsizei>(data.indices.size());
    }
    // Unbound so that a later index buffer binding cannot replace the last mesh's.
    glBindVertexArray(0);
}

MeshLibrary::~MeshLibrary() {
    for (auto& g : meshes_) {
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
        glDeleteVertexArrays(1, &g.vao);
    }
}

}  // namespace app::desktop
