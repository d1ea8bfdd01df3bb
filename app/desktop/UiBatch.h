#pragma once
// The UI's vertices for one frame: textured quads in the reference frame, each
// sampling the texture pages as a picture or as a glyph's distance field.
#include <cstdint>
#include <vector>

#include "app/desktop/TexturePages.h"
#include "engine/core/Math.h"

namespace app::desktop {

enum class QuadMode : uint8_t {
    Picture = 0,  // premultiplied texels times the colour
    Glyph = 1,    // a glyph's distance field, sharp edge
    Shadow = 2,   // a glyph's distance field, soft and a little wider (text shadows)
};

struct UiVertex {
    float x, y;        // reference pixels
    float u, v, page;  // texture pages
    float mode;
    uint8_t r, g, b, a;  // straight colour
};

struct UiBatch {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners counter-clockwise from the bottom-left; uv from the picture's
    // (u0, v1) bottom-left to (u1, v0) top-right.
    void quad(const engine::Vec2 corners[4], float u0, float v0, float u1, float v1, int page, QuadMode mode,
              engine::Color colour);
    // A triangle with a texture coordinate at each corner (a slice of a round picture).
    void triangle(const engine::Vec2 corners[3], const engine::Vec2 uv[3], int page, QuadMode mode, engine::Color colour);
};

}  // namespace app::desktop
