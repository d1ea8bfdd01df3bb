#pragma once
// The still shapes of a scene (isStatic) baked into one vertex and index list
// in world space, grouped by where they stand: the ground is cut into square
// cells and each cell is one range of indices with its bounds, so the world
// pass draws the cells the camera (or the sun's shadow window) can see, all
// in one call, nearest first. A box wider than a cell (the ground, a long
// wall) is cut into pieces that go to their own cells; another shape that
// wide is a cell of its own, drawn after the rest. The baking is plain CPU
// work, testable without a window.
//
// Texture coordinates (TextureUv) are worked out here once: flat faces take
// the plane they face, measured in metres along the shape's own axes from the
// world origin (not from the shape), so two unturned walls side by side carry
// one continuous course of stone and a turned crate keeps its planks square
// to its faces; round sides wrap round.
#include <cstdint>
#include <vector>

#include "app/desktop/DrawList.h"
#include "app/desktop/MeshLibrary.h"

namespace app::desktop {

struct StillVertex {
    float px, py, pz;  // world position
    float nx, ny, nz;  // world normal
    float u, v;        // in tiles of its texture layer
    uint8_t material, layer, pad[2];
    uint8_t r, g, b, a;
};

struct Bounds {
    engine::Vec3 min{1e30f, 1e30f, 1e30f}, max{-1e30f, -1e30f, -1e30f};
    void add(const engine::Vec3& p);
    bool empty() const { return min.x > max.x; }
};

struct StillCell {
    uint32_t firstIndex = 0, indexCount = 0;
    Bounds bounds;
    bool wide = false;  // the shapes too wide for a cell that could not be cut
};

struct StillGeometry {
    std::vector<StillVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<StillCell> cells;
    size_t shapes = 0;
};

constexpr float kStillCellMetres = 16.0f;

StillGeometry BakeStillShapes(const std::vector<MeshItem>& items);

// One vertex of a unit shape mesh as it stands on a shape of `size` (world
// units): the capsule keeps its caps round. The GLSL in WorldShaders does the
// same for moving shapes.
struct ShapedVertex {
    engine::Vec3 position;  // in the shape's own axes, metres
    engine::Vec3 normal;    // unit, in the shape's own axes
};
ShapedVertex ShapeVertex(const MeshVertex& v, engine::MeshRenderer::Shape shape, const engine::Vec3& size);

// Where a vertex falls on a tile (in tiles: 1 is one repeat) and which tile.
// Flat faces (`around` < 0) take the plane of the axis their normal is nearest,
// measured from `origin` (the world origin seen along the shape's axes, for
// still shapes; zero for moving ones, whose texture moves with them); stone
// facing up is laid as flagstones. Round sides wrap a whole number of tiles
// round (when at least one fits), the height measured from `origin` too.
// Wood's grain runs along a face's longer side.
struct TexturePlace {
    engine::Vec2 uv;
    int layer = 0;
};
TexturePlace TextureUv(const ShapedVertex& v, float around, const engine::Vec3& size, const engine::Vec3& origin,
                       engine::MeshRenderer::Material material);

}  // namespace app::desktop
