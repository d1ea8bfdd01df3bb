#include "app/desktop/StillGeometry.h"

#include "app/desktop/MaterialPaint.h"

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

TexturePlace TextureUv(const ShapedVertex& v, float around, const Vec3& size, const Vec3& origin,
                       engine::MeshRenderer::Material material) {
    TexturePlace place;
    engine::Vec2 extent;
    if (around >= 0) {
        place.layer = TileLayer(material, false);
        const float tile = TileMetres(place.layer);
        float circle = 3.14159265f * std::max(size.x, size.z) / tile;
        if (circle >= 1) circle = std::round(circle);  // the seam falls between blocks
        place.uv = {around * circle, (v.position.y + origin.y) / tile};
        extent = {circle, size.y / tile};
    } else {
        const Vec3 n = v.normal;
        const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        const bool alongX = ax >= ay && ax >= az, alongY = !alongX && ay >= az;
        place.layer = TileLayer(material, alongY && n.y > 0);
        const Vec3 t = (v.position + origin) / TileMetres(place.layer);
        if (alongX) place.uv = {t.z, t.y}, extent = {size.z, size.y};
        else if (alongY) place.uv = {t.x, t.z}, extent = {size.x, size.z};
        else place.uv = {t.x, t.y}, extent = {size.x, size.y};
    }
    if (material == engine::MeshRenderer::Material::Wood && extent.y > extent.x) place.uv = {place.uv.y, place.uv.x};
    return place;
}

namespace {

uint8_t Byte(float x) { return static_cast<uint8_t>(std::clamp(x * 255.0f + 0.5f, 0.0f, 255.0f)); }

const MeshData& UnitMesh(Shape shape) {
    static const MeshData meshes[MeshLibrary::kShapes] = {MakeShapeMesh(Shape::Box), MakeShapeMesh(Shape::Cylinder),
                                                          MakeShapeMesh(Shape::Capsule), MakeShapeMesh(Shape::Sphere),
                                                          MakeShapeMesh(Shape::Cone)};
    return meshes[static_cast<int>(shape)];
}

// `skipFaces`: for a box, faces (in the unit box's order +x -x +y -y +z -z) not
// to bake because another piece of the same box lies against them.
void Bake(const MeshItem& m, std::vector<StillVertex>& verts, std::vector<uint32_t>& indices, Bounds& bounds,
          unsigned skipFaces = 0) {
    const MeshData& mesh = UnitMesh(m.shape);
    auto base = static_cast<uint32_t>(verts.size());
    // Texture space is the world seen along the shape's own axes.
    const Vec3 origin{dot(m.position, m.axisX), dot(m.position, m.axisY), dot(m.position, m.axisZ)};
    for (const MeshVertex& v : mesh.vertices) {
        ShapedVertex local = ShapeVertex(v, m.shape, m.size);
        Vec3 world = m.axisX * local.position.x + m.axisY * local.position.y + m.axisZ * local.position.z + m.position;
        Vec3 normal = (m.axisX * local.normal.x + m.axisY * local.normal.y + m.axisZ * local.normal.z).normalized();
        TexturePlace place = TextureUv(local, v.around, m.size, origin, m.material);
        bounds.add(world);
        verts.push_back({world.x, world.y, world.z, normal.x, normal.y, normal.z, place.uv.x, place.uv.y,
                         static_cast<uint8_t>(m.material), static_cast<uint8_t>(place.layer), {0, 0},
                         Byte(m.color.r), Byte(m.color.g), Byte(m.color.b), Byte(m.color.a)});
    }
    // Only a box's six faces can be skipped (six indices each); a round
    // shape's many triangles are all kept.
    for (size_t i = 0; i < mesh.indices.size(); ++i)
        if (skipFaces == 0 || !(skipFaces & (1u << (i / 6)))) indices.push_back(base + mesh.indices[i]);
}

float Reach(const MeshItem& m, float Vec3::*c) {
    return 0.5f * (std::fabs(m.axisX.*c) * m.size.x + std::fabs(m.axisY.*c) * m.size.y + std::fabs(m.axisZ.*c) * m.size.z);
}

// A box too wide for a cell (a floor, a long wall) as pieces along its own x
// and z, none wider than two cells, with no faces between them: each piece
// then goes to the cell it stands in, to be left out when out of sight or
// away from every torch.
struct Piece {
    MeshItem item;
    unsigned skipFaces;
};
std::vector<Piece> SplitBox(const MeshItem& m) {
    const float most = 2 * kStillCellMetres;
    int nx = std::max(1, static_cast<int>(std::ceil(m.size.x / most)));
    int nz = std::max(1, static_cast<int>(std::ceil(m.size.z / most)));
    std::vector<Piece> out;
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < nz; ++k) {
            Piece p{m, 0};
            p.item.size.x = m.size.x / static_cast<float>(nx);
            p.item.size.z = m.size.z / static_cast<float>(nz);
            float ox = (static_cast<float>(i) + 0.5f) * p.item.size.x - 0.5f * m.size.x;
            float oz = (static_cast<float>(k) + 0.5f) * p.item.size.z - 0.5f * m.size.z;
            p.item.position = m.position + m.axisX * ox + m.axisZ * oz;
            if (i + 1 < nx) p.skipFaces |= 1u << 0;
            if (i > 0) p.skipFaces |= 1u << 1;
            if (k + 1 < nz) p.skipFaces |= 1u << 4;
            if (k > 0) p.skipFaces |= 1u << 5;
            out.push_back(p);
        }
    return out;
}

}  // namespace

StillGeometry BakeStillShapes(const std::vector<MeshItem>& items) {
    // Shapes by the cell their centre stands in, cells in a fixed order; wide
    // boxes in pieces, other wide shapes apart.
    struct Entry {
        MeshItem item;
        unsigned skipFaces;
    };
    std::map<std::pair<int, int>, std::vector<Entry>> byCell;
    std::vector<Entry> wide;
    auto file = [&](const MeshItem& m, unsigned skip) {
        auto cx = static_cast<int>(std::floor(m.position.x / kStillCellMetres));
        auto cz = static_cast<int>(std::floor(m.position.z / kStillCellMetres));
        byCell[{cx, cz}].push_back({m, skip});
    };
    for (const MeshItem& m : items) {
        bool tooWide = std::max(Reach(m, &Vec3::x), Reach(m, &Vec3::z)) > kStillCellMetres;
        if (!tooWide) file(m, 0);
        else if (m.shape == Shape::Box)
            for (const Piece& p : SplitBox(m)) file(p.item, p.skipFaces);
        else wide.push_back({m, 0});
    }
    StillGeometry g;
    g.shapes = items.size();
    auto addCell = [&](const std::vector<Entry>& shapes, bool isWide) {
        StillCell cell;
        cell.wide = isWide;
        cell.firstIndex = static_cast<uint32_t>(g.indices.size());
        for (const Entry& e : shapes) Bake(e.item, g.vertices, g.indices, cell.bounds, e.skipFaces);
        cell.indexCount = static_cast<uint32_t>(g.indices.size()) - cell.firstIndex;
        g.cells.push_back(cell);
    };
    for (auto& [key, shapes] : byCell) addCell(shapes, false);
    if (!wide.empty()) addCell(wide, true);
    return g;
}

}  // namespace app::desktop
