/*
 * The heavier half of the sprite painter: polygon distances, repeatable noise, and the canvas
 * operations that turn one picture onto another and export bytes. Distances feed the canvas's
 * coverage step, and noise can vary the paint. Texels stay premultiplied floats until toBytes
 * rounds them.
 */
#include "app/desktop/PaintCanvas.h"

namespace app::desktop {

// Takes the distance to the nearest edge and flips its sign when a ray from the point crosses the
// outline an odd number of times. With no vertices the result stays 1e30, which gives no coverage.
float sdPolygon(float x, float y, const std::vector<engine::Vec2>& v) {
    float d = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        float wx = x - v[i].x, wy = y - v[i].y;
        float len2 = ex * ex + ey * ey;
        float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
        d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
        // The first test takes one end as strictly above y and the other as not, so a shared
        // corner counts once, and a level edge is skipped before the division by its height.
        if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

std::vector<engine::Vec2> StarPoints(float cx, float cy, float outer, float inner, int points) {
    std::vector<engine::Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        // Starts at -90 degrees, which is up when y runs down. Five points give ten vertices 36
        // degrees apart, outer and inner in turn.
        float a = -3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return v;
}

float Hash01(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ c * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

float Noise2(float x, float y, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep flattens the slope at the lattice lines, so cells join without creases.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto h = [&](int i, int j) { return Hash01(static_cast<uint32_t>(i), static_cast<uint32_t>(j), seed); };
    float a = h(ix, iy), b = h(ix + 1, iy), c = h(ix, iy + 1), d = h(ix + 1, iy + 1);
    return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

// Dividing by the summed weights keeps the result in 0..1: four octaves add up to 0.9375. At least
// one octave is needed, or the division is 0 by 0.
float Fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise2(x, y, seed + static_cast<uint32_t>(i) * 101u) * amp;
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

void PaintCanvas::stamp(const PaintCanvas& src, float cx, float cy, float degrees) {
    float r = degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
    // Half the diagonal plus a margin covers the source at any angle: 30 by 40 texels give 26.
    float half = 0.5f * std::hypot(static_cast<float>(src.w_), static_cast<float>(src.h_)) + 1;
    float sw2 = src.w_ / 2.0f, sh2 = src.h_ / 2.0f;
    auto at = [&](int x, int y, int ch) {
        if (x < 0 || y < 0 || x >= src.w_ || y >= src.h_) return 0.0f;
        return src.px_[(static_cast<size_t>(y) * src.w_ + x) * 4 + ch];
    };
    for (int y = static_cast<int>(cy - half); y <= static_cast<int>(cy + half); ++y)
        for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x) {
            if (x < 0 || y < 0 || x >= w_ || y >= h_) continue;
            // Back from the turned picture (y down, so a screen turn flips the sine).
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Each target texel looks up its source, so turning leaves no holes. At 90 degrees the
            // texel above the centre reads the source's right side.
            float sx = dx * cs - dy * sn + sw2 - 0.5f, sy = dx * sn + dy * cs + sh2 - 0.5f;
            int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            float tx = sx - x0, ty = sy - y0;
            float v[4];
            for (int ch = 0; ch < 4; ++ch)
                v[ch] = (at(x0, y0, ch) * (1 - tx) + at(x0 + 1, y0, ch) * tx) * (1 - ty) +
                        (at(x0, y0 + 1, ch) * (1 - tx) + at(x0 + 1, y0 + 1, ch) * tx) * ty;
            if (v[3] <= 0) continue;
            float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
            // The source is already premultiplied, so its colour is added without another multiply
            // by alpha.
            for (int ch = 0; ch < 4; ++ch) p[ch] = v[ch] + p[ch] * (1 - v[3]);
        }
}

std::vector<uint8_t> PaintCanvas::toBytes() const {
    std::vector<uint8_t> out(px_.size());
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. The clamp catches colours painted or
    // shaded beyond 1.
    for (size_t i = 0; i < px_.size(); ++i)
        out[i] = static_cast<uint8_t>(std::clamp(px_[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    return out;
}

}  // namespace app::desktop
