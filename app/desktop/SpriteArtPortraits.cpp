// The fighters' portraits: head and shoulders on a framed medallion, one look
// per fighter slot (helmet, colours, beard), as content/models/FigureLooks.cpp
// dresses their figures. The same eleven are the dungeon's opponents, so they
// also show on its ladder; "portrait_empty" stands for a foe not yet chosen.
#include <cmath>

#include "app/desktop/SpriteBook.h"

namespace app::desktop {

namespace {

// The switch in paintPortrait has no default: a new value without a case there leaves the head
// uncovered.
enum class Helm { GreatHelm, Crested, Templar, Bare, Kabuto, Hood, MailCoif, Ninja, Horned, DarkHorned, Bald };

// The rows of kLooks fill these fields by position. Five of them in a row are colours, so a
// swapped pair still compiles and only shows in the picture.
struct Look {
    Helm helm;
    Rgba back;    // medallion
    // Bare and Bald do not use this colour.
    Rgba metal;   // helmet or hood
    Rgba armour;  // shoulders
    Rgba skin;
    // Also the accent colour of some helmets: the Templar cross, the Kabuto crescent, the
    // DarkHorned eye slit, the eyes under the Hood and the Bald brows. Ninja does not use it.
    Rgba hair;    // hair, beard or plume
    bool beard;
};

// The index is the fighter number, so reordering rows changes who gets which face. The length must
// match the count given to addNumbered.
const Look kLooks[11] = {
    {Helm::GreatHelm, rgba(0.30f, 0.10f, 0.10f), rgba(0.72f, 0.74f, 0.78f), rgba(0.45f, 0.47f, 0.52f), rgba(0.85f, 0.66f, 0.52f), rgba(0.75f, 0.12f, 0.10f), false},
    {Helm::Crested, rgba(0.12f, 0.16f, 0.28f), rgba(0.78f, 0.56f, 0.26f), rgba(0.55f, 0.18f, 0.14f), rgba(0.80f, 0.60f, 0.45f), rgba(0.70f, 0.10f, 0.10f), false},
    {Helm::Templar, rgba(0.25f, 0.22f, 0.14f), rgba(0.86f, 0.86f, 0.84f), rgba(0.82f, 0.80f, 0.74f), rgba(0.85f, 0.66f, 0.52f), rgba(0.70f, 0.10f, 0.10f), false},
    {Helm::Bare, rgba(0.16f, 0.24f, 0.14f), rgba(0.40f, 0.25f, 0.12f), rgba(0.45f, 0.30f, 0.18f), rgba(0.80f, 0.58f, 0.42f), rgba(0.35f, 0.20f, 0.10f), true},
    {Helm::Kabuto, rgba(0.10f, 0.10f, 0.12f), rgba(0.55f, 0.10f, 0.10f), rgba(0.40f, 0.08f, 0.08f), rgba(0.86f, 0.70f, 0.55f), rgba(0.95f, 0.74f, 0.25f), false},
    {Helm::Hood, rgba(0.10f, 0.18f, 0.14f), rgba(0.16f, 0.32f, 0.18f), rgba(0.30f, 0.22f, 0.14f), rgba(0.70f, 0.52f, 0.40f), rgba(0.95f, 0.85f, 0.30f), false},
    {Helm::MailCoif, rgba(0.22f, 0.12f, 0.24f), rgba(0.58f, 0.60f, 0.64f), rgba(0.35f, 0.15f, 0.40f), rgba(0.82f, 0.62f, 0.48f), rgba(0.30f, 0.20f, 0.12f), true},
    {Helm::Ninja, rgba(0.28f, 0.08f, 0.10f), rgba(0.12f, 0.12f, 0.14f), rgba(0.16f, 0.16f, 0.18f), rgba(0.86f, 0.68f, 0.52f), rgba(0.12f, 0.12f, 0.14f), false},
    {Helm::Horned, rgba(0.10f, 0.20f, 0.26f), rgba(0.55f, 0.56f, 0.60f), rgba(0.42f, 0.30f, 0.20f), rgba(0.88f, 0.68f, 0.55f), rgba(0.85f, 0.42f, 0.12f), true},
    {Helm::DarkHorned, rgba(0.20f, 0.05f, 0.05f), rgba(0.16f, 0.15f, 0.18f), rgba(0.12f, 0.11f, 0.13f), rgba(0.80f, 0.60f, 0.45f), rgba(0.95f, 0.20f, 0.10f), false},
    {Helm::Bald, rgba(0.26f, 0.18f, 0.08f), rgba(0.90f, 0.88f, 0.85f), rgba(0.85f, 0.50f, 0.12f), rgba(0.62f, 0.44f, 0.32f), rgba(0.92f, 0.92f, 0.90f), true},
};

// An approximate distance: the sign is right and the outline is exact, but distances along the
// longer axis come out short. With radii 30 and 8, a point 15 outside along x gives (45 / 30 - 1)
// * 8 = 4. Both radii must be above zero.
float sdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1) * std::fmin(rx, ry);
}

// The gold-rimmed medallion with its backdrop lit round the head.
void paintMedallion(PaintCanvas& c, Rgba back) {
    // The layout is drawn on a 160 grid and u scales it to the canvas, which must be square.
    const float s = static_cast<float>(c.width()), u = s / 160.0f, m = s / 2;
    // The height of the head centre in paintPortrait; change both together or the light slips off
    // the head.
    const float hy = 74 * u;
    auto frame = [=](float x, float y) { return sdRoundRect(x, y, m, m, m - 2, m - 2, 22 * u); };
    c.fill(frame, palette::Outline);
    // Adding to the distance shrinks the shape, so a dark edge 2 units wide stays visible round
    // the gold.
    c.fill([=](float x, float y) { return frame(x, y) + 2 * u; },
           [=](float, float y) { return mix(palette::GoldLight, palette::GoldDark, y / s); });
    c.fill([=](float x, float y) { return sdRoundRect(x, y, m, m, m - 9 * u, m - 9 * u, 16 * u); },
           [=](float x, float y) {
               // The backdrop is brightest behind the head, at factor 1.5. On a 160 canvas it
               // falls to 1.0 at 56 texels away and would reach 0.5 at 112, which lies beyond the
               // corners.
               float r = std::hypot(x - m, y - hy) / (s * 0.7f);
               return shade(back, 1.5f - r);
           });
}

// A foe not yet chosen: the medallion in shadow with a gold question mark.
void paintUnknownFoe(PaintCanvas& c) {
    const float s = static_cast<float>(c.width()), u = s / 160.0f, m = s / 2;
    paintMedallion(c, rgba(0.16f, 0.15f, 0.19f));
    const float cx = m, cy = 60 * u, r = 22 * u, t = 7 * u;
    auto mark = [=](float x, float y) {
        // The hook is a ring without its lower left quarter; a stem and a dot below.
        float ring = std::fabs(std::hypot(x - cx, y - cy) - r) - t;
        // The fmin is positive only where x is left of the centre and y is below it, so the fmax
        // removes just that quarter of the ring.
        float hook = std::fmax(ring, std::fmin(cx - x, y - cy));
        // The stem starts at the lowest point of the ring, y = 82 on the 160 grid, and its round
        // end reaches 101. The dot starts at 109.5, which leaves the gap.
        float stem = sdSegment(x, y, cx, cy + r, cx, cy + r + 12 * u, t);
        float dot = sdCircle(x, y, cx, cy + r + 36 * u, t + 1.5f * u);
        return std::fmin(std::fmin(hook, stem), dot);
    };
    // Subtracting from the coordinates moves the shadow 2 units right and 3 down.
    c.fill([=](float x, float y) { return mark(x - 2 * u, y - 3 * u); }, rgba(0, 0, 0, 0.5f));
    c.fill(mark, [=](float, float y) { return mix(palette::GoldLight, palette::GoldDark, y / s); });
}

// Paints from back to front: medallion, shoulders, neck, face, beard, then headgear. Later layers
// hide earlier ones, so the order of the calls is part of the picture.
void paintPortrait(PaintCanvas& c, const Look& k) {
    const float s = static_cast<float>(c.width()), u = s / 160.0f, m = s / 2;
    const float hx = m, hy = 74 * u;  // head centre
    // The same rectangle as the inner face in paintMedallion. If they differ, the figure spills
    // onto the gold rim or leaves a gap beside it.
    auto inside = [=](float x, float y) { return sdRoundRect(x, y, m, m, m - 9 * u, m - 9 * u, 16 * u); };
    paintMedallion(c, k.back);
    // Everything else stays inside the medallion.
    auto clip = [=](float d, float x, float y) { return std::fmax(d, inside(x, y)); };
    // Clips a shape to the medallion and fills it. It is needed because some shapes run past the
    // frame: the shoulders reach down to y = 230 on a 160 grid. The colour may be a plain value or
    // a function of x and y.
    auto paint = [&](auto dist, auto colour) { c.fill([&](float x, float y) { return clip(dist(x, y), x, y); }, colour); };
    // Returns a colour function lit from the upper left: the factor is 1.225 at the top left
    // corner and 0.725 at the bottom right. The inner function outlives this call, so it must hold
    // its values by copy.
    auto lit = [=](Rgba col) { return [=](float x, float y) { return shade(col, 1.15f - 0.35f * (y / s) - 0.15f * ((x - m) / s)); }; };

    // Shoulders and neck.
    paint([=](float x, float y) { return sdEllipse(x, y, m, 178 * u, 66 * u, 52 * u); }, lit(k.armour));
    paint([=](float x, float y) { return sdEllipse(x, y, m, 150 * u, 30 * u, 8 * u); }, shade(k.armour, 0.7f));
    // The neck spans y 96 to 128 on the 160 grid. The face, painted next, hides its top, and its
    // foot overlaps the shoulders.
    paint([=](float x, float y) { return sdRoundRect(x, y, hx, 112 * u, 15 * u, 16 * u, 6 * u); }, shade(k.skin, 0.8f));
    // Face.
    auto face = [=](float x, float y) { return sdEllipse(x, y, hx, hy + 4 * u, 27 * u, 33 * u); };
    paint(face, lit(k.skin));
    // dy and r are already in texels, so callers multiply by u. The Hood case calls this again for
    // its glowing eyes.
    auto eyes = [&](Rgba col, float dy, float r) {
        paint([=](float x, float y) {
            return std::fmin(sdEllipse(x, y, hx - 11 * u, hy + dy, r * 1.3f, r), sdEllipse(x, y, hx + 11 * u, hy + dy, r * 1.3f, r));
        }, col);
    };
    // Painted for every fighter. Closed helmets cover these eyes later, while those with openings
    // let them show.
    eyes(rgba(0.10f, 0.07f, 0.05f), 2 * u, 3.2f * u);
    if (k.beard) {
        paint([=](float x, float y) {
            // The second term is positive above hy + 14, so only the part of the ellipse below the
            // cheeks remains.
            return std::fmax(sdEllipse(x, y, hx, hy + 22 * u, 30 * u, 28 * u), -(y - (hy + 14 * u)));
        }, lit(k.hair));
        paint([=](float x, float y) { return sdRoundRect(x, y, hx, hy + 22 * u, 8 * u, 2 * u, 2 * u); }, shade(k.skin, 0.55f));
    }

    const Rgba dark = rgba(0.05f, 0.04f, 0.05f);
    switch (k.helm) {
        case Helm::GreatHelm:
        case Helm::Templar:
        // These three share a closed shell, an eye slit and a breathing slot; the tests below add
        // what sets each apart. The shell is larger than the face on every side and hides it.
        case Helm::DarkHorned: {
            paint([=](float x, float y) { return sdRoundRect(x, y, hx, hy + 2 * u, 32 * u, 40 * u, 14 * u); }, lit(k.metal));
            // The slit takes the bright accent colour here, so the eyes seem to burn.
            Rgba slit = k.helm == Helm::DarkHorned ? k.hair : dark;
            paint([=](float x, float y) { return sdRoundRect(x, y, hx, hy, 24 * u, 3.5f * u, 2 * u); }, slit);
            paint([=](float x, float y) { return sdRoundRect(x, y, hx, hy + 18 * u, 2.5f * u, 10 * u, 1 * u); }, shade(k.metal, 0.45f));
            if (k.helm == Helm::GreatHelm)
                paint([=](float x, float y) { return sdEllipse(x, y, hx + 6 * u, hy - 46 * u, 10 * u, 16 * u); }, lit(k.hair));
            if (k.helm == Helm::Templar)
                paint([=](float x, float y) {
                    return std::fmin(sdRoundRect(x, y, hx, hy - 18 * u, 3 * u, 12 * u, 1), sdRoundRect(x, y, hx, hy - 20 * u, 10 * u, 3 * u, 1));
                }, k.hair);
            if (k.helm == Helm::DarkHorned)
                paint([=](float x, float y) {
                    // Each horn starts inside the shell's edge, at 30 of its 32 units, so no gap
                    // shows at the root.
                    return std::fmin(sdSegment(x, y, hx - 30 * u, hy - 22 * u, hx - 44 * u, hy - 56 * u, 5 * u),
                                     sdSegment(x, y, hx + 30 * u, hy - 22 * u, hx + 44 * u, hy - 56 * u, 5 * u));
                }, rgba(0.30f, 0.28f, 0.26f));
            break;
        }
        case Helm::Crested:
            paint([=](float x, float y) {
                float dome = sdEllipse(x, y, hx, hy - 6 * u, 33 * u, 36 * u);
                // An eye slot joined to an upright slot makes a T-shaped opening. The upright ends
                // at hy + 34, below the dome's edge at hy + 30, so the chin is open.
                float opening = std::fmin(sdRoundRect(x, y, hx, hy + 2 * u, 20 * u, 5 * u, 3 * u),
                                          sdRoundRect(x, y, hx, hy + 16 * u, 7 * u, 18 * u, 3 * u));
                return std::fmax(std::fmax(dome, -opening), y - (hy + 38 * u));
            }, lit(k.metal));
            // The cut at hy - 28 lies below the dome's top at hy - 42, so the crest overlaps the
            // helmet instead of floating above it.
            paint([=](float x, float y) { return std::fmax(sdEllipse(x, y, hx, hy - 34 * u, 40 * u, 26 * u), y - (hy - 28 * u)); }, lit(k.hair));
            break;
        case Helm::Kabuto:
            paint([=](float x, float y) { return std::fmax(sdEllipse(x, y, hx, hy - 6 * u, 36 * u, 30 * u), y - (hy - 4 * u)); }, lit(k.metal));
            // The brim covers the straight cut along the bottom of the bowl.
            paint([=](float x, float y) { return sdRoundRect(x, y, hx, hy - 4 * u, 44 * u, 5 * u, 3 * u); }, shade(k.metal, 0.8f));
            paint([=](float x, float y) {  // the gold crescent
                // A circle minus an equal one set 10 units higher leaves a crescent with its
                // points up, 10 units thick at the bottom.
                return std::fmax(sdCircle(x, y, hx, hy - 40 * u, 24 * u), -sdCircle(x, y, hx, hy - 50 * u, 24 * u));
            }, k.hair);
            paint([=](float x, float y) { return sdRoundRect(x, y, hx, hy + 24 * u, 20 * u, 10 * u, 6 * u); }, rgba(0.15f, 0.10f, 0.10f));
            break;
        case Helm::Hood:
        case Helm::Ninja:
            paint([=](float x, float y) {
                float hood = sdEllipse(x, y, hx, hy + 2 * u, 36 * u, 44 * u);
                float band = sdRoundRect(x, y, hx, hy + 1 * u, 24 * u, 8 * u, 5 * u);
                // Ninja opens only a narrow band round the eyes; Hood opens an oval that shows
                // most of the face.
                return k.helm == Helm::Ninja ? std::fmax(hood, -band) : std::fmax(hood, -sdEllipse(x, y, hx, hy + 10 * u, 23 * u, 28 * u));
            }, lit(k.metal));
            if (k.helm == Helm::Hood) {
                // This shadow falls across the eyes painted earlier, so the bright ones must come
                // after it.
                paint([=](float x, float y) { return sdEllipse(x, y, hx, hy - 4 * u, 23 * u, 12 * u); }, rgba(0, 0, 0, 0.55f));
                eyes(k.hair, 1 * u, 2.5f * u);
            }
            break;
        case Helm::MailCoif:
            paint([=](float x, float y) {
                float coif = sdEllipse(x, y, hx, hy + 4 * u, 36 * u, 44 * u);
                // The opening also trims the beard, which shows mainly inside it.
                return std::fmax(coif, -sdEllipse(x, y, hx, hy + 8 * u, 22 * u, 26 * u));
            }, [=](float x, float y) {
                // The product of sines makes a mesh that repeats about every 3.5 units, with a
                // factor from 0.8 to 1.1. Dividing by u keeps the links in proportion at other
                // sizes.
                float ring = 0.8f + 0.3f * std::fabs(std::sin(x * 0.9f / u) * std::sin(y * 0.9f / u));
                return shade(k.metal, ring * (1.1f - 0.3f * y / s));
            });
            break;
        case Helm::Horned:
            // The horns go before the dome so that it covers their roots.
            paint([=](float x, float y) {
                return std::fmin(sdSegment(x, y, hx - 30 * u, hy - 14 * u, hx - 48 * u, hy - 44 * u, 6 * u),
                                 sdSegment(x, y, hx + 30 * u, hy - 14 * u, hx + 48 * u, hy - 44 * u, 6 * u));
            }, rgba(0.92f, 0.88f, 0.76f));
            paint([=](float x, float y) { return std::fmax(sdEllipse(x, y, hx, hy - 8 * u, 31 * u, 30 * u), y - (hy - 6 * u)); }, lit(k.metal));
            paint([=](float x, float y) { return sdRoundRect(x, y, hx, hy + 2 * u, 3.5f * u, 12 * u, 2 * u); }, shade(k.metal, 0.8f));
            break;
        case Helm::Bare:
            paint([=](float x, float y) { return std::fmax(sdEllipse(x, y, hx, hy - 6 * u, 30 * u, 30 * u), y - (hy - 12 * u)); }, lit(k.hair));
            // The headband hides the straight lower edge of the hair.
            paint([=](float x, float y) { return sdRoundRect(x, y, hx, hy - 14 * u, 28 * u, 3 * u, 2 * u); }, palette::Blood);
            break;
        case Helm::Bald:
            paint([=](float x, float y) {
                return std::fmin(sdRoundRect(x, y, hx - 12 * u, hy - 6 * u, 8 * u, 1.8f * u, 1 * u),
                                 sdRoundRect(x, y, hx + 12 * u, hy - 6 * u, 8 * u, 1.8f * u, 1 * u));
            }, k.hair);
            break;
    }
    // A soft shade at the bottom of the medallion, so the frame reads as depth.
    c.fill(inside, [=](float, float y) { return rgba(0, 0, 0, std::clamp((y / s - 0.75f) * 2.0f, 0.0f, 0.5f)); });
}

}  // namespace

// fighter indexes kLooks directly and must be 0 to 10. The canvas may be another size, as long as
// it is square.
void PaintPortrait(PaintCanvas& canvas, int fighter) { paintPortrait(canvas, kLooks[fighter]); }

void AddPortraitSprites(SpriteBook& book) {
    book.addNumbered("portrait_", 11, [](int i) {
        SpriteDef d;
        d.w = d.h = 160;
        // i is captured by copy because the painter is kept in the definition and runs after this
        // function has returned.
        d.paint = [i](PaintCanvas& c, FontAtlas&) { PaintPortrait(c, i); };
        return d;
    });
    // Has its own name and painter because it has no row in kLooks.
    book.add("portrait_empty", {160, 160, 0, 0, [](PaintCanvas& c, FontAtlas&) { paintUnknownFoe(c); }});
}

}  // namespace app::desktop
