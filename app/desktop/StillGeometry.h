#pragma once
// The still shapes of a scene (isStatic) baked into one vertex and index list
// in world space, grouped by where they stand: the ground is cut into square
// cells and each cell is one range of indices with its bounds, so the world
// pass draws the cells the camera (or the sun's shadow window) can see, all
// in one call. The baking is plain CPU work, testable without a window.
//
// Texture space: metres along the shape's own axes measured from the world
// origin (not from the shape), so two unturned walls side by side carry one
// continuous course of stone, and a turned crate keeps its planks square to
// its faces.
#include <cstdint>
#include <vector>

#include "app/desktop/DrawList.h"
#include "app/desktop/MeshLibrary.h"

namespace app::desktop {

struct StillVertex {
    float px, py, pz;   // world position
    float nx, ny, nz;   // world normal
    float tx, ty, tz;   // texture space, metres
    float sx, sy, sz;   // the shape's size: wood grain follows a face's longer side
    int8_t fx, fy, fz;  // the surface's normal in the shape's own axes: picks the texture's plane
    uint8_t material;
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

}  // namespace app::desktop
