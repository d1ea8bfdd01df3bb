#pragma once
// A small CPU painter for the procedural sprites: premultiplied RGBA floats,
// shapes given as signed distances (negative inside, in texels) so every edge
// is anti-aliased, and layers composited "over" each other. Painting happens
// once per sprite, the first time a name is drawn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace app::desktop {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // straight (not premultiplied)
};
inline Rgba rgba(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
inline Rgba mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Rgba shade(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Signed distances; p and centres in texels, y down the image.
inline float sdCircle(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}
inline float sdRoundRect(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    float qx = std::fabs(x - cx) - halfW + radius, qy = std::fabs(y - cy) - halfH + radius;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}
inline float sdSegment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - halfWidth;
}
// A convex or concave polygon (even-odd inside test), vertices in order.
float sdPolygon(float x, float y, const std::vector<engine::Vec2>& points);
// A five-pointed star with the point up.
std::vector<engine::Vec2> StarPoints(float cx, float cy, float outer, float inner, int points = 5);

// Coverage of a shape at a texel from its distance (a one-texel soft edge).
inline float coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Repeatable value noise in 0..1.
float Noise2(float x, float y, uint32_t seed);
float Fbm(float x, float y, uint32_t seed, int octaves = 4);
float Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);

class PaintCanvas {
public:
    PaintCanvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.0f) {}
    int width() const { return w_; }
    int height() const { return h_; }

    // Composites a colour over one texel with a coverage in 0..1.
    void blend(int x, int y, Rgba c, float cover) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        float a = c.a * std::clamp(cover, 0.0f, 1.0f);
        if (a <= 0) return;
        float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
        p[0] = c.r * a + p[0] * (1 - a);
        p[1] = c.g * a + p[1] * (1 - a);
        p[2] = c.b * a + p[2] * (1 - a);
        p[3] = a + p[3] * (1 - a);
    }
    // For every texel: `dist(x, y)` gives the shape, `colour(x, y)` its paint.
    template <class Dist, class Colour>
    void fill(Dist dist, Colour colour) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float fx = x + 0.5f, fy = y + 0.5f;
                float cov = coverage(dist(fx, fy));
                if (cov > 0) blend(x, y, colour(fx, fy), cov);
            }
    }
    template <class Dist>
    void fill(Dist dist, Rgba c) {
        fill(dist, [c](float, float) { return c; });
    }
    // Only inside the box (faster for small shapes on big canvases).
    template <class Dist, class Colour>
    void fillBox(int x0, int y0, int x1, int y1, Dist dist, Colour colour) {
        for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) {
                float fx = x + 0.5f, fy = y + 0.5f;
                float cov = coverage(dist(fx, fy));
                if (cov > 0) blend(x, y, colour(fx, fy), cov);
            }
    }
    // Multiplies the colour (not the alpha) of every covered texel: shading.
    template <class Factor>
    void darken(Factor factor) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float k = factor(x + 0.5f, y + 0.5f);
                float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
                p[0] *= k, p[1] *= k, p[2] *= k;
            }
    }
    // Composites another canvas centred on (cx, cy), turned counter-clockwise
    // on screen by `degrees` (bilinear), e.g. a label on a wheel sector.
    void stamp(const PaintCanvas& src, float cx, float cy, float degrees);
    // Premultiplied RGBA8, rows top to bottom.
    std::vector<uint8_t> toBytes() const;
    const float* texel(int x, int y) const { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }

private:
    int w_, h_;
    std::vector<float> px_;
};

}  // namespace app::desktop
