// Small pictures: the coin, the lock, stars and the header's back buttons.
#include <cmath>
#include <utility>

#include "app/desktop/SpriteBook.h"

namespace app::desktop {

namespace {

// Paints the small pictures by stacking filled distance shapes from back to front: a shadow or
// outline first, then the lit faces, then the details, so the order of the fills decides what
// covers what. Sizes come from the canvas, mostly its width alone, which is why most of these
// sprites are registered square. The arrows, the exit sign and the play icon share one round
// button and hand it just the distance function of their glyph. AddIconSprites ties the names to
// canvas sizes and painters.
constexpr float kPi = 3.14159265f;

}  // namespace

// A struck gold coin: rim, milled edge, a raised crown and a shine.
void PaintCoin(PaintCanvas& c, FontAtlas&) {
    // The radius stays 3 texels short of the edge to leave room for the lowered shadow: on a 96
    // canvas m is 48 and r is 45, so the shadow ends at 48 + 1.5 + 45 = 94.5.
    const float s = static_cast<float>(c.width()), m = s / 2, r = m - 3;
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m + 1.5f, r); }, rgba(0, 0, 0, 0.45f));
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, r); }, palette::Outline);
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, r - 3); },
           [=](float x, float y) {
               // Milled edge: fine ridges around the rim.
               float a = std::atan2(y - m, x - m);
               // The factor must be a whole number: the angle jumps from pi to -pi on the left
               // side, and cos(48a) has the same value at both ends, so no seam shows. The ridge
               // swings between 0.8 and 1.0.
               float ridge = 0.9f + 0.1f * std::cos(a * 48);
               return shade(mix(palette::GoldLight, palette::GoldDark, (y - 3) / (s - 6)), ridge);
           });
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, r * 0.74f); },
           [=](float, float y) { return mix(palette::GoldDark, palette::Gold, (y - m * 0.3f) / (s * 0.7f)); });
    // This disc runs light to dark while the slightly larger one under it runs dark to light. The
    // thin ring left between them, 33.3 to 30.6 texels out on a 96 canvas, therefore reads as a
    // step in the metal.
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, r * 0.68f); },
           [=](float, float y) { return mix(palette::Gold, palette::GoldLight, 1 - (y - m * 0.3f) / (s * 0.7f)); });
    // The crown.
    float u = r / 40.0f;
    std::vector<engine::Vec2> crown = {
        {m - 17 * u, m + 10 * u}, {m - 19 * u, m - 10 * u}, {m - 9 * u, m - 1 * u}, {m, m - 15 * u},
        {m + 9 * u, m - 1 * u},   {m + 19 * u, m - 10 * u}, {m + 17 * u, m + 10 * u}};
    // Adding to the sample point moves the shape the other way, so this darker copy lies 1 texel
    // left and 1.5 up and shows as a thin edge beside the crown painted next.
    c.fill([&](float x, float y) { return sdPolygon(x + 1, y + 1.5f, crown); }, rgba(0.45f, 0.30f, 0.06f, 0.8f));
    c.fill([&](float x, float y) { return sdPolygon(x, y, crown); }, shade(palette::GoldDark, 0.95f));
    c.fill([=](float x, float y) { return sdRoundRect(x, y, m, m + 14 * u, 17 * u, 3 * u, 1.5f * u); },
           shade(palette::GoldDark, 0.85f));
    // Shine.
    c.fill([=](float x, float y) {
        // Distance to an ellipse: the scaled length is 1 on the edge, and multiplying by the short
        // radius turns the rest back into rough texels. With r = 45 the shine is 13.5 by 7.2
        // texels in half-axes.
        float dx = (x - (m - r * 0.38f)) / (r * 0.30f), dy = (y - (m - r * 0.45f)) / (r * 0.16f);
        return (std::sqrt(dx * dx + dy * dy) - 1) * r * 0.16f;
    }, rgba(1, 1, 0.9f, 0.55f));
}

namespace {

// An iron padlock with a gold keyhole plate.
void paintLock(PaintCanvas& c, FontAtlas&) {
    // Lengths are written for a 128 texel canvas and scaled by u. There the body centre is at y =
    // 82 and the body covers 46 to 118.
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 128.0f;
    const float bodyY = m + 18 * u;
    auto shackle = [=](float x, float y) {
        float ring = std::fabs(sdCircle(x, y, m, bodyY - 30 * u, 26 * u)) - 7 * u;
        float legs = std::fmin(sdSegment(x, y, m - 26 * u, bodyY - 30 * u, m - 26 * u, bodyY, 7 * u),
                               sdSegment(x, y, m + 26 * u, bodyY - 30 * u, m + 26 * u, bodyY, 7 * u));
        // Below the ring's centre the huge distance drops the ring, leaving an upper half circle
        // that the two legs continue downwards. Ring and legs share the half-thickness 7u, so they
        // meet without a step.
        float top = y > bodyY - 30 * u ? 1e9f : ring;
        return std::fmin(top, legs);
    };
    // Subtracting from a distance grows the shape, which leaves an outline 2.5u wide once the
    // shackle itself is painted over it. The body comes later and hides the ends of the legs.
    c.fill([=](float x, float y) { return shackle(x, y) - 2.5f * u; }, palette::Outline);
    c.fill(shackle, [=](float x, float) { return mix(rgba(0.80f, 0.81f, 0.85f), palette::Iron, std::fabs(x - m) / (34 * u)); });
    auto body = [=](float x, float y) { return sdRoundRect(x, y, m, bodyY, 44 * u, 36 * u, 10 * u); };
    c.fill([=](float x, float y) { return body(x, y - 3 * u) - 2 * u; }, rgba(0, 0, 0, 0.45f));
    c.fill([=](float x, float y) { return body(x, y) - 3 * u; }, palette::Outline);
    c.fill(body, [=](float, float y) { return mix(palette::GoldLight, palette::GoldDark, (y - bodyY + 36 * u) / (72 * u)); });
    c.fill([=](float x, float y) { return std::fabs(sdRoundRect(x, y, m, bodyY, 37 * u, 29 * u, 6 * u)) - 1.2f * u; },
           shade(palette::GoldDark, 0.8f));
    // Keyhole.
    c.fill([=](float x, float y) {
        // The circle reaches down to bodyY + 3u and the slot starts at bodyY - 2u, so the two
        // overlap and join into one hole.
        float hole = sdCircle(x, y, m, bodyY - 6 * u, 9 * u);
        std::vector<engine::Vec2> slot = {{m - 5 * u, bodyY - 2 * u}, {m + 5 * u, bodyY - 2 * u},
                                          {m + 8 * u, bodyY + 18 * u}, {m - 8 * u, bodyY + 18 * u}};
        return std::fmin(hole, sdPolygon(x, y, slot));
    }, rgba(0.10f, 0.06f, 0.03f));
}

void paintStar(PaintCanvas& c, FontAtlas&, bool filled) {
    const float s = static_cast<float>(c.width()), m = s / 2;
    // The centre is lowered by 4% of the size, since a star standing on two points reaches less
    // far down than up. On a 96 canvas it lies at 51.84 instead of 48.
    auto outer = StarPoints(m, m + s * 0.04f, m - 3, (m - 3) * 0.45f);
    c.fill([&](float x, float y) { return sdPolygon(x, y - 2, outer) - 2; }, rgba(0, 0, 0, 0.4f));
    c.fill([&](float x, float y) { return sdPolygon(x, y, outer); }, palette::Outline);
    auto inner = StarPoints(m, m + s * 0.04f, m - 9, (m - 9) * 0.45f);
    if (filled) {
        c.fill([&](float x, float y) { return sdPolygon(x, y, inner); }, [=](float x, float y) {
            // Facets: each arm is lit on one side.
            float a = std::atan2(y - m, x - m) + kPi / 2;
            // The angle is measured from straight up and cut into ten sectors of 36 degrees.
            // Adding 20 keeps the fmod argument positive (17.5 to 27.5) and, being even, does not
            // swap light and dark. Just right of the top gives 20.x, remainder below 1, so bright;
            // just left gives 19.x, so dark.
            float facet = std::fmod(a / (2 * kPi / 10) + 20, 2.0f) < 1 ? 1.08f : 0.86f;
            return shade(mix(palette::GoldLight, palette::Gold, (y / s)), facet);
        });
    } else {
        c.fill([&](float x, float y) { return sdPolygon(x, y, inner); }, rgba(0.22f, 0.20f, 0.22f));
    }
}

// A round gold-rimmed stone button with a glyph drawn by `glyph` (distance).
template <class Glyph>
void paintRoundButton(PaintCanvas& c, Glyph glyph) {
    // The glyph is called in canvas coordinates and must be negative inside. The rim insets are
    // fixed texels and do not scale: a 128 canvas gets a gold ring from radius 59 down to 53.
    const float s = static_cast<float>(c.width()), m = s / 2;
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m + 2, m - 2); }, rgba(0, 0, 0, 0.5f));
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 3); }, palette::Outline);
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 5); },
           [=](float, float y) { return mix(palette::GoldLight, palette::GoldDark, y / s); });
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 11); },
           [=](float, float y) { return mix(rgba(0.25f, 0.23f, 0.26f), rgba(0.10f, 0.09f, 0.11f), y / s); });
    // The dark copy is raised by 2 texels and grown by 1, so it shows mainly above the glyph and
    // makes it look cut into the stone.
    c.fill([=](float x, float y) { return glyph(x, y + 2) - 1; }, rgba(0, 0, 0, 0.6f));
    c.fill(glyph, palette::Parchment);
}

void paintBackArrow(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 128.0f;
    paintRoundButton(c, [=](float x, float y) {
        std::vector<engine::Vec2> head = {{m - 30 * u, m}, {m - 4 * u, m - 25 * u}, {m - 4 * u, m + 25 * u}};
        // The shaft starts at m - 10u, inside the head whose base is at m - 4u, so no gap opens
        // between them.
        return std::fmin(sdPolygon(x, y, head), sdSegment(x, y, m - 10 * u, m, m + 28 * u, m, 8 * u));
    });
}

// On the main menu the back button leads out of the game: a power sign.
void paintExitSign(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 128.0f;
    paintRoundButton(c, [=](float x, float y) {
        float ring = std::fabs(sdCircle(x, y, m, m + 3 * u, 27 * u)) - 6 * u;
        // Negating the box makes it positive inside, so the max below cuts it out of the ring. The
        // stem is then added by min, 6u to each side in a gap of 15u.
        float gap = -sdRoundRect(x, y, m, m - 22 * u, 15 * u, 18 * u, 2 * u);
        return std::fmin(std::fmax(ring, gap), sdSegment(x, y, m, m - 32 * u, m, m + 2 * u, 6 * u));
    });
}

void paintArrow(PaintCanvas& c, bool right) {
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 128.0f;
    const float k = right ? 1.0f : -1.0f;
    paintRoundButton(c, [=](float x, float y) {
        std::vector<engine::Vec2> chevron = {{m - 14 * k * u, m - 30 * u}, {m + 26 * k * u, m}, {m - 14 * k * u, m + 30 * u}};
        // Mirroring the points reverses the direction in which they run round the shape. Swapping
        // the ends restores it, so both arrows hand sdPolygon the same turning order.
        if (!right) std::swap(chevron[0], chevron[2]);
        return sdPolygon(x, y, chevron) - 2 * u;
    });
}

// The watch-a-video offer: a jade plate with a play sign on its left; the
// offer's text sits in the middle.
void paintVideoButton(PaintCanvas& c, FontAtlas&) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, cy = h / 2;
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy + 2, cx - 1, cy - 2, 20) - 1.5f; }, rgba(0, 0, 0, 0.45f));
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy - 1, cx - 2, cy - 3, 20); }, palette::Outline);
    // Each step inwards by 3 texels also takes 3 off the corner radius (20, 17, 14), which keeps
    // the rounded corners concentric.
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy - 1, cx - 5, cy - 6, 17); },
           [=](float, float y) { return mix(rgba(0.70f, 0.93f, 0.62f), rgba(0.30f, 0.62f, 0.34f), y / h); });
    c.fill([=](float x, float y) {
        return std::fmax(std::fabs(sdRoundRect(x, y, cx, cy - 1, cx - 8, cy - 9, 14)) - 0.8f, y - h * 0.45f);
    }, rgba(1, 1, 1, 0.5f));
    // The play sign is sized and placed by the height, so a wider plate would keep it at the left
    // end. At 240 by 84 its centre is at x = 46.2 and its radius is 22.7.
    const float px = h * 0.55f, pr = h * 0.27f;
    c.fill([=](float x, float y) { return sdCircle(x, y, px, cy - 1, pr); }, rgba(0.10f, 0.22f, 0.12f));
    std::vector<engine::Vec2> tri = {{px - pr * 0.35f, cy - 1 - pr * 0.5f}, {px + pr * 0.55f, cy - 1}, {px - pr * 0.35f, cy - 1 + pr * 0.5f}};
    c.fill([&](float x, float y) { return sdPolygon(x, y, tri); }, palette::Parchment);
}

void paintPlayIcon(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 128.0f;
    paintRoundButton(c, [=](float x, float y) {
        // The tip reaches 28u right but the back edge just 18u left, because most of a triangle's
        // area lies near its back; this keeps it looking centred.
        std::vector<engine::Vec2> tri = {{m - 18 * u, m - 26 * u}, {m + 28 * u, m}, {m - 18 * u, m + 26 * u}};
        return sdPolygon(x, y, tri) - 2 * u;
    });
}

}  // namespace

// The painters take a canvas and an atlas, so those needing a further choice are wrapped in
// lambdas that fix it. The two zeros are the border and its reference size.
void AddIconSprites(SpriteBook& book) {
    book.add("coin", {96, 96, 0, 0, PaintCoin});
    book.add("lock", {128, 128, 0, 0, paintLock});
    book.add("star", {96, 96, 0, 0, [](PaintCanvas& c, FontAtlas& f) { paintStar(c, f, true); }});
    book.add("star_empty", {96, 96, 0, 0, [](PaintCanvas& c, FontAtlas& f) { paintStar(c, f, false); }});
    book.add("back_other", {128, 128, 0, 0, paintBackArrow});
    book.add("back_main", {128, 128, 0, 0, paintExitSign});
    book.add("play_ad", {128, 128, 0, 0, paintPlayIcon});
    book.add("arrow_left", {128, 128, 0, 0, [](PaintCanvas& c, FontAtlas&) { paintArrow(c, false); }});
    book.add("arrow_right", {128, 128, 0, 0, [](PaintCanvas& c, FontAtlas&) { paintArrow(c, true); }});
    book.add("button_video", {240, 84, 0, 0, paintVideoButton});
}

}  // namespace app::desktop
