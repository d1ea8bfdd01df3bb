// Pictures of the fight drawn over the world: the lock-on marker over the
// target and the fighter's arrow on the minimap. Both are read at a glance
// against any background, so each has a dark outline.
#include <cmath>
#include <vector>

#include "app/desktop/SpriteBook.h"

namespace app::desktop {

namespace {

// Four red-gold chevrons closing in on the middle, round a small ring: a
// sight, not a button, so nothing in it looks pressable.
void paintLockOn(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2;
    auto chevrons = [=](float x, float y) {
        float d = 1e9f;
        for (int k = 0; k < 4; ++k) {
            float a = k * 1.5707964f, ca = std::cos(a), sa = std::sin(a);
            // One chevron pointing at the middle, drawn for "above" and turned.
            float px = (x - m) * ca + (y - m) * sa, py = -(x - m) * sa + (y - m) * ca;
            float tipY = -s * 0.16f, armY = -s * 0.40f, armX = s * 0.17f;
            d = std::fmin(d, std::fmin(sdSegment(px, py, -armX, armY, 0, tipY, s * 0.045f),
                                       sdSegment(px, py, armX, armY, 0, tipY, s * 0.045f)));
        }
        return d;
    };
    auto ring = [=](float x, float y) { return std::fabs(sdCircle(x, y, m, m, s * 0.08f)) - s * 0.02f; };
    auto shape = [=](float x, float y) { return std::fmin(chevrons(x, y), ring(x, y)); };
    c.fill([=](float x, float y) { return shape(x, y) - 3; }, rgba(0.05f, 0.02f, 0.01f, 0.85f));
    c.fill(shape, [=](float, float y) { return mix(rgba(1.0f, 0.84f, 0.40f), rgba(0.86f, 0.18f, 0.12f), y / s); });
}

// The fighter on the minimap: a gold arrowhead pointing up (north), turned by
// the fighter's heading when drawn.
void paintMapArrow(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2;
    std::vector<engine::Vec2> head = {{m, s * 0.06f}, {s * 0.88f, s * 0.90f}, {m, s * 0.68f}, {s * 0.12f, s * 0.90f}};
    auto shape = [&](float x, float y) { return sdPolygon(x, y, head); };
    c.fill([&](float x, float y) { return shape(x, y) - 3; }, rgba(0.05f, 0.03f, 0.01f, 0.9f));
    c.fill(shape, [=](float x, float) { return mix(palette::GoldLight, palette::Gold, std::fabs(x - m) / m); });
}

}  // namespace

void AddFightSprites(SpriteBook& book) {
    book.add("lockon_marker", {96, 96, 0, 0, paintLockOn});
    book.add("map_arrow", {48, 48, 0, 0, paintMapArrow});
}

}  // namespace app::desktop
