#include "app/desktop/MeshLibrary.h"

#include <cmath>
#include <cstddef>

namespace app::desktop {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSegments = 16;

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
        auto base = static_cast<uint32_t>(m.vertices.size());
        const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
        for (int i = 0; i < 4; ++i)
            m.vertices.push_back({0.5f * (f[0] + su[i] * f[3] + sv[i] * f[6]), 0.5f * (f[1] + su[i] * f[4] + sv[i] * f[7]),
                                  0.5f * (f[2] + su[i] * f[5] + sv[i] * f[8]), f[0], f[1], f[2], 0});
        quadIndices(m, base, base + 1, base + 2, base + 3);
    }
    return m;
}

// Rings from the top down; each ring is kSegments + 1 vertices (the seam repeats).
void ringsToTriangles(MeshData& m, int rings) {
    const uint32_t row = kSegments + 1;
    for (int r = 0; r + 1 < rings; ++r)
        for (uint32_t s = 0; s < kSegments; ++s) {
            uint32_t a = static_cast<uint32_t>(r) * row + s, b = a + row;
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
}

void ring(MeshData& m, float y, float radius, float ny, float nr, float cap) {
    for (int s = 0; s <= kSegments; ++s) {
        float a = 2 * kPi * static_cast<float>(s) / kSegments;
        float cx = std::cos(a), cz = -std::sin(a);
        m.vertices.push_back({radius * cx, y, radius * cz, nr * cx, ny, nr * cz, cap});
    }
}

MeshData sphere(bool capsule) {
    MeshData m;
    const int rings = 10;  // even, so there is an equator ring for the capsule's side
    int emitted = 0;
    for (int r = 0; r <= rings; ++r) {
        float lat = kPi / 2 - kPi * static_cast<float>(r) / rings;
        float y = 0.5f * std::sin(lat), rad = 0.5f * std::cos(lat);
        float ny = std::sin(lat), nr = std::cos(lat);
        if (capsule && r == rings / 2) {
            ring(m, y, rad, ny, nr, 1);
            ring(m, y, rad, ny, nr, -1);
            emitted += 2;
        } else {
            ring(m, y, rad, ny, nr, capsule ? (r < rings / 2 ? 1.0f : -1.0f) : 0.0f);
            ++emitted;
        }
    }
    ringsToTriangles(m, emitted);
    return m;
}

// A flat disc facing up (ny = 1) or down.
void disc(MeshData& m, float y, float ny) {
    auto centre = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({0, y, 0, 0, ny, 0, 0});
    ring(m, y, 0.5f, ny, 0, 0);
    for (uint32_t s = 0; s < kSegments; ++s) {
        uint32_t a = centre + 1 + s, b = a + 1;
        if (ny > 0) m.indices.insert(m.indices.end(), {centre, a, b});
        else m.indices.insert(m.indices.end(), {centre, b, a});
    }
}

MeshData cylinder() {
    MeshData m;
    ring(m, 0.5f, 0.5f, 0, 1, 0);
    ring(m, -0.5f, 0.5f, 0, 1, 0);
    ringsToTriangles(m, 2);
    disc(m, 0.5f, 1);
    disc(m, -0.5f, -1);
    return m;
}

MeshData cone() {
    MeshData m;
    // Side normals lean up by the slope (radius 0.5 over height 1).
    float len = std::sqrt(1.0f + 0.25f), nr = 1.0f / len, ny = 0.5f / len;
    ring(m, 0.5f, 0.0f, ny, nr, 0);
    ring(m, -0.5f, 0.5f, ny, nr, 0);
    ringsToTriangles(m, 2);
    disc(m, -0.5f, -1);
    return m;
}

}  // namespace

MeshData MakeShapeMesh(engine::MeshRenderer::Shape shape) {
    using S = engine::MeshRenderer::Shape;
    switch (shape) {
        case S::Box: return box();
        case S::Cylinder: return cylinder();
        case S::Capsule: return sphere(true);
        case S::Sphere: return sphere(false);
        case S::Cone: return cone();
    }
    return box();
}

MeshLibrary::MeshLibrary() {
    for (int i = 0; i < kShapes; ++i) {
        MeshData data = MakeShapeMesh(static_cast<engine::MeshRenderer::Shape>(i));
        GpuMesh& g = meshes_[i];
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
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
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, cap)));
        g.indexCount = static_cast<GLsizei>(data.indices.size());
    }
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
