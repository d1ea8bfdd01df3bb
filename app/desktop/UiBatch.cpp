/*
 * Appends coloured, textured quads and triangles to one shared vertex and index list. Indices
 * count from the vertices already present, so both lists must be cleared together. Shapes with a
 * negative page or an alpha that rounds to zero add nothing.
 */
#include "app/desktop/UiBatch.h"

#include <algorithm>

namespace app::desktop {

void UiBatch::quad(const engine::Vec2 c[4], float u0, float v0, float u1, float v1, int page, QuadMode mode,
                   engine::Color colour) {
    if (page < 0) return;
    // Clamps, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and an alpha of 0.001
    // gives 0.
    auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    uint8_t r = byte(colour.r), g = byte(colour.g), b = byte(colour.b), a = byte(colour.a);
    if (a == 0) return;
    auto base = static_cast<uint32_t>(vertices.size());
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v1, v1, v0, v0};
    for (int i = 0; i < 4; ++i)
        vertices.push_back({c[i].x, c[i].y, us[i], vs[i], static_cast<float>(page), static_cast<float>(mode), r, g, b, a});
    // Two triangles sharing the diagonal from corner 0 to corner 2, both wound like the corners.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiBatch::triangle(const engine::Vec2 c[3], const engine::Vec2 uv[3], int page, QuadMode mode,
                       engine::Color colour) {
    if (page < 0) return;
    auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    uint8_t r = byte(colour.r), g = byte(colour.g), b = byte(colour.b), a = byte(colour.a);
    if (a == 0) return;
    auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 3; ++i)
        vertices.push_back({c[i].x, c[i].y, uv[i].x, uv[i].y, static_cast<float>(page), static_cast<float>(mode), r, g, b, a});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

}  // namespace app::desktop
