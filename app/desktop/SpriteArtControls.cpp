// The gameplay HUD's pictures: the round fight buttons, the move stick, the
// pause and camera buttons, and the kill and time icons of the top strips.
#include <cmath>
#include <vector>

#include "app/desktop/SpriteBook.h"

namespace app::desktop {

namespace {

// A translucent stone disc with a gold rim: the controls sit over the scene,
// so they let it show through.
void paintPlate(PaintCanvas& c, float alpha) {
    // All sizes come from the width alone, so the canvas must be square. The rims below are fixed
    // texel widths and do not grow with the picture.
    const float s = static_cast<float>(c.width()), m = s / 2;
    // The shadow sits 2 texels lower with a radius 2 smaller, so it just reaches the bottom edge:
    // on a 160 canvas, 82 + 78 = 160.
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m + 2, m - 2); }, rgba(0, 0, 0, 0.35f * alpha));
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 3); }, rgba(0.16f, 0.10f, 0.04f, alpha));
    // Each smaller disc covers the middle of the last. Radii m-3, m-5 and m-10 leave a dark edge 2
    // texels wide and a gold ring 5 wide.
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 5); },
           [=](float, float y) { return mix(palette::GoldLight, palette::GoldDark, y / s); });
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 10); }, [=](float, float y) {
        Rgba top = rgba(0.27f, 0.25f, 0.28f, alpha), bottom = rgba(0.09f, 0.08f, 0.10f, alpha);
        return mix(top, bottom, y / s);
    });
    // A soft shine across the upper half.
    c.fill([=](float x, float y) { return std::fmax(sdCircle(x, y, m, m, m - 14), y - m * 0.8f); },
           rgba(1, 1, 1, 0.08f));
}

void paintControlRound(PaintCanvas& c, FontAtlas&) { paintPlate(c, 0.82f); }

void paintStickBase(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2;
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 3); }, rgba(0.05f, 0.05f, 0.06f, 0.35f));
    // Taking the absolute distance less 3 turns the disc's outline into a ring 6 texels wide, from
    // radius 119 to 125 on the 256 canvas.
    c.fill([=](float x, float y) { return std::fabs(sdCircle(x, y, m, m, m - 6)) - 3; }, rgba(0.95f, 0.74f, 0.25f, 0.75f));
    // Four small arrows: the directions the stick moves in.
    for (int i = 0; i < 4; ++i) {
        float a = static_cast<float>(i) * 3.14159265f / 2, ca = std::cos(a), sa = std::sin(a);
        // Turns a point given along and across the arrow's direction into canvas coordinates. With
        // i = 1 the angle is a quarter turn, so at(110, 0) lands at (128, 238), below the centre,
        // because y grows downwards.
        auto at = [&](float along, float across) {
            return engine::Vec2{m + ca * along - sa * across, m + sa * along + ca * across};
        };
        std::vector<engine::Vec2> tri = {at(m - 18, 0), at(m - 36, -14), at(m - 36, 14)};
        c.fill([&](float x, float y) { return sdPolygon(x, y, tri); }, rgba(0.96f, 0.91f, 0.78f, 0.7f));
    }
}

void paintStickKnob(PaintCanvas& c, FontAtlas&) { paintPlate(c, 0.95f); }

// Glyph is a distance function, negative inside the icon. It is filled twice, so it must give the
// same answer for the same point.
template <class Glyph>
void paintIconButton(PaintCanvas& c, Glyph glyph) {
    paintPlate(c, 0.9f);
    // Sampling at y + 2 moves the dark copy up by 2 texels, and the -1 widens it by one, so the
    // icon looks cut into the plate.
    c.fill([=](float x, float y) { return glyph(x, y + 2) - 1; }, rgba(0, 0, 0, 0.55f));
    c.fill(glyph, palette::Parchment);
}

void paintPause(PaintCanvas& c, FontAtlas&) {
    // u scales a layout drawn on a 128 grid. At that size the bars span x 42 to 58 and 70 to 86.
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 128.0f;
    paintIconButton(c, [=](float x, float y) {
        return std::fmin(sdRoundRect(x, y, m - 14 * u, m, 8 * u, 26 * u, 3 * u),
                         sdRoundRect(x, y, m + 14 * u, m, 8 * u, 26 * u, 3 * u));
    });
}

void paintCamera(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 128.0f;
    paintIconButton(c, [=](float x, float y) {
        float body = sdRoundRect(x, y, m, m + 4 * u, 30 * u, 20 * u, 5 * u);
        float top = sdRoundRect(x, y, m - 8 * u, m - 18 * u, 12 * u, 6 * u, 2 * u);
        // The negated circle is positive inside the lens, so the fmax below cuts a hole there and
        // the plate shows through. The fmin first joins the body and the hump, which overlap by 4
        // units.
        float lens = -(sdCircle(x, y, m, m + 4 * u, 11 * u));
        return std::fmax(std::fmin(body, top), lens);
    });
}

void paintSkull(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 96.0f;
    auto skull = [=](float x, float y) {
        float head = sdCircle(x, y, m, m - 6 * u, 30 * u);
        float jaw = sdRoundRect(x, y, m, m + 22 * u, 17 * u, 12 * u, 4 * u);
        float eyes = std::fmin(sdCircle(x, y, m - 12 * u, m - 4 * u, 8 * u), sdCircle(x, y, m + 12 * u, m - 4 * u, 8 * u));
        float nose = sdCircle(x, y, m, m + 10 * u, 3.5f * u);
        return std::fmax(std::fmin(head, jaw), -std::fmin(eyes, nose));
    };
    // Here y - 2 moves the copy down, unlike the button icons. Growing it by 2 also shrinks its
    // eye holes from radius 8 to 6 at full size.
    c.fill([=](float x, float y) { return skull(x, y - 2) - 2; }, rgba(0, 0, 0, 0.5f));
    c.fill(skull, palette::Parchment);
}

void paintHourglass(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 96.0f;
    // The corners must stay in order round the outline. The two waist points are 6 units apart.
    std::vector<engine::Vec2> glass = {{m - 22 * u, m - 32 * u}, {m + 22 * u, m - 32 * u}, {m + 3 * u, m},
                                       {m + 22 * u, m + 32 * u}, {m - 22 * u, m + 32 * u}, {m - 3 * u, m}};
    c.fill([&](float x, float y) { return sdPolygon(x, y, glass) - 3 * u; }, palette::Outline);
    c.fill([&](float x, float y) { return sdPolygon(x, y, glass); }, rgba(0.85f, 0.9f, 0.95f, 0.8f));
    std::vector<engine::Vec2> sand = {{m - 13 * u, m + 28 * u}, {m + 13 * u, m + 28 * u}, {m, m + 12 * u}};
    c.fill([&](float x, float y) { return sdPolygon(x, y, sand); }, palette::Gold);
    // The end plates go on last, to hide the flat ends of the glass and its outline.
    c.fill([=](float x, float y) { return std::fmin(sdRoundRect(x, y, m, m - 34 * u, 28 * u, 4 * u, 2 * u),
                                                    sdRoundRect(x, y, m, m + 34 * u, 28 * u, 4 * u, 2 * u)); },
           palette::GoldDark);
}

}  // namespace

void AddControlSprites(SpriteBook& book) {
    book.add("control_round", {160, 160, 0, 0, paintControlRound, true});
    book.add("stick_base", {256, 256, 0, 0, paintStickBase, true});
    book.add("stick_knob", {128, 128, 0, 0, paintStickKnob, true});
    book.add("icon_pause", {128, 128, 0, 0, paintPause, true});
    book.add("icon_camera", {128, 128, 0, 0, paintCamera, true});
    book.add("icon_skull", {96, 96, 0, 0, paintSkull});
    book.add("icon_hourglass", {96, 96, 0, 0, paintHourglass});
}

}  // namespace app::desktop
