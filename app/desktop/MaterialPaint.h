#pragma once
// The materials' tiles, painted on the CPU: one square picture per
// engine::MeshRenderer::Material that repeats without a seam, so a long wall
// is many tiles side by side rather than one stretched picture.
//
// Each texel is a brightness that multiplies the shape's own colour, 1 on the
// whole tile (stored halved: 128 is 1.0, so a tile can brighten as well as
// darken), and
// alpha is how shiny that spot is (mortar and dirt dull, gold bright). The
// tile's u runs along a face's width and v up it: stone courses and wood
// grain run along u.
//
// Plain is a flat 1.0; what the others show:
//   Stone    courses of blocks with mortar between, each block its own shade;
//            facing up, a floor of flagstones (a layer of its own)
//   Wood     planks along u with grain, seams and the odd knot
//   Gold     hammered metal, broad soft swells of light
//   Cloth    a woven weft and warp
//   Metal    brushed streaks along u and a few scratches
//   Earth    packed dirt with pebbles and patches of grass
//   Emissive a soft mottling, as a flame or a lit window glows
#include <cstdint>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace app::desktop {

constexpr int kMaterialCount = 8;
// The tiles: one per material (its layer is the material's number), then
// the flagstones that stone shows facing up.
constexpr int kTileLayers = kMaterialCount + 1;
constexpr int kFlagstoneLayer = kMaterialCount;

// The tile a surface of `material` shows.
int TileLayer(engine::MeshRenderer::Material material, bool facingUp);
// Metres of surface one tile covers.
float TileMetres(int layer);

// A size x size RGBA8 tile, rows from v = 0 up (as OpenGL takes them). `size`
// is a power of two, 16 or more.
std::vector<uint8_t> PaintTile(int layer, int size);

}  // namespace app::desktop
