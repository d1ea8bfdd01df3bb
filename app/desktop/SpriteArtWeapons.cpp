// The armoury's pictures: a sword, a katana, a shuriken and a shield, each
// drawn across its square with a soft shadow so it lifts off the parchment.
#include <cmath>

#include "app/desktop/SpriteBook.h"

namespace app::desktop {

namespace {

constexpr float kPi = 3.14159265f;

const Rgba kSteelLight = rgba(0.92f, 0.94f, 0.97f);
const Rgba kSteelDark = rgba(0.48f, 0.51f, 0.56f);
const Rgba kLeather = rgba(0.36f, 0.20f, 0.10f);

// Paints `shape` twice: a blurred-looking shadow below, then the shape.
template <class Dist, class Colour>
void withShadow(PaintCanvas& c, float u, Dist shape, Colour colour) {
    // Shapes are signed distances, negative inside, so subtracting from the result grows them: the
    // shadow is 2u larger all round, moved 3u right and 5u down. The fills run back to front; in
    // another order the outline would bury the colour.
    c.fill([&](float x, float y) { return shape(x - 3 * u, y - 5 * u) - 2 * u; }, rgba(0.25f, 0.15f, 0.05f, 0.35f));
    c.fill([&](float x, float y) { return shape(x, y) - 1.5f * u; }, palette::Outline);
    c.fill(shape, colour);
}

// Coordinates along a diagonal from bottom-left (t = 0) to top-right (t = 1).
struct Diagonal {
    float s;
    engine::Vec2 at(float t, float side = 0) const {
        // With s = 170, t = 0 gives (20.4, 149.6) and t = 1 gives (149.6, 20.4), as y grows down.
        // A positive side steps at right angles to the diagonal, toward the bottom right, and
        // 0.7071 keeps the step's length equal to side.
        float x = s * (0.12f + 0.76f * t), y = s * (0.88f - 0.76f * t);
        return {x + side * 0.7071f, y + side * 0.7071f};
    }
};

void paintSword(PaintCanvas& c, FontAtlas&) {
    // u is one unit of a 170-unit grid, so the numbers below scale with the canvas. Only the width
    // is read, so the canvas has to be square.
    const float s = static_cast<float>(c.width()), u = s / 170.0f;
    Diagonal d{s};
    auto tip = d.at(1.0f), base = d.at(0.34f);
    std::vector<engine::Vec2> blade = {d.at(0.34f, -9 * u), d.at(0.90f, -8 * u), tip, d.at(0.90f, 8 * u), d.at(0.34f, 9 * u)};
    withShadow(c, u, [&](float x, float y) { return sdPolygon(x, y, blade); },
               [&](float x, float y) {
                   // Lit on one edge, darker on the other: the bevel of a blade.
                   float side = ((x - base.x) - (y - base.y)) * 0.7071f;
                   return mix(kSteelDark, kSteelLight, std::clamp(0.5f + side / (14 * u), 0.0f, 1.0f));
               });
    auto f0 = d.at(0.38f), f1 = d.at(0.86f);
    c.fill([&](float x, float y) { return sdSegment(x, y, f0.x, f0.y, f1.x, f1.y, 1.3f * u); }, shade(kSteelDark, 0.8f));
    // Both ends share t = 0.32 and differ only in side, which sets the guard square across the
    // blade. Painted after the blade, it covers the cut end at 0.34.
    auto g0 = d.at(0.32f, -26 * u), g1 = d.at(0.32f, 26 * u);
    withShadow(c, u, [&](float x, float y) { return sdSegment(x, y, g0.x, g0.y, g1.x, g1.y, 6 * u); },
               [&](float, float y) { return mix(palette::GoldLight, palette::GoldDark, y / s); });
    auto h0 = d.at(0.10f), h1 = d.at(0.30f);
    withShadow(c, u, [&](float x, float y) { return sdSegment(x, y, h0.x, h0.y, h1.x, h1.y, 6 * u); },
               [&](float x, float y) { return shade(kLeather, 0.85f + 0.25f * std::sin((x + y) * 0.9f / u)); });
    auto p = d.at(0.06f);
    withShadow(c, u, [&](float x, float y) { return sdCircle(x, y, p.x, p.y, 9 * u); },
               [&](float, float y) { return mix(palette::GoldLight, palette::GoldDark, y / s); });
}

void paintKatana(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), u = s / 170.0f;
    // The blade is a slice of a ring: a gentle curve from the guard to the tip.
    const float rcx = s * 1.05f, rcy = s * 1.05f, radius = s * 0.95f;
    // The ring's centre lies beyond the bottom right corner, so points on the canvas have angles
    // between -pi and -pi/2. That stays clear of the jump in atan2 at pi, and two plain
    // comparisons are enough.
    auto angleOk = [=](float x, float y, float a0, float a1) {
        float a = std::atan2(y - rcy, x - rcx);
        return a >= a0 && a <= a1;
    };
    const float a0 = -kPi * 0.93f, a1 = -kPi * 0.56f;
    auto blade = [=](float x, float y) {
        float r = std::hypot(x - rcx, y - rcy);
        // A flat 50 means far outside, so the blade ends here even after the outline and shadow
        // take off their few units. The extra 0.02 radians, about 3u, tucks the lower end under
        // the guard.
        if (!angleOk(x, y, a0 - 0.02f, a1)) return 50.0f;
        // Narrows to a point over the last stretch.
        float a = std::atan2(y - rcy, x - rcx);
        // Falls from 1 to 0 over the last 0.12 radians: at a1 - 0.06 it is 0.5, and the half-width
        // is 3.25u instead of 6.5u.
        float t = std::clamp((a1 - a) / 0.12f, 0.0f, 1.0f);
        return std::fabs(r - radius) - 6.5f * u * t;
    };
    withShadow(c, u, blade, [=](float x, float y) {
        float r = std::hypot(x - rcx, y - rcy);
        return mix(kSteelLight, kSteelDark, std::clamp((r - radius + 6 * u) / (12 * u), 0.0f, 1.0f));
    });
    // Guard (tsuba) and the wrapped grip beyond it.
    float ga = a0 + 0.01f;
    float gx = rcx + std::cos(ga) * radius, gy = rcy + std::sin(ga) * radius;
    float tx = std::sin(ga), ty = -std::cos(ga);  // away from the blade, along the grip
    withShadow(c, u, [=](float x, float y) { return sdCircle(x, y, gx, gy, 13 * u); },
               [=](float, float y) { return mix(palette::GoldLight, palette::GoldDark, y / s); });
    float ex = gx + tx * 48 * u, ey = gy + ty * 48 * u;
    withShadow(c, u, [=](float x, float y) { return sdSegment(x, y, gx + tx * 12 * u, gy + ty * 12 * u, ex, ey, 6 * u); },
               [=](float x, float y) {
                   // Each sine is zero along one set of slanting lines about 6.3u apart, so the
                   // product leaves dark crossing bands with pale diamonds between them.
                   float diamond = std::fabs(std::sin((x * 0.7f + y * 0.7f) * 0.5f / u)) * std::fabs(std::sin((x * 0.7f - y * 0.7f) * 0.5f / u));
                   return mix(rgba(0.10f, 0.10f, 0.14f), rgba(0.85f, 0.82f, 0.75f), diamond);
               });
}

void paintShuriken(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 170.0f;
    std::vector<engine::Vec2> star;
    for (int i = 0; i < 8; ++i) {
        float a = kPi / 4 + static_cast<float>(i) * kPi / 4;
        float r = (i % 2 == 0) ? 70 * u : 20 * u;
        star.push_back({m + r * std::cos(a), m + r * std::sin(a)});
    }
    // fmax with the negated circle cuts a 9u hole, which the outline and shadow share because they
    // use the same function.
    withShadow(c, u, [&](float x, float y) { return std::fmax(sdPolygon(x, y, star), -sdCircle(x, y, m, m, 9 * u)); },
               [=](float x, float y) {
                   float a = std::atan2(y - m, x - m);
                   // Adding 16, an even number, keeps fmod's input positive without shifting the
                   // pattern. At 30 degrees 16.67 leaves 0.67, bright; at 60 degrees 17.33 leaves
                   // 1.33, dark, so each long point gets a ridge down its middle.
                   float facet = std::fmod(a / (kPi / 4) + 16, 2.0f) < 1 ? 1.0f : 0.72f;
                   return shade(mix(kSteelLight, kSteelDark, std::hypot(x - m, y - m) / (70 * u)), facet);
               });
    c.fill([=](float x, float y) { return std::fabs(sdCircle(x, y, m, m, 14 * u)) - 1.5f * u; }, shade(kSteelDark, 0.7f));
}

void paintShield(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 170.0f;
    // A heater shield: a flat top, sides that curve in to a point.
    std::vector<engine::Vec2> outline;
    outline.push_back({m - 58 * u, 22 * u});
    outline.push_back({m + 58 * u, 22 * u});
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12.0f;
        // A quarter ellipse down the right side: with u = 1 and m = 85 it runs from (143, 74)
        // through about (126, 128) to (85, 150).
        outline.push_back({m + 58 * u * std::cos(t * kPi / 2), 22 * u + 52 * u + 76 * u * std::sin(t * kPi / 2)});
    }
    // Counts down so that the outline continues round the same way and does not cross itself.
    for (int i = 12; i >= 0; --i) {
        float t = static_cast<float>(i) / 12.0f;
        outline.push_back({m - 58 * u * std::cos(t * kPi / 2), 22 * u + 52 * u + 76 * u * std::sin(t * kPi / 2)});
    }
    auto shape = [&](float x, float y) { return sdPolygon(x, y, outline); };
    withShadow(c, u, shape, [=](float, float y) { return mix(palette::GoldLight, palette::GoldDark, y / s); });
    // Adding 7u shrinks the shape, which leaves a gold rim showing.
    c.fill([&](float x, float y) { return shape(x, y) + 7 * u; }, [=](float x, float y) {
        return shade(palette::Blood, 1.15f - 0.4f * (y / s) - 0.15f * ((x - m) / s));
    });
    c.fill([=](float x, float y) {
        return std::fmin(sdRoundRect(x, y, m, 84 * u, 8 * u, 52 * u, 2 * u), sdRoundRect(x, y, m, 70 * u, 42 * u, 8 * u, 2 * u));
    }, [=](float, float y) { return mix(palette::GoldLight, palette::Gold, y / s); });
}

}  // namespace

// Only stores the painters; each runs when its sprite is first asked for. With both border values
// 0 the pictures are stretched whole.
void AddWeaponSprites(SpriteBook& book) {
    book.add("card_simple_sword", {170, 170, 0, 0, paintSword});
    book.add("card_katana", {170, 170, 0, 0, paintKatana});
    book.add("card_shuriken", {170, 170, 0, 0, paintShuriken});
    book.add("card_shield", {170, 170, 0, 0, paintShield});
}

}  // namespace app::desktop
