// Pictures of the fight drawn over the world: the lock-on marker over the
// target, the fighter's arrow on the minimap, and the equipment display's
// weapon button with the sword sheathed or in hand. Each is read at a glance
// against any background, so each has a dark outline.
#include <cmath>
#include <vector>

#include "app/desktop/SpriteBook.h"

namespace app::desktop {

namespace {

// A red-gold arrowhead pointing down at the target's head from above it, with
// a second, fainter chevron over it: a sight, not a button, and it leaves the
// head itself in view.
void paintLockOn(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2;
    std::vector<engine::Vec2> head = {{s * 0.22f, s * 0.42f}, {s * 0.78f, s * 0.42f}, {m, s * 0.86f}};
    auto shape = [=](float x, float y) {
        const float arrow = sdPolygon(x, y, head);
        const float chevron = std::fmin(sdSegment(x, y, s * 0.26f, s * 0.14f, m, s * 0.32f, s * 0.05f),
                                        sdSegment(x, y, s * 0.74f, s * 0.14f, m, s * 0.32f, s * 0.05f));
        return std::fmin(arrow, chevron);
    };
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

// The weapon button: a sword across a round plate, bare and bright when in
// hand, in its brown scabbard with only the hilt showing when sheathed.
void paintWeaponButton(PaintCanvas& c, bool drawn) {
    const float s = static_cast<float>(c.width()), m = s / 2;
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m + 2, m - 2); }, rgba(0, 0, 0, 0.35f));
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 3); },
           [=](float, float y) { return mix(palette::GoldLight, palette::GoldDark, y / s); });
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 9); }, [=](float, float y) {
        return mix(rgba(0.27f, 0.25f, 0.28f, 0.9f), rgba(0.09f, 0.08f, 0.10f, 0.9f), y / s);
    });
    // Point at the top right, pommel at the bottom left.
    const float tipX = s * 0.74f, tipY = s * 0.26f, guardX = s * 0.40f, guardY = s * 0.60f;
    const float pommelX = s * 0.28f, pommelY = s * 0.72f;
    auto blade = [=](float x, float y) { return sdSegment(x, y, guardX, guardY, tipX, tipY, s * 0.045f); };
    c.fill([=](float x, float y) { return blade(x, y) - 3; }, rgba(0.05f, 0.03f, 0.02f, 0.9f));
    if (drawn) c.fill(blade, [=](float x, float) { return mix(rgba(0.95f, 0.96f, 1.0f), palette::Iron, x / s); });
    else c.fill([=](float x, float y) { return blade(x, y) - 1.5f; }, rgba(0.42f, 0.24f, 0.12f));
    auto guard = [=](float x, float y) {
        return sdSegment(x, y, guardX - s * 0.10f, guardY - s * 0.10f, guardX + s * 0.10f, guardY + s * 0.10f, s * 0.035f);
    };
    auto grip = [=](float x, float y) { return sdSegment(x, y, guardX, guardY, pommelX, pommelY, s * 0.03f); };
    c.fill([=](float x, float y) { return std::fmin(guard(x, y), grip(x, y)) - 3; }, rgba(0.05f, 0.03f, 0.02f, 0.9f));
    c.fill(grip, rgba(0.36f, 0.22f, 0.12f));
    c.fill(guard, palette::Gold);
    c.fill([=](float x, float y) { return sdCircle(x, y, pommelX, pommelY, s * 0.05f); }, palette::Gold);
}

}  // namespace

void AddFightSprites(SpriteBook& book) {
    book.add("weapon_sheathed",
             {128, 128, 0, 0, [](PaintCanvas& c, FontAtlas&) { paintWeaponButton(c, false); }, true});
    book.add("weapon_drawn", {128, 128, 0, 0, [](PaintCanvas& c, FontAtlas&) { paintWeaponButton(c, true); }, true});
    book.add("lockon_marker", {96, 96, 0, 0, paintLockOn});
    book.add("map_arrow", {48, 48, 0, 0, paintMapArrow});
}

}  // namespace app::desktop
