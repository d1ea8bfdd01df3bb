// The fortune wheel and its pointer.
//
// The wheel's object turns about z to -(sector angle) and the pointer stands
// above the wheel. A point painted at angle t counter-clockwise from the top
// comes under the pointer when the wheel is at -t, so the award of sector angle
// a is painted centred at a degrees counter-clockwise from the top, upright
// there. The awards follow the wheel's award table (FreeSpinMenuPanel.cpp).
#include <cmath>
#include <string>

#include "app/desktop/FontAtlas.h"
#include "app/desktop/SpriteBook.h"

namespace app::desktop {

namespace {

constexpr float kPi = 3.14159265f;

enum class Award { Spins, Coins, Nothing, AdSpins };

struct Sector {
    float degrees;  // counter-clockwise from the top
    Award award;
    const char* big;
    const char* small;
};

const Sector kSectors[8] = {
    {0, Award::Spins, "+1", "SPIN"},        {45, Award::Coins, "1000", ""},
    {90, Award::Nothing, "NO", "LUCK"},     {135, Award::AdSpins, "+1", "SPIN"},
    {180, Award::Spins, "+2", "SPINS"},     {225, Award::Coins, "2000", ""},
    {270, Award::Nothing, "NO", "LUCK"},    {315, Award::AdSpins, "+2", "SPINS"},
};

Rgba sectorColour(Award a) {
    switch (a) {
        case Award::Spins: return rgba(0.16f, 0.27f, 0.58f);
        case Award::Coins: return rgba(0.62f, 0.12f, 0.11f);
        case Award::Nothing: return rgba(0.20f, 0.19f, 0.21f);
        case Award::AdSpins: return rgba(0.13f, 0.42f, 0.26f);
    }
    return palette::Stone;
}

// The label of one sector, painted upright, then turned onto the wheel.
PaintCanvas sectorLabel(const Sector& s, FontAtlas& fonts, float scale) {
    const int w = static_cast<int>(150 * scale), h = static_cast<int>(150 * scale);
    PaintCanvas label(w, h);
    const float cx = w / 2.0f;
    const Rgba text = palette::Parchment, shadow = rgba(0, 0, 0, 0.7f);
    float bigEm = (std::string(s.big).size() > 2 ? 34 : 46) * scale;
    auto line = [&](const char* t, float baseline, float em, Face f) {
        fonts.paintLine(label, f, t, cx + 1.5f * scale, baseline + 2 * scale, em, shadow);
        fonts.paintLine(label, f, t, cx, baseline, em, text);
    };
    line(s.big, 52 * scale, bigEm, Face::Bold);
    if (s.award == Award::Coins) {
        PaintCanvas coin(static_cast<int>(44 * scale), static_cast<int>(44 * scale));
        PaintCoin(coin, fonts);
        label.stamp(coin, cx, 84 * scale, 0);
    } else {
        line(s.small, 82 * scale, 20 * scale, Face::Bold);
    }
    if (s.award == Award::AdSpins) {
        // A play sign: these spins come with a watched video.
        const float py = 110 * scale, r = 13 * scale;
        label.fill([&](float x, float y) { return sdCircle(x, y, cx, py, r); }, palette::Gold);
        std::vector<engine::Vec2> tri = {{cx - r * 0.35f, py - r * 0.5f}, {cx + r * 0.55f, py}, {cx - r * 0.35f, py + r * 0.5f}};
        label.fill([&](float x, float y) { return sdPolygon(x, y, tri); }, rgba(0.10f, 0.22f, 0.12f));
    }
    return label;
}

void paintWheel(PaintCanvas& c, FontAtlas& fonts) {
    const float s = static_cast<float>(c.width()), m = s / 2, u = s / 512.0f;
    const float rimOuter = m - 6 * u, rimInner = rimOuter - 22 * u, hub = 40 * u;
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m + 4 * u, rimOuter); }, rgba(0, 0, 0, 0.5f));
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, rimOuter); }, palette::Outline);
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, rimOuter - 3 * u); },
           [=](float x, float y) { return mix(palette::GoldLight, palette::GoldDark, (y + x * 0.3f) / (s * 1.3f)); });
    // Sectors: angle measured counter-clockwise from the top (y grows down).
    auto angleOf = [=](float x, float y) {
        float a = std::atan2(-(x - m), -(y - m)) * 180.0f / kPi;
        return a < 0 ? a + 360 : a;
    };
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, rimInner); }, [=](float x, float y) {
        float a = angleOf(x, y);
        int k = static_cast<int>(std::floor((a + 22.5f) / 45.0f)) % 8;
        float r = std::hypot(x - m, y - m) / rimInner;
        return shade(sectorColour(kSectors[k].award), 0.75f + 0.45f * r);
    });
    // Gold dividers between the sectors, with a peg on the rim at each.
    for (int k = 0; k < 8; ++k) {
        float a = (22.5f + 45.0f * k) * kPi / 180.0f;
        float dx = -std::sin(a), dy = -std::cos(a);
        c.fill([=](float x, float y) { return sdSegment(x, y, m + dx * hub, m + dy * hub, m + dx * rimInner, m + dy * rimInner, 2.2f * u); },
               palette::Gold);
        float px = m + dx * (rimInner + 11 * u), py = m + dy * (rimInner + 11 * u);
        c.fill([=](float x, float y) { return sdCircle(x, y, px, py + 1.5f * u, 6 * u); }, rgba(0, 0, 0, 0.5f));
        c.fill([=](float x, float y) { return sdCircle(x, y, px, py, 5.5f * u); }, rgba(0.96f, 0.93f, 0.85f));
    }
    c.fill([=](float x, float y) { return std::fabs(sdCircle(x, y, m, m, rimInner)) - 1.5f * u; }, palette::Outline);
    // Labels, upright at their sector's top position.
    for (const Sector& sec : kSectors) {
        PaintCanvas label = sectorLabel(sec, fonts, u * 1.15f);
        float a = sec.degrees * kPi / 180.0f;
        float r = rimInner * 0.62f;
        c.stamp(label, m - std::sin(a) * r, m - std::cos(a) * r, sec.degrees);
    }
    // Hub.
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, hub); }, palette::Outline);
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, hub - 4 * u); },
           [=](float, float y) { return mix(palette::GoldLight, palette::GoldDark, (y - m + hub) / (2 * hub)); });
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, hub * 0.45f); }, palette::Blood);
    c.fill([=](float x, float y) { return sdCircle(x, y, m - hub * 0.15f, m - hub * 0.15f, hub * 0.15f); },
           rgba(1, 1, 1, 0.5f));
}

// A gold pointer standing above the wheel, its tip down.
void paintPointer(PaintCanvas& c, FontAtlas&) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height()), m = w / 2;
    const float r = w * 0.34f, cy = r + 6;
    std::vector<engine::Vec2> body = {{m - r * 0.92f, cy + r * 0.38f}, {m, h - 4}, {m + r * 0.92f, cy + r * 0.38f}};
    auto shape = [&](float x, float y) { return std::fmin(sdCircle(x, y, m, cy, r), sdPolygon(x, y, body)); };
    c.fill([&](float x, float y) { return shape(x, y - 3) - 2; }, rgba(0, 0, 0, 0.5f));
    c.fill([&](float x, float y) { return shape(x, y) - 2; }, palette::Outline);
    c.fill(shape, [=](float x, float) { return mix(palette::GoldLight, palette::GoldDark, std::fabs(x - m) / (r * 1.1f)); });
    c.fill([=](float x, float y) { return sdCircle(x, y, m, cy, r * 0.45f); }, palette::Outline);
    c.fill([=](float x, float y) { return sdCircle(x, y, m, cy, r * 0.38f); }, palette::Blood);
    c.fill([=](float x, float y) { return sdCircle(x, y, m - r * 0.12f, cy - r * 0.12f, r * 0.12f); }, rgba(1, 1, 1, 0.6f));
}

}  // namespace

void AddWheelSprites(SpriteBook& book) {
    book.add("wheel", {512, 512, 0, 0, paintWheel});
    book.add("wheel_pointer", {96, 128, 0, 0, paintPointer});
}

}  // namespace app::desktop
