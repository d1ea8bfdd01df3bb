#include "app/desktop/StillGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace app::desktop {

using engine::Vec3;
using Shape = engine::MeshRenderer::Shape;

void Bounds::add(const Vec3& p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

ShapedVertex ShapeVertex(const MeshVertex& v, Shape shape, const Vec3& size) {
    Vec3 s{std::max(size.x, 1e-4f), std::max(size.y, 1e-4f), std::max(size.z, 1e-4f)};
    Vec3 p, n;
    if (shape == Shape::Capsule) {
        float r = 0.5f * std::min(s.x, s.z);
        float straight = std::max(0.0f, 0.5f * s.y - r);
        p = {v.px * s.x, v.cap * straight + v.py * 2 * r, v.pz * s.z};
        n = {v.nx / s.x, v.ny / (2 * r), v.nz / s.z};
    } else {
        p = {v.px * s.x, v.py * s.y, v.pz * s.z};
        n = {v.nx / s.x, v.ny / s.y, v.nz / s.z};
    }
    return {p, n.normalized()};
}

namespace {

uint8_t Byte(float x) { return static_cast<uint8_t>(std::clamp(x * 255.0f + 0.5f, 0.0f, 255.0f)); }
int8_t Signed(float x) { return static_cast<int8_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 127.0f)); }

const MeshData& UnitMesh(Shape shape) {
    static const MeshData meshes[MeshLibrary::kShapes] = {MakeShapeMesh(Shape::Box), MakeShapeMesh(Shape::Cylinder),
                                                          MakeShapeMesh(Shape::Capsule), MakeShapeMesh(Shape::Sphere),
                                                          MakeShapeMesh(Shape::Cone)};
    return meshes[static_cast<int>(shape)];
}

void Bake(const MeshItem& m, std::vector<StillVertex>& verts, std::vector<uint32_t>& indices, Bounds& bounds) {
    const MeshData& mesh = UnitMesh(m.shape);
    auto base = static_cast<uint32_t>(verts.size());
    // Texture space is the world seen along the shape's own axes.
    const Vec3 origin{dot(m.position, m.axisX), dot(m.position, m.axisY), dot(m.position, m.axisZ)};
    for (const MeshVertex& v : mesh.vertices) {
        ShapedVertex local = ShapeVertex(v, m.shape, m.size);
        Vec3 world = m.axisX * local.position.x + m.axisY * local.position.y + m.axisZ * local.position.z + m.position;
        Vec3 normal = (m.axisX * local.normal.x + m.axisY * local.normal.y + m.axisZ * local.normal.z).normalized();
        Vec3 tex = local.position + origin;
        bounds.add(world);
        verts.push_back({world.x, world.y, world.z, normal.x, normal.y, normal.z, tex.x, tex.y, tex.z, m.size.x,
                         m.size.y, m.size.z, Signed(local.normal.x), Signed(local.normal.y), Signed(local.normal.z),
                         static_cast<uint8_t>(m.material), Byte(m.color.r), Byte(m.color.g), Byte(m.color.b),
                         Byte(m.color.a)});
    }
    for (uint32_t i : mesh.indices) indices.push_back(base + i);
}

}  // namespace

StillGeometry BakeStillShapes(const std::vector<MeshItem>& items) {
    // Shapes by the cell their centre stands in, cells in a fixed order.
    std::map<std::pair<int, int>, std::vector<const MeshItem*>> byCell;
    for (const MeshItem& m : items) {
        auto cx = static_cast<int>(std::floor(m.position.x / kStillCellMetres));
        auto cz = static_cast<int>(std::floor(m.position.z / kStillCellMetres));
        byCell[{cx, cz}].push_back(&m);
    }
    StillGeometry g;
    g.shapes = items.size();
    for (auto& [key, shapes] : byCell) {
        StillCell cell;
        cell.firstIndex = static_cast<uint32_t>(g.indices.size());
        for (const MeshItem* m : shapes) Bake(*m, g.vertices, g.indices, cell.bounds);
        cell.indexCount = static_cast<uint32_t>(g.indices.size()) - cell.firstIndex;
        g.cells.push_back(cell);
    }
    return g;
}

}  // namespace app::desktop
