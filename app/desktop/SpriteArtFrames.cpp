// Backdrop, buttons, bars and sliders: the frames every panel is built from.
#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <vector>

#include "app/desktop/SpriteBook.h"
#include "engine/core/Threads.h"

namespace app::desktop {

namespace {

// Castle wall: courses of dressed stone with dark mortar, each block its own
// tone, a chiselled edge, fine grain, and the corners falling into shadow.
// Texel rows [y0, y1) of the wall; each row depends only on its own course,
// so bands of rows paint the same texels whichever thread paints them.
void paintStoneRows(PaintCanvas& c, int y0, int y1) {
    const int w = c.width(), h = c.height();
    const float rowH = h / 9.0f;
    std::vector<float> edges;  // block edges along the current course
    for (int y = y0; y < y1; ++y) {
        int row = static_cast<int>(y / rowH);
        auto r = static_cast<uint32_t>(row);
        float inRow = y - row * rowH;
        float shift = Hash01(r, 7) * 90.0f + (row % 2) * 60.0f;
        if (edges.empty() || static_cast<int>((y - 1) / rowH) != row) {
            edges.assign(1, 0.0f);
            for (uint32_t b = 0; edges.back() < w + shift; ++b)
                edges.push_back(edges.back() + 110.0f + 70.0f * Hash01(r, b, 3));
        }
        size_t block = 0;
        for (int x = 0; x < w; ++x) {
            float fx = x + shift;
            while (fx >= edges[block + 1]) ++block;
            auto b = static_cast<uint32_t>(block);
            float start = edges[block], bw = edges[block + 1] - start;
            float dx = std::fmin(fx - start, start + bw - fx);
            float dy = std::fmin(inRow, rowH - inRow);
            float d = std::fmin(dx, dy);  // texels to the nearest joint
            float tone = 0.80f + 0.38f * Hash01(r, b, 11);
            float grain = 0.82f + 0.30f * Fbm(x * 0.045f, y * 0.045f, 5, 3) + 0.10f * (Hash01(x, y, 9) - 0.5f);
            Rgba stone = shade(palette::Stone, tone * grain);
            // A warm cast on some blocks, cold on others.
            float warm = Hash01(r, b, 17) - 0.5f;
            stone.r *= 1 + 0.10f * warm;
            stone.b *= 1 - 0.10f * warm;
            // Chiselled edge: light on the upper and left faces, dark on the lower and right.
            float bevel = std::clamp(1 - (d - 3) / 7, 0.0f, 1.0f);
            bool upperLeft = (inRow < rowH / 2 && dy <= dx) || (fx - start < bw / 2 && dx < dy);
            stone = shade(stone, 1 + (upperLeft ? 0.22f : -0.35f) * bevel);
            float mortar = std::clamp(3.5f - d, 0.0f, 1.0f);
            Rgba col = mix(stone, shade(palette::Mortar, 0.8f + 0.4f * Hash01(x, y, 21)), mortar);
            // Torchlight from above the middle, shadow in the corners.
            float nx = (x + 0.5f) / w - 0.5f, ny = (y + 0.5f) / h - 0.45f;
            float vignette = 1.0f - 0.9f * (nx * nx * 1.2f + ny * ny * 1.6f);
            float glow = std::exp(-(nx * nx * 3 + (ny + 0.3f) * (ny + 0.3f) * 4)) * 0.25f;
            col = shade(col, std::fmax(0.25f, vignette));
            col.r += glow * 0.16f;
            col.g += glow * 0.09f;
            col.b += glow * 0.02f;
            c.blend(x, y, col, 1);
        }
    }
}

// The backdrop is the biggest picture and is painted before the first frame
// can show: its bands are painted side by side.
void paintStoneWall(PaintCanvas& c, FontAtlas&) {
    const int h = c.height();
    const int bands = static_cast<int>(std::clamp(engine::UsableThreads(), 1u, 8u));
    std::vector<std::future<void>> painting;
    for (int b = 1; b < bands; ++b)
        painting.push_back(std::async(std::launch::async, paintStoneRows, std::ref(c), h * b / bands, h * (b + 1) / bands));
    paintStoneRows(c, 0, h / bands);
    for (auto& band : painting) band.get();
}

// A rounded plate with a dark rim, a metal face lit from above, a bright line
// under the top edge and a thin inner groove.
void paintPlate(PaintCanvas& c, Rgba top, Rgba middle, Rgba bottom, Rgba rim, float radius) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, cy = h / 2;
    // A soft shadow under the plate.
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy + 2, cx - 1, cy - 2, radius) - 1.5f; },
           rgba(0, 0, 0, 0.45f));
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy - 1, cx - 2, cy - 3, radius); }, rim);
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy - 1, cx - 5, cy - 6, radius - 3); },
           [=](float, float y) {
               float t = (y - 5) / (h - 12);
               return t < 0.5f ? mix(top, middle, t * 2) : mix(middle, bottom, (t - 0.5f) * 2);
           });
    // Highlight under the top edge.
    c.fill([=](float x, float y) {
        float band = sdRoundRect(x, y, cx, cy - 1, cx - 8, cy - 9, radius - 6);
        return std::fmax(std::fabs(band) - 0.8f, y - h * 0.45f);
    }, rgba(1, 1, 1, 0.55f));
    // Inner groove.
    c.fill([=](float x, float y) {
        return std::fabs(sdRoundRect(x, y, cx, cy - 1, cx - 10, cy - 11, radius - 8)) - 0.7f;
    }, shade(bottom, 0.7f));
}

void paintButton(PaintCanvas& c, FontAtlas&) {
    paintPlate(c, palette::GoldLight, palette::Gold, palette::GoldDark, palette::Outline, 20);
}

// The special-offer plate: warmer gold inside a crimson band, so it stands out
// and its dark label still reads.
void paintOfferButton(PaintCanvas& c, FontAtlas&) {
    paintPlate(c, rgba(1.0f, 0.84f, 0.45f), rgba(0.98f, 0.66f, 0.26f), rgba(0.80f, 0.42f, 0.12f), palette::Blood, 20);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill([=](float x, float y) { return std::fabs(sdRoundRect(x, y, w / 2, h / 2 - 1, w / 2 - 3.5f, h / 2 - 4.5f, 18.5f)) - 1.2f; },
           rgba(0.45f, 0.05f, 0.05f));
}

// On/off switch faces: a lit gold pill and a dark one.
void paintToggleOn(PaintCanvas& c, FontAtlas&) {
    const float h = static_cast<float>(c.height());
    paintPlate(c, rgba(1.0f, 0.92f, 0.58f), palette::Gold, palette::GoldDark, palette::Outline, h / 2 - 3);
}

void paintToggleOff(PaintCanvas& c, FontAtlas&) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, cy = h / 2, r = cy - 2;
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 2, cy - 2, r); }, palette::GoldDark);
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 4, cy - 4, r - 2); },
           [=](float, float y) { return mix(rgba(0.06f, 0.055f, 0.065f), rgba(0.20f, 0.19f, 0.21f), y / h); });
}

// Dims an option that is not the chosen one.
void paintDim(PaintCanvas& c, FontAtlas&) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill([=](float x, float y) { return sdRoundRect(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 4, 16); }, rgba(0.05f, 0.04f, 0.05f, 0.55f));
}

// The plinth a shop's model stands on, seen from a little above.
void paintStage(PaintCanvas& c, FontAtlas&) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, rx = cx - 4, ry = h * 0.30f, top = h * 0.36f, bottom = h * 0.62f;
    auto ellipse = [=](float x, float y, float cy) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return (std::sqrt(dx * dx + dy * dy) - 1) * ry;
    };
    c.fill([=](float x, float y) { return ellipse(x, y - 3, bottom); }, rgba(0, 0, 0, 0.5f));
    // The side: the band between the two ellipses.
    c.fill([=](float x, float y) { return std::fmin(ellipse(x, y, bottom), std::fmax(std::fabs(x - cx) - rx, std::fmax(top - y, y - bottom))); },
           [=](float x, float) { return shade(palette::Stone, 0.75f + 0.35f * (1 - std::fabs(x - cx) / rx)); });
    c.fill([=](float x, float y) { return ellipse(x, y, top); }, palette::GoldDark);
    c.fill([=](float x, float y) { return ellipse(x, y, top) + 3; },
           [=](float x, float y) {
               float n = Fbm(x * 0.05f, y * 0.2f, 41, 3);
               return shade(rgba(0.32f, 0.30f, 0.33f), 0.8f + 0.35f * n);
           });
    c.fill([=](float x, float y) { return std::fabs(ellipse(x, y, top) + 9) - 0.8f; }, rgba(0.95f, 0.74f, 0.25f, 0.5f));
}

void paintStonePanel(PaintCanvas& c, FontAtlas&) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, cy = h / 2;
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 1, cy - 1, 22); }, rgba(0, 0, 0, 0.5f));
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 3, cy - 3, 20); }, palette::GoldDark);
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 5, cy - 5, 18); }, palette::Gold);
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 8, cy - 8, 15); },
           [=](float, float y) { return mix(rgba(0.20f, 0.18f, 0.20f, 0.96f), rgba(0.10f, 0.09f, 0.11f, 0.96f), y / h); });
    c.fill([=](float x, float y) { return std::fabs(sdRoundRect(x, y, cx, cy, cx - 13, cy - 13, 11)) - 0.6f; },
           rgba(0.95f, 0.74f, 0.25f, 0.35f));
}

void paintParchment(PaintCanvas& c, FontAtlas&) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, cy = h / 2;
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy + 2, cx - 1, cy - 2, 16); }, rgba(0, 0, 0, 0.45f));
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 3, cy - 3, 14); }, palette::GoldDark);
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 6, cy - 6, 11); },
           [=](float x, float y) {
               float n = Fbm(x * 0.08f, y * 0.08f, 31, 3);
               float edge = std::clamp(-sdRoundRect(x, y, cx, cy, cx - 6, cy - 6, 11) / 14.0f, 0.0f, 1.0f);
               return shade(palette::Parchment, (0.86f + 0.14f * n) * (0.82f + 0.18f * edge));
           });
}

// A recessed groove for bars and sliders.
void paintTrack(PaintCanvas& c, FontAtlas&) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, cy = h / 2, r = cy - 1;
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 1, cy - 1, r); }, palette::GoldDark);
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 3, cy - 3, r - 2); },
           [=](float, float y) { return mix(rgba(0.02f, 0.02f, 0.03f), rgba(0.14f, 0.13f, 0.15f), y / h); });
}

// A white, lit bar: the image colour tints it.
void paintBarFill(PaintCanvas& c, FontAtlas&) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, cy = h / 2, r = cy - 1;
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 1, cy - 1, r); },
           [=](float, float y) {
               float t = y / h;
               float k = t < 0.35f ? 1.0f - 0.15f * (0.35f - t) : 1.0f - 0.35f * (t - 0.35f);
               return rgba(k, k, k);
           });
    c.fill([=](float x, float y) { return std::fmax(sdRoundRect(x, y, cx, cy, cx - 4, cy - 4, r - 3), y - h * 0.4f); },
           rgba(1, 1, 1, 0.45f));
}

void paintKnob(PaintCanvas& c, FontAtlas&) {
    const float s = static_cast<float>(c.width()), m = s / 2;
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m + 2, m - 2); }, rgba(0, 0, 0, 0.5f));
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 3); }, palette::Outline);
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m - 6); },
           [=](float, float y) { return mix(palette::GoldLight, palette::GoldDark, y / s); });
    c.fill([=](float x, float y) { return sdCircle(x, y, m, m, m * 0.35f); }, shade(palette::GoldDark, 0.9f));
    c.fill([=](float x, float y) { return sdCircle(x, y, m - m * 0.3f, m - m * 0.3f, m * 0.16f); },
           rgba(1, 1, 1, 0.55f));
}

// A dark translucent strip with gold lines above and below (toasts, title bars).
void paintBanner(PaintCanvas& c, FontAtlas&) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, cy = h / 2;
    c.fill([=](float x, float y) { return sdRoundRect(x, y, cx, cy, cx - 1, cy - 1, 12); }, rgba(0.05f, 0.04f, 0.05f, 0.82f));
    c.fill([=](float x, float y) { return std::fabs(sdRoundRect(x, y, cx, cy, cx - 4, cy - 4, 9)) - 1.0f; }, palette::Gold);
}

SpriteDef nine(int w, int h, float border, float borderRef, void (*paint)(PaintCanvas&, FontAtlas&)) {
    return {w, h, border, borderRef, paint};
}

}  // namespace

void AddFrameSprites(SpriteBook& book) {
    book.add("bg_stone", {1280, 720, 0, 0, paintStoneWall});
    book.add("button", nine(96, 80, 30, 20, paintButton));
    book.add("button_large", nine(96, 80, 30, 22, paintButton));
    book.add("button_small", nine(96, 80, 30, 16, paintButton));
    book.add("button_offer", nine(96, 80, 30, 20, paintOfferButton));
    book.add("toggle_on", nine(120, 60, 29, 28, paintToggleOn));
    book.add("toggle_off", nine(120, 60, 29, 28, paintToggleOff));
    book.add("track_dim", nine(64, 48, 20, 14, paintDim));
    book.add("shop_stage", {380, 60, 0, 0, paintStage});
    book.add("card_parchment", nine(96, 96, 30, 20, paintParchment));
    book.add("panel", nine(96, 96, 32, 22, paintStonePanel));
    book.add("parchment", nine(96, 96, 30, 20, paintParchment));
    book.add("banner", nine(64, 48, 18, 12, paintBanner));
    book.add("bar_track", nine(48, 28, 13, 10, paintTrack));
    book.add("bar_fill", nine(48, 24, 11, 8, paintBarFill));
    book.add("slider_track", nine(48, 28, 13, 10, paintTrack));
    book.add("slider_fill", nine(48, 24, 11, 8, paintBarFill));
    book.add("slider_knob", {64, 64, 0, 0, paintKnob});
}

}  // namespace app::desktop
