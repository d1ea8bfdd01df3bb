#include "app/desktop/MaterialPaint.h"

#include <algorithm>
#include <cmath>

namespace app::desktop {

namespace {

using Material = engine::MeshRenderer::Material;

// Everything is painted in tile units (u, v in 0..1), so a bigger tile shows
// the same picture, only sharper: the quality level changes the size, not
// the look.

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ c * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}
float Hash01(uint32_t a, uint32_t b, uint32_t c) { return static_cast<float>(Hash(a, b, c) & 0xffffff) / 16777215.0f; }

float Smooth(float t) { return t * t * (3 - 2 * t); }

// Value noise on a lattice of `cells` x `cells` that wraps at the tile's edges.
float TileNoise(float u, float v, int cellsU, int cellsV, uint32_t seed) {
    float x = u * static_cast<float>(cellsU), y = v * static_cast<float>(cellsV);
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = Smooth(x - fx), ty = Smooth(y - fy);
    auto h = [&](int i, int j) {
        auto wi = static_cast<uint32_t>(((i % cellsU) + cellsU) % cellsU);
        auto wj = static_cast<uint32_t>(((j % cellsV) + cellsV) % cellsV);
        return Hash01(wi, wj, seed);
    };
    float a = h(ix, iy), b = h(ix + 1, iy), c = h(ix, iy + 1), d = h(ix + 1, iy + 1);
    return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

// Octaves of TileNoise, each twice as fine; 0..1 around 0.5.
float TileFbm(float u, float v, int cellsU, int cellsV, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += TileNoise(u, v, cellsU << i, cellsV << i, seed + static_cast<uint32_t>(i) * 977u) * amp;
        norm += amp;
        amp *= 0.5f;
    }
    return sum / norm;
}

struct Texel {
    float r = 1, g = 1, b = 1;  // brightness, around 1
    float shine = 0.5f;
};

float Wrap(float x) { return x - std::floor(x); }
// Courses of blocks, four to a course and eight courses, every other course
// set half a block over; mortar lines between; each block its own shade with
// worn, darker edges.
Texel Stone(float u, float v) {
    const int courses = 8, blocks = 4;
    int course = static_cast<int>(std::floor(v * courses));
    float shift = (course % 2) ? 0.5f / blocks : 0.0f;
    float bu = Wrap(u + shift) * blocks;
    int block = static_cast<int>(std::floor(bu));
    float inU = bu - static_cast<float>(block), inV = v * courses - static_cast<float>(course);
    // Edge distance in tile units (courses are half as tall as blocks are wide).
    float edge = std::min(std::min(inU, 1 - inU) / blocks, std::min(inV, 1 - inV) / courses);
    float wobble = (TileNoise(u, v, 32, 32, 11) - 0.5f) * 0.004f;
    const float mortar = 0.0065f;
    float tone = 0.84f + 0.28f * Hash01(static_cast<uint32_t>(block), static_cast<uint32_t>(course), 5);
    float warm = (Hash01(static_cast<uint32_t>(block), static_cast<uint32_t>(course), 9) - 0.5f) * 0.08f;
    float grain = TileFbm(u, v, 16, 16, 21, 4);
    float pits = TileNoise(u, v, 96, 96, 33);
    float b = tone * (0.82f + 0.36f * grain) * (pits < 0.12f ? 0.82f : 1.0f);
    // Worn edges: darker toward the mortar.
    float wear = std::clamp((edge + wobble - mortar) / 0.012f, 0.0f, 1.0f);
    b *= 0.72f + 0.28f * std::sqrt(wear);
    Texel t{b * (1 + warm), b, b * (1 - warm), 0.35f + 0.2f * grain};
    if (edge + wobble < mortar) {
        float m = 0.48f + 0.12f * TileNoise(u, v, 64, 64, 41);
        t = {m * 1.02f, m, m * 0.96f, 0.05f};
    }
    return t;
}

// Eight planks along u, each of its own shade, with grain that wanders along
// it, a dark seam between planks, and knots; one plank in four is butted
// once along the tile.
Texel Wood(float u, float v) {
    const int planks = 8;
    int plank = static_cast<int>(std::floor(v * planks));
    float inV = v * planks - static_cast<float>(plank);
    float cut = Hash01(static_cast<uint32_t>(plank), 3, 7);
    float along = Wrap(u - cut);
    float tone = 0.86f + 0.26f * Hash01(static_cast<uint32_t>(plank), 0, 13);
    // Grain: stripes across the plank, bent by a slow noise along it.
    float bend = TileFbm(u, v, 4, 32, 17, 3);
    float rings = std::sin((inV * 3.0f + bend * 6.0f + static_cast<float>(plank) * 1.7f) * 6.2831853f * 1.5f);
    float fibre = TileNoise(u, v, 256, 16, 19);
    float b = tone * (0.9f + 0.1f * rings) * (0.92f + 0.16f * fibre);
    // A knot now and then: a dark eye with rings round it.
    float ku = Hash01(static_cast<uint32_t>(plank), 5, 23), kv = 0.3f + 0.4f * Hash01(static_cast<uint32_t>(plank), 6, 23);
    if (Hash01(static_cast<uint32_t>(plank), 7, 23) < 0.5f) {
        float du = std::min(std::fabs(u - ku), 1 - std::fabs(u - ku)) * 4.0f, dv = (inV - kv) * 1.0f;
        float d = std::sqrt(du * du + dv * dv);
        if (d < 0.22f) b *= 0.78f + 0.22f * std::clamp(d / 0.22f, 0.0f, 1.0f) + 0.06f * std::sin(d * 90.0f);
    }
    Texel t{b * 1.06f, b, b * 0.9f, 0.22f + 0.1f * fibre};
    // The seams between planks and at the boards' ends.
    float seam = std::min(inV, 1 - inV) / planks;
    bool butted = Hash01(static_cast<uint32_t>(plank), 8, 7) < 0.25f;
    float end = butted ? std::min(along, 1 - along) : 1.0f;
    if (seam < 0.004f || end < 0.0025f) t = {0.42f, 0.38f, 0.34f, 0.02f};
    else if (seam < 0.008f) t.r *= 0.85f, t.g *= 0.85f, t.b *= 0.85f;
    return t;
}

// Hammered gold: broad swells and small dents, bright everywhere.
Texel Gold(float u, float v) {
    float swell = TileFbm(u, v, 6, 6, 51, 3);
    float dents = TileNoise(u, v, 48, 48, 53);
    float b = 0.9f + 0.2f * swell + 0.06f * (dents - 0.5f);
    return {b, b * 0.99f, b * 0.94f, 0.9f + 0.1f * swell};
}

// Threads over and under: the weft shows in one cell, the warp in the next.
Texel Cloth(float u, float v) {
    const float threads = 48;
    float x = u * threads, y = v * threads;
    int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    bool weft = ((cx + cy) & 1) == 0;
    float across = weft ? y - std::floor(y) : x - std::floor(x);
    float thread = std::sin(across * 3.14159265f);  // round across the thread
    float slub = TileNoise(u, v, weft ? 24 : 192, weft ? 192 : 24, weft ? 61 : 63);
    float b = (0.78f + 0.26f * thread) * (0.94f + 0.12f * slub);
    float fade = TileFbm(u, v, 4, 4, 67, 2);
    b *= 0.93f + 0.14f * fade;
    return {b, b, b, 0.08f + 0.1f * thread};
}

// Brushed metal: fine streaks along u, a faint cloud of wear and a few scratches.
Texel Metal(float u, float v) {
    float streak = TileNoise(u, v, 4, 256, 71) * 0.6f + TileNoise(u, v, 8, 512, 73) * 0.4f;
    float cloud = TileFbm(u, v, 4, 4, 75, 3);
    float b = 0.9f + 0.12f * (streak - 0.5f) + 0.12f * (cloud - 0.5f);
    float shine = 0.75f + 0.2f * cloud;
    for (uint32_t i = 0; i < 6; ++i) {
        float a = Hash01(i, 1, 79) * 6.2831853f, cu = Hash01(i, 2, 79), cv = Hash01(i, 3, 79);
        float len = 0.1f + 0.2f * Hash01(i, 4, 79);
        float du = Wrap(u - cu + 0.5f) - 0.5f, dv = Wrap(v - cv + 0.5f) - 0.5f;
        float along = du * std::cos(a) + dv * std::sin(a), across = -du * std::sin(a) + dv * std::cos(a);
        if (std::fabs(along) < len && std::fabs(across) < 0.0015f) b *= 1.12f, shine = 1.0f;
    }
    return {b, b, b * 1.02f, shine};
}

// Packed earth: a mottled ground with pebbles, darker hollows and tufts of grass.
Texel Earth(float u, float v) {
    float ground = TileFbm(u, v, 8, 8, 81, 5);
    float b = 0.7f + 0.55f * ground;
    float r = b * 1.04f, g = b, bl = b * 0.9f;
    // Pebbles: a few round stones per cell of a coarse grid.
    const int cells = 12;
    float x = u * cells, y = v * cells;
    int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            auto wx = static_cast<uint32_t>((cx + i + cells) % cells), wy = static_cast<uint32_t>((cy + j + cells) % cells);
            float px = static_cast<float>(cx + i) + Hash01(wx, wy, 83), py = static_cast<float>(cy + j) + Hash01(wx, wy, 85);
            float size = 0.12f + 0.18f * Hash01(wx, wy, 87);
            float d = std::hypot(x - px, (y - py) * 1.2f);
            if (d < size) {
                float top = 1 - d / size;
                float stone = 0.9f + 0.35f * Hash01(wx, wy, 89) + 0.15f * top;
                r = stone, g = stone * 0.98f, bl = stone * 0.95f;
            } else if (d < size * 1.35f) {
                r *= 0.8f, g *= 0.8f, bl *= 0.8f;  // the pebble's shadow in the dirt
            }
        }
    float grass = TileFbm(u, v, 6, 6, 91, 3);
    if (grass > 0.62f) {
        float blade = TileNoise(u, v, 128, 32, 93);
        float k = std::clamp((grass - 0.62f) / 0.08f, 0.0f, 1.0f) * (0.6f + 0.4f * blade);
        r = r + (0.72f - r) * k, g = g + (1.15f - g) * k, bl = bl + (0.55f - bl) * k;
    }
    return {r, g, bl, 0.04f};
}

// Flagstones: rows of slabs of uneven length and height, gaps of grit
// between, each slab its own shade with a worn middle and the odd crack.
Texel Flagstone(float u, float v) {
    // Four rows a tile, their heights uneven but adding up to the tile.
    const float rowTops[5] = {0.0f, 0.27f, 0.49f, 0.76f, 1.0f};
    int row = 0;
    while (row < 3 && v >= rowTops[row + 1]) ++row;
    float inV = (v - rowTops[row]) / (rowTops[row + 1] - rowTops[row]);
    float rowHeight = rowTops[row + 1] - rowTops[row];
    // Three or four slabs a row, their joints at the row's own places.
    const int slabs = 3 + static_cast<int>(Hash01(static_cast<uint32_t>(row), 1, 101) * 2);
    float cuts[6];
    float shift = Hash01(static_cast<uint32_t>(row), 2, 101);
    for (int i = 0; i <= slabs; ++i)
        cuts[i] = (static_cast<float>(i) + (i > 0 && i < slabs ? (Hash01(static_cast<uint32_t>(row), 10u + static_cast<uint32_t>(i), 101) - 0.5f) * 0.5f : 0.0f)) /
                  static_cast<float>(slabs);
    float x = Wrap(u + shift);
    int slab = 0;
    while (slab < slabs - 1 && x >= cuts[slab + 1]) ++slab;
    float inU = (x - cuts[slab]) / (cuts[slab + 1] - cuts[slab]);
    float width = cuts[slab + 1] - cuts[slab];
    float edge = std::min(std::min(inU, 1 - inU) * width, std::min(inV, 1 - inV) * rowHeight);
    auto id = static_cast<uint32_t>(row * 8 + slab);
    float tone = 0.86f + 0.24f * Hash01(id, 3, 103);
    float warm = (Hash01(id, 4, 103) - 0.5f) * 0.07f;
    float grain = TileFbm(u, v, 16, 16, 105, 4);
    float wear = 1.0f + 0.06f * (1.0f - std::min(1.0f, edge / 0.05f));  // polished toward the middle
    float b = tone * (0.86f + 0.28f * grain) * (2.0f - wear);
    float crack = std::fabs(TileNoise(u, v, 12, 12, 107) - 0.5f);
    if (Hash01(id, 5, 103) < 0.3f && crack < 0.012f) b *= 0.7f;
    float wobble = (TileNoise(u, v, 48, 48, 109) - 0.5f) * 0.004f;
    if (edge + wobble < 0.006f) {
        float g = 0.42f + 0.14f * TileNoise(u, v, 96, 96, 111);
        return {g * 1.03f, g, g * 0.95f, 0.03f};
    }
    b *= 0.8f + 0.2f * std::min(1.0f, (edge + wobble - 0.006f) / 0.01f);
    return {b * (1 + warm), b, b * (1 - warm), 0.3f + 0.15f * grain};
}

Texel Emissive(float u, float v) {
    float glow = TileFbm(u, v, 4, 4, 95, 3);
    float b = 0.85f + 0.3f * glow;
    return {b, b, b, 0};
}

Texel PaintAt(int layer, float u, float v) {
    if (layer == kFlagstoneLayer) return Flagstone(u, v);
    switch (static_cast<Material>(layer)) {
        case Material::Plain: return {1, 1, 1, 1};
        case Material::Stone: return Stone(u, v);
        case Material::Wood: return Wood(u, v);
        case Material::Gold: return Gold(u, v);
        case Material::Cloth: return Cloth(u, v);
        case Material::Metal: return Metal(u, v);
        case Material::Earth: return Earth(u, v);
        case Material::Emissive: return Emissive(u, v);
    }
    return {};
}

uint8_t Byte(float x) { return static_cast<uint8_t>(std::clamp(x * 255.0f + 0.5f, 0.0f, 255.0f)); }

}  // namespace

int TileLayer(Material material, bool facingUp) {
    if (material == Material::Stone && facingUp) return kFlagstoneLayer;
    return static_cast<int>(material);
}

float TileMetres(int layer) {
    if (layer == kFlagstoneLayer) return 3.0f;  // slabs 70 to 100 cm
    switch (static_cast<Material>(layer)) {
        case Material::Plain: return 1.0f;
        case Material::Stone: return 2.4f;   // blocks 60 cm long, courses 30 cm high
        case Material::Wood: return 2.0f;    // planks 25 cm wide
        case Material::Gold: return 1.0f;
        case Material::Cloth: return 0.4f;   // threads 8 mm apart
        case Material::Metal: return 1.0f;
        case Material::Earth: return 3.0f;
        case Material::Emissive: return 1.0f;
    }
    return 1.0f;
}

std::vector<uint8_t> PaintTile(int layer, int size) {
    std::vector<Texel> texels(static_cast<size_t>(size) * size);
    const float inv = 1.0f / static_cast<float>(size);
    double sum = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) * inv, v = (static_cast<float>(y) + 0.5f) * inv;
            Texel& t = texels[static_cast<size_t>(y) * size + x];
            t = PaintAt(layer, u, v);
            sum += (t.r + t.g + t.b) / 3.0;
        }
    // On the whole a tile is 1: a textured shape keeps the colour it was given.
    const float scale = sum > 0 ? static_cast<float>(static_cast<double>(texels.size()) / sum) : 1.0f;
    std::vector<uint8_t> out(texels.size() * 4);
    for (size_t i = 0; i < texels.size(); ++i) {
        const Texel& t = texels[i];
        uint8_t* p = &out[i * 4];
        p[0] = Byte(t.r * scale * 0.5f), p[1] = Byte(t.g * scale * 0.5f), p[2] = Byte(t.b * scale * 0.5f);
        p[3] = Byte(t.shine);
    }
    return out;
}

}  // namespace app::desktop
