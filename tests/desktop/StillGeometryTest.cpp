// Still shapes baked for the world pass, before any window: ground cells with
// honest bounds, wide boxes cut without faces between the pieces, and texture
// places that tile walls in metres, line neighbours up and wrap round sides.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/MaterialPaint.h"
#include "app/desktop/StillGeometry.h"

namespace {

using app::desktop::BakeStillShapes;
using app::desktop::MeshItem;
using app::desktop::ShapeVertex;
using app::desktop::StillGeometry;
using app::desktop::TextureUv;
using engine::Vec3;
using Material = engine::MeshRenderer::Material;
using Shape = engine::MeshRenderer::Shape;

MeshItem Item(Shape shape, Vec3 at, Vec3 size, Material material = Material::Stone, float yawDegrees = 0) {
    MeshItem m;
    m.shape = shape;
    engine::Quat q = engine::Quat::fromAxisAngle({0, 1, 0}, yawDegrees);
    m.axisX = q.rotate({1, 0, 0});
    m.axisY = q.rotate({0, 1, 0});
    m.axisZ = q.rotate({0, 0, 1});
    m.position = at;
    m.size = size;
    m.material = material;
    return m;
}

TEST(StillGeometry, ShapesGoToTheCellsTheyStandInAndEachCellsBoundsHoldItsTriangles) {
    StillGeometry g = BakeStillShapes({Item(Shape::Box, {1, 0.5f, 1}, {1, 1, 1}),
                                       Item(Shape::Cylinder, {3, 1, 2}, {1, 2, 1}),
                                       Item(Shape::Box, {40, 0.5f, -20}, {2, 1, 2})});
    EXPECT_EQ(g.shapes, 3u);
    ASSERT_EQ(g.cells.size(), 2u);
    size_t indices = 0;
    for (const auto& cell : g.cells) {
        indices += cell.indexCount;
        for (uint32_t i = cell.firstIndex; i < cell.firstIndex + cell.indexCount; ++i) {
            ASSERT_LT(g.indices[i], g.vertices.size());
            const auto& v = g.vertices[g.indices[i]];
            EXPECT_TRUE(v.px >= cell.bounds.min.x && v.px <= cell.bounds.max.x && v.pz >= cell.bounds.min.z &&
                        v.pz <= cell.bounds.max.z);
        }
    }
    EXPECT_EQ(indices, g.indices.size());
}

TEST(StillGeometry, AWideFloorIsCutIntoPiecesWithNoFacesBetweenThem) {
    // 64 m a side: four pieces of 32 m, each keeping its top, its bottom and
    // the two sides on the floor's edge.
    StillGeometry g = BakeStillShapes({Item(Shape::Box, {0, -0.1f, 0}, {64, 0.2f, 64})});
    ASSERT_EQ(g.cells.size(), 4u);
    EXPECT_EQ(g.indices.size() / 3, 4u * 4 * 2);
    app::desktop::Bounds all;
    for (const auto& cell : g.cells) {
        EXPECT_FALSE(cell.wide);
        EXPECT_LE(cell.bounds.max.x - cell.bounds.min.x, 32.01f);
        all.add(cell.bounds.min);
        all.add(cell.bounds.max);
    }
    EXPECT_NEAR(all.min.x, -32, 1e-3);
    EXPECT_NEAR(all.max.z, 32, 1e-3);
    // A wide shape that is no box stays whole, drawn after the cells.
    StillGeometry dome = BakeStillShapes({Item(Shape::Sphere, {0, 0, 0}, {60, 20, 60})});
    ASSERT_EQ(dome.cells.size(), 1u);
    EXPECT_TRUE(dome.cells[0].wide);
}

// The texture place of the vertex of a shape's mesh nearest a point on it (in the shape's own axes).
app::desktop::TexturePlace PlaceAt(const MeshItem& m, Vec3 local, Vec3 facing) {
    app::desktop::MeshData mesh = app::desktop::MakeShapeMesh(m.shape);
    const Vec3 origin{dot(m.position, m.axisX), dot(m.position, m.axisY), dot(m.position, m.axisZ)};
    float best = 1e9f;
    app::desktop::TexturePlace place;
    for (const auto& v : mesh.vertices) {
        auto shaped = ShapeVertex(v, m.shape, m.size);
        float d = (shaped.position - local).length() - 0.01f * dot(shaped.normal, facing);
        if (d < best) best = d, place = TextureUv(shaped, v.around, m.size, origin, m.material);
    }
    return place;
}

TEST(StillGeometry, TexturesTileInMetresAndNeighbouringWallsCarryOneCourse) {
    const float tile = app::desktop::TileMetres(static_cast<int>(Material::Stone));
    // Two walls side by side: where they meet, their faces toward -z show the same texel.
    MeshItem left = Item(Shape::Box, {-2, 3, 0}, {4, 6, 1}), right = Item(Shape::Box, {2, 3, 0}, {4, 6, 1});
    auto a = PlaceAt(left, {2, 3, -0.5f}, {0, 0, -1}), b = PlaceAt(right, {-2, 3, -0.5f}, {0, 0, -1});
    EXPECT_NEAR(a.uv.x, b.uv.x, 1e-4);
    EXPECT_NEAR(a.uv.y, b.uv.y, 1e-4);
    // Across a 4 m face the texture repeats 4 / 2.4 times, turned crate or not.
    for (float yaw : {0.0f, 30.0f}) {
        MeshItem wall = Item(Shape::Box, {7, 3, 5}, {4, 6, 1}, Material::Stone, yaw);
        auto l = PlaceAt(wall, {-2, 3, -0.5f}, {0, 0, -1}), r = PlaceAt(wall, {2, 3, -0.5f}, {0, 0, -1});
        EXPECT_NEAR(std::fabs(r.uv.x - l.uv.x), 4 / tile, 1e-3) << yaw;
        EXPECT_EQ(l.layer, static_cast<int>(Material::Stone));
    }
    // On top, the same stone is flagstones.
    EXPECT_EQ(PlaceAt(left, {2, 3, 0.5f}, {0, 1, 0}).layer, app::desktop::kFlagstoneLayer);
}

TEST(StillGeometry, RoundSidesWrapWholeTilesAndWoodGrainRunsAlongTheLongerSide) {
    const float tile = app::desktop::TileMetres(static_cast<int>(Material::Stone));
    // A tower 11 m across: round it goes a whole number of tiles, so the seam falls between blocks.
    MeshItem tower = Item(Shape::Cylinder, {0, 7, 0}, {11, 14, 11});
    app::desktop::MeshData mesh = app::desktop::MakeShapeMesh(Shape::Cylinder);
    float widest = 0;
    for (const auto& v : mesh.vertices)
        if (v.around >= 0)
            widest = std::max(widest, TextureUv(ShapeVertex(v, Shape::Cylinder, tower.size), v.around, tower.size, {},
                                                Material::Stone)
                                          .uv.x);
    EXPECT_FLOAT_EQ(widest, std::round(3.14159265f * 11 / tile));

    // A wooden post 3 m tall and 20 cm wide: its grain (the tile's u) runs up it.
    MeshItem post = Item(Shape::Box, {0, 1.5f, 0}, {0.2f, 3, 0.2f}, Material::Wood);
    auto bottom = PlaceAt(post, {0.1f, -1.5f, -0.1f}, {0, 0, -1}), top = PlaceAt(post, {0.1f, 1.5f, -0.1f}, {0, 0, -1});
    EXPECT_GT(std::fabs(top.uv.x - bottom.uv.x), 1.0f);
    EXPECT_LT(std::fabs(top.uv.y - bottom.uv.y), 1e-4);
    // A plank lying long along x keeps the grain along x.
    MeshItem plank = Item(Shape::Box, {0, 0, 0}, {3, 0.2f, 0.3f}, Material::Wood);
    auto end0 = PlaceAt(plank, {-1.5f, 0.1f, -0.15f}, {0, 0, -1}), end1 = PlaceAt(plank, {1.5f, 0.1f, -0.15f}, {0, 0, -1});
    EXPECT_GT(std::fabs(end1.uv.x - end0.uv.x), 1.0f);
}

}  // namespace

#endif  // BLADEKEEP_HAS_DESKTOP
