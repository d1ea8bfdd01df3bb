/*
 * Turns one UI item at a time into quads and triangles in a UiBatch. paint() picks the route: an
 * image goes through sprite() or radial(), then gets its hover sheen and any slider parts, while a
 * text is laid out and emitted glyph by glyph. Positions are worked out in the item's own
 * rectangle, y upward, and pass through its transform only as corners are handed to the batch.
 * Later pieces lie over earlier ones, so the order of the calls is the stacking order.
 */
#include "app/desktop/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/TextLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app::desktop {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {
// Scales alpha alone, since the batch takes straight colours, not premultiplied ones.
Color faded(Color c, float opacity) {
    c.a *= opacity;
    return c;
}

// A button's face by its state: darker held down, grey and dim when it cannot
// be pressed (lighter under the mouse is a sheen drawn over it, since most faces
// are already drawn at full white).
Color tinted(Color c, engine::Button::Look look) {
    using Look = engine::Button::Look;
    auto each = [&](auto f) { return Color{f(c.r), f(c.g), f(c.b), c.a}; };
    switch (look) {
        case Look::Pressed: return each([](float v) { return v * 0.74f; });
        case Look::Disabled: {
            // Three quarters of the way to the colour's own grey, then dimmed: pure red has grey
            // 0.3 and becomes 0.285, 0.135, 0.135. Alpha is kept.
            float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            return each([&](float v) { return (v * 0.25f + grey * 0.75f) * 0.6f; });
        }
        default: return c;
    }
}
}  // namespace

// Cuts the rectangle into one cell, or three by three with a border, and emits a quad for each
// visible cell. Rows run from the top down, so ys falls while vs goes from v0 to v1.
void UiPainter::sprite(const Sprite& s, const Rect& r, const Affine2& xf, Color colour, float fill, UiBatch& batch) {
    if (fill <= 0 || r.w <= 0 || r.h <= 0 || s.region.page < 0) return;
    const PageRegion& g = s.region;
    // Column and row edges: a nine-slice frame keeps its border, shrunk only
    // when the element is smaller than two borders.
    float xs[4], ys[4], us[4], vs[4];
    int cols = 1, rows = 1;
    xs[0] = r.x, ys[0] = r.y + r.h, us[0] = g.u0, vs[0] = g.v0;
    if (s.borderRef > 0) {
        // With a border of 16 on an element 20 wide, b is 10: the middle column has no width and
        // is skipped below. The texture border stays whole, so the corners are squeezed rather
        // than cropped.
        float b = std::min({s.borderRef, r.w / 2, r.h / 2});
        float bu = s.border * (g.u1 - g.u0), bv = s.borderV * (g.v1 - g.v0);
        xs[1] = r.x + b, xs[2] = r.x + r.w - b, xs[3] = r.x + r.w;
        ys[1] = r.y + r.h - b, ys[2] = r.y + b, ys[3] = r.y;
        us[1] = g.u0 + bu, us[2] = g.u1 - bu, us[3] = g.u1;
        vs[1] = g.v0 + bv, vs[2] = g.v1 - bv, vs[3] = g.v1;
        cols = rows = 3;
    } else {
        xs[1] = r.x + r.w, ys[1] = r.y, us[1] = g.u1, vs[1] = g.v1;
    }
    // A horizontal fill shows the part left of this line.
    float clipX = r.x + r.w * std::min(1.0f, fill);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            float x0 = xs[col], x1 = xs[col + 1], y1 = ys[row], y0 = ys[row + 1];
            float u0 = us[col], u1 = us[col + 1];
            if (x1 - x0 <= 0.001f || y1 - y0 <= 0.001f || x0 >= clipX) continue;
            if (x1 > clipX) {
                // The texture is cut in the same proportion as the cell, so a partial fill crops
                // the picture instead of squashing it. At width 100, border 20 and fill 0.5, the
                // middle cell from 20 to 80 ends at 50 and takes half its texture span; the right
                // column is dropped.
                u1 = u0 + (u1 - u0) * (clipX - x0) / (x1 - x0);
                x1 = clipX;
            }
            Vec2 c[4] = {xf.apply({x0, y0}), xf.apply({x1, y0}), xf.apply({x1, y1}), xf.apply({x0, y1})};
            batch.quad(c, u0, vs[row], u1, vs[row + 1], g.page, QuadMode::Picture, colour);
        }
}

void UiPainter::radial(const Sprite& s, const Rect& r, const Affine2& xf, Color colour, float fill, UiBatch& batch) {
    fill = std::min(fill, 1.0f);
    if (fill <= 0 || r.w <= 0 || r.h <= 0 || s.region.page < 0) return;
    const PageRegion& g = s.region;
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    // Slices from the centre out past the corners, each mapped onto the picture.
    const int steps = std::max(2, static_cast<int>(std::ceil(64 * fill)));
    // Half the diagonal of a square is about 0.71 of its side, so 0.75 passes the corners and the
    // clamp in rim() brings each point back onto the rectangle's edge.
    const float reach = 0.75f * std::max(r.w, r.h);
    auto uvOf = [&](Vec2 p) {
        return Vec2{g.u0 + (g.u1 - g.u0) * (p.x - r.x) / r.w, g.v1 + (g.v0 - g.v1) * (p.y - r.y) / r.h};
    };
    auto rim = [&](float turn) {
        const float a = turn * 6.2831853f;
        // Sine drives x and cosine y, so turn 0 points up and turn 0.25 points right.
        Vec2 p{centre.x + reach * std::sin(a), centre.y + reach * std::cos(a)};
        // Kept inside the picture's square, so its texels are never left.
        p.x = std::clamp(p.x, r.x, r.x + r.w);
        p.y = std::clamp(p.y, r.y, r.y + r.h);
        return p;
    };
    for (int i = 0; i < steps; ++i) {
        const Vec2 a = rim(fill * static_cast<float>(i) / steps), b = rim(fill * static_cast<float>(i + 1) / steps);
        // The later rim point comes before the earlier one, which makes the triangle
        // counter-clockwise like the quads.
        const Vec2 corners[3] = {xf.apply(centre), xf.apply(b), xf.apply(a)};
        const Vec2 uv[3] = {uvOf(centre), uvOf(b), uvOf(a)};
        batch.triangle(corners, uv, g.page, QuadMode::Picture, colour);
    }
}

void UiPainter::text(const std::string& str, Face face, float fontSize, engine::Text::Align align, const Rect& r,
                     const Affine2& xf, Color colour, UiBatch& batch) {
    if (colour.a <= 0) return;
    TextBlock block = LayOutText(fonts_, face, str, r, fontSize, align);
    if (block.glyphs.empty()) return;
    float luminance = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
    // Only light type gets a shadow: white has luminance 1, while a mid grey of 0.4 stays without.
    bool shadowed = luminance > 0.45f;
    float drop = std::max(1.0f, block.em * 0.06f);
    auto emit = [&](float dx, float dy, QuadMode mode, Color c) {
        for (const PlacedGlyph& pg : block.glyphs) {
            const Glyph& g = *pg.glyph;
            // Glyph boxes are in units of the type size, so they scale by the em the layout
            // settled on, which may be smaller than fontSize.
            float x0 = pg.x + g.x0 * block.em + dx, x1 = pg.x + g.x1 * block.em + dx;
            float y0 = pg.y + g.y0 * block.em + dy, y1 = pg.y + g.y1 * block.em + dy;
            Vec2 q[4] = {xf.apply({x0, y0}), xf.apply({x1, y0}), xf.apply({x1, y1}), xf.apply({x0, y1})};
            batch.quad(q, g.region.u0, g.region.v0, g.region.u1, g.region.v1, g.region.page, mode, c);
        }
    };
    if (shadowed) emit(drop * 0.6f, -drop, QuadMode::Shadow, {0, 0, 0, colour.a * 0.75f});
    emit(0, 0, QuadMode::Glyph, colour);
}

void UiPainter::slider(const UiItem& item, UiBatch& batch) {
    // paint() calls this for every image, so one without a Slider simply adds nothing.
    auto* s = item.image->gameObject().getComponent<engine::Slider>();
    if (!s) return;
    const Rect& r = item.rect;
    float inset = std::min(3.0f, r.h * 0.15f);
    Rect inner{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
    float t = s->normalized();
    Color gold = faded({0.95f, 0.74f, 0.25f, 1}, item.opacity);
    if (!s->interactable) gold = faded({0.55f, 0.52f, 0.50f, 1}, item.opacity);
    sprite(sprites_.get("slider_fill"), inner, item.xf, gold, t, batch);
    // Half as tall again as the track: at height 20 the knob is 30 and stands out 5 above and
    // below. Its centre follows the end of the fill, and it is drawn even at zero, where sprite()
    // skips the fill.
    float knob = r.h * 1.5f;
    Rect k{inner.x + inner.w * t - knob / 2, r.y + r.h / 2 - knob / 2, knob, knob};
    sprite(sprites_.get("slider_knob"), k, item.xf, faded({1, 1, 1, 1}, item.opacity), 1, batch);
}

void UiPainter::paint(const UiItem& item, UiBatch& batch) {
    if (item.image) {
        const engine::Image& img = *item.image;
        const Sprite& s = img.sprite.empty() ? sprites_.plain(img.cornerRadius) : sprites_.get(img.sprite);
        // Only a horizontal fill trims the sprite; a radial one passes fillAmount to radial()
        // itself, which draws no nine-slice border.
        float fill = img.fill == engine::Image::Fill::Horizontal ? img.fillAmount : 1.0f;
        if (img.fill == engine::Image::Fill::Radial)
            radial(s, item.rect, item.xf, faded(tinted(img.color, item.look), item.opacity), img.fillAmount, batch);
        else sprite(s, item.rect, item.xf, faded(tinted(img.color, item.look), item.opacity), fill, batch);
        if (item.look == engine::Button::Look::Hovered) {
            const Rect& r = item.rect;
            float inset = std::min(4.0f, std::min(r.w, r.h) * 0.1f);
            Rect sheen{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
            // A round face gets a round sheen: no square box behind a disc.
            float radius = s.round ? std::min(sheen.w, sheen.h) / 2 : std::min(12.0f, sheen.h * 0.25f);
            sprite(sprites_.plain(radius), sheen, item.xf, {1, 1, 1, 0.16f * img.color.a * item.opacity}, 1, batch);
        }
        // Comes after the sheen, so the gold and the knob are not lightened by it.
        slider(item, batch);
    } else if (item.text) {
        const engine::Text& t = *item.text;
        text(t.text, t.bold ? Face::Display : Face::Regular, t.fontSize, t.align, item.rect, item.xf,
             faded(t.color, item.opacity), batch);
    }
}

}  // namespace app::desktop
