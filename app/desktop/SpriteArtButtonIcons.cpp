// The fight buttons' icons, drawn over their round plates (control_round):
// what each button does, read at a glance without words: the sword's cut, the
// heavy blow, the shield, the dodge, the thrown star, the jump, the run and
// the lock-on sight. Then the cooldown ring drawn round a button that is not
// ready yet, and the small badges that say why a button is greyed.
#include <cmath>
#include <vector>

#include "app/desktop/SpriteBook.h"

namespace app::desktop {

namespace {

using Glyph = std::function<float(float, float)>;

// A parchment glyph with a dark drop shadow, on a clear canvas.
void paintGlyph(PaintCanvas& c, const Glyph& glyph) {
    c.fill([&](float x, float y) { return glyph(x, y - 3) - 2; }, rgba(0, 0, 0, 0.6f));
    c.fill(glyph, palette::Parchment);
}

float Min(float a, float b) { return std::fmin(a, b); }

Glyph SwordGlyph(float s) {
    // Point at the top right, pommel at the bottom left, and the cut's arc beside it.
    return [s](float x, float y) {
        const float blade = sdSegment(x, y, s * 0.34f, s * 0.66f, s * 0.76f, s * 0.24f, s * 0.045f);
        const float guard = sdSegment(x, y, s * 0.25f, s * 0.57f, s * 0.43f, s * 0.75f, s * 0.035f);
        const float grip = sdSegment(x, y, s * 0.34f, s * 0.66f, s * 0.22f, s * 0.78f, s * 0.03f);
        const float arc = std::fmax(std::fabs(sdCircle(x, y, s * 0.34f, s * 0.66f, s * 0.5f)) - s * 0.025f,
                                    -std::fmin(x - s * 0.55f, s * 0.55f - y));
        return Min(Min(blade, guard), Min(grip, arc));
    };
}

Glyph HeavyGlyph(float s) {
    // A broad blade driven straight down, and the blow's burst under its point.
    return [s](float x, float y) {
        std::vector<engine::Vec2> blade = {{s * 0.42f, s * 0.30f}, {s * 0.58f, s * 0.30f}, {s * 0.58f, s * 0.62f},
                                           {s * 0.50f, s * 0.72f}, {s * 0.42f, s * 0.62f}};
        float d = sdPolygon(x, y, blade);
        d = Min(d, sdSegment(x, y, s * 0.30f, s * 0.28f, s * 0.70f, s * 0.28f, s * 0.04f));
        d = Min(d, sdSegment(x, y, s * 0.50f, s * 0.12f, s * 0.50f, s * 0.26f, s * 0.04f));
        for (float k : {-1.0f, 0.0f, 1.0f})
            d = Min(d, sdSegment(x, y, s * (0.50f + 0.12f * k), s * 0.80f, s * (0.50f + 0.24f * k), s * 0.90f, s * 0.025f));
        return d;
    };
}

Glyph ShieldGlyph(float s) {
    return [s](float x, float y) {
        std::vector<engine::Vec2> heater = {{s * 0.26f, s * 0.22f}, {s * 0.74f, s * 0.22f}, {s * 0.74f, s * 0.48f},
                                            {s * 0.50f, s * 0.84f}, {s * 0.26f, s * 0.48f}};
        const float outline = std::fabs(sdPolygon(x, y, heater)) - s * 0.035f;
        const float bar = sdSegment(x, y, s * 0.50f, s * 0.30f, s * 0.50f, s * 0.70f, s * 0.03f);
        return Min(outline, bar);
    };
}

Glyph DodgeGlyph(float s) {
    // A swerve to the side: an arc ending in an arrowhead, and two lines of speed behind it.
    return [s](float x, float y) {
        const float arc = std::fmax(std::fabs(sdCircle(x, y, s * 0.50f, s * 0.72f, s * 0.30f)) - s * 0.04f, y - s * 0.64f);
        std::vector<engine::Vec2> head = {{s * 0.86f, s * 0.64f}, {s * 0.68f, s * 0.58f}, {s * 0.82f, s * 0.44f}};
        float d = Min(arc, sdPolygon(x, y, head));
        d = Min(d, sdSegment(x, y, s * 0.12f, s * 0.78f, s * 0.30f, s * 0.78f, s * 0.025f));
        d = Min(d, sdSegment(x, y, s * 0.16f, s * 0.88f, s * 0.34f, s * 0.88f, s * 0.025f));
        return d;
    };
}

Glyph StarGlyph(float s) {
    return [s](float x, float y) {
        const float m = s / 2;
        float d = 1e9f;
        for (int i = 0; i < 4; ++i) {
            const float a = static_cast<float>(i) * 1.5707964f + 0.35f, ca = std::cos(a), sa = std::sin(a);
            const float b = a + 0.78539816f;
            std::vector<engine::Vec2> point = {{m + ca * s * 0.40f, m + sa * s * 0.40f},
                                               {m + std::cos(b) * s * 0.13f, m + std::sin(b) * s * 0.13f},
                                               {m - std::cos(b) * s * 0.13f, m - std::sin(b) * s * 0.13f}};
            d = Min(d, sdPolygon(x, y, point));
        }
        return std::fmax(Min(d, sdCircle(x, y, m, m, s * 0.15f)), -sdCircle(x, y, m, m, s * 0.05f));
    };
}

Glyph JumpGlyph(float s) {
    return [s](float x, float y) {
        float d = 1e9f;
        for (float top : {0.22f, 0.46f})
            d = Min(d, Min(sdSegment(x, y, s * 0.26f, s * (top + 0.22f), s * 0.50f, s * top, s * 0.055f),
                           sdSegment(x, y, s * 0.74f, s * (top + 0.22f), s * 0.50f, s * top, s * 0.055f)));
        return Min(d, sdRoundRect(x, y, s * 0.50f, s * 0.84f, s * 0.22f, s * 0.03f, s * 0.02f));
    };
}

Glyph SprintGlyph(float s) {
    return [s](float x, float y) {
        float d = 1e9f;
        for (float left : {0.22f, 0.46f})
            d = Min(d, Min(sdSegment(x, y, left * s, s * 0.28f, (left + 0.22f) * s, s * 0.50f, s * 0.055f),
                           sdSegment(x, y, left * s, s * 0.72f, (left + 0.22f) * s, s * 0.50f, s * 0.055f)));
        return d;
    };
}

Glyph LockGlyph(float s) {
    return [s](float x, float y) {
        const float m = s / 2;
        float d = std::fabs(sdCircle(x, y, m, m, s * 0.26f)) - s * 0.035f;
        d = Min(d, sdCircle(x, y, m, m, s * 0.06f));
        d = Min(d, sdSegment(x, y, m, s * 0.12f, m, s * 0.30f, s * 0.035f));
        d = Min(d, sdSegment(x, y, m, s * 0.70f, m, s * 0.88f, s * 0.035f));
        d = Min(d, sdSegment(x, y, s * 0.12f, m, s * 0.30f, m, s * 0.035f));
        d = Min(d, sdSegment(x, y, s * 0.70f, m, s * 0.88f, m, s * 0.035f));
        return d;
    };
}

SpriteDef IconDef(Glyph (*make)(float)) {
    return {128, 128, 0, 0, [make](PaintCanvas& c, FontAtlas&) { paintGlyph(c, make(static_cast<float>(c.width()))); }};
}

// A ring a little inside the button's rim, white (the image's colour tints it).
void paintRing(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2;
    c.fill([=](float x, float y) { return std::fabs(sdCircle(x, y, m, m, m - 9)) - 6; }, rgba(1, 1, 1));
}

// A badge: a dark red disc with a white sign on it.
template <class Sign>
void paintBadge(PaintCanvas& c, Sign sign) {
    const float s = static_cast<float>(c.width()), m = s / 2;
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 2); }, rgba(0.05f, 0.02f, 0.02f, 0.9f));
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 5); }, rgba(0.72f, 0.12f, 0.10f));
    c.fill(sign, rgba(1, 0.97f, 0.9f));
}

void paintSheatheHint(PaintCanvas& c, FontAtlas&) {
    // The sword in hand, struck through: sheathe it first.
    const float s = static_cast<float>(c.width());
    paintBadge(c, [s](float x, float y) {
        const float sword = Min(sdSegment(x, y, s * 0.34f, s * 0.66f, s * 0.70f, s * 0.30f, s * 0.05f),
                                sdSegment(x, y, s * 0.26f, s * 0.58f, s * 0.42f, s * 0.74f, s * 0.04f));
        return std::fmax(sword, -sdSegment(x, y, s * 0.24f, s * 0.24f, s * 0.76f, s * 0.76f, s * 0.09f));
    });
    c.fill([s](float x, float y) { return sdSegment(x, y, s * 0.26f, s * 0.26f, s * 0.74f, s * 0.74f, s * 0.045f); },
           rgba(1, 0.97f, 0.9f));
}

void paintStaminaHint(PaintCanvas& c, FontAtlas&) {
    // A spent bolt: out of stamina.
    const float s = static_cast<float>(c.width());
    std::vector<engine::Vec2> bolt = {{s * 0.56f, s * 0.16f}, {s * 0.30f, s * 0.56f}, {s * 0.48f, s * 0.56f},
                                      {s * 0.42f, s * 0.86f}, {s * 0.70f, s * 0.44f}, {s * 0.52f, s * 0.44f}};
    paintBadge(c, [bolt](float x, float y) { return sdPolygon(x, y, bolt); });
}

void paintSwordHint(PaintCanvas& c, FontAtlas&) {
    // A sheathed sword: draw it first.
    const float s = static_cast<float>(c.width());
    paintBadge(c, [s](float x, float y) {
        return Min(sdSegment(x, y, s * 0.34f, s * 0.66f, s * 0.70f, s * 0.30f, s * 0.07f),
                   sdSegment(x, y, s * 0.26f, s * 0.58f, s * 0.42f, s * 0.74f, s * 0.04f));
    });
}

}  // namespace

void AddButtonIconSprites(SpriteBook& book) {
    book.add("icon_sword", IconDef(SwordGlyph));
    book.add("icon_heavy", IconDef(HeavyGlyph));
    book.add("icon_block", IconDef(ShieldGlyph));
    book.add("icon_dodge", IconDef(DodgeGlyph));
    book.add("icon_throw", IconDef(StarGlyph));
    book.add("icon_jump", IconDef(JumpGlyph));
    book.add("icon_sprint", IconDef(SprintGlyph));
    book.add("icon_lock", IconDef(LockGlyph));
    SpriteDef ring{160, 160, 0, 0, paintRing};
    ring.round = true;
    book.add("cooldown_ring", ring);
    book.add("hint_sheathe", {64, 64, 0, 0, paintSheatheHint, true});
    book.add("hint_stamina", {64, 64, 0, 0, paintStaminaHint, true});
    book.add("hint_draw", {64, 64, 0, 0, paintSwordHint, true});
}

}  // namespace app::desktop
