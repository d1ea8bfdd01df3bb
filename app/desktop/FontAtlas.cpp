/*
 * Loads the font faces, bakes their glyphs into the shared texture pages on demand, and also
 * rasterises text straight into a canvas. The constructor scales each face's metrics to em units;
 * a face that fails to load stays null, and the accessors then give fixed metrics or nothing.
 * glyph() keeps its results per face, while paintLine() and measureLine() use DecodeUtf8() and
 * kerning() and leave the baked glyphs and the pages alone.
 */
#include "app/desktop/FontAtlas.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/services/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace app::desktop {

// The lead byte's high bits give the number of continuation bytes, and each of those adds six
// bits. For C3 A9, extra is 1, the mask 0x1F leaves 3, and (3 << 6) | 0x29 is U+00E9.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= s.size();
        if (extra < 0 || truncated) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad continuation byte only the lead byte is skipped, so a plain letter that
        // follows a broken sequence is still decoded.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

struct FontAtlas::FaceData {
    // info points into these bytes rather than copying them, so they must stay unchanged for as
    // long as info is used.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float emScale = 0;  // font units to em
    float ascent = 0.8f, descent = 0.2f, lineGap = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

namespace {
const char* kFaceFiles[3] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif-Bold.ttf"};
}

FontAtlas::FontAtlas(TexturePages& pages, engine::Log& log) : pages_(pages), log_(log) {
    for (int i = 0; i < 3; ++i) {
        std::string path = std::string(BLADEKEEP_FONT_DIR) + "/" + kFaceFiles[i];
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            log_.warning("desktop: cannot read the font " + path + "; its text is not drawn (install fonts-dejavu-core)");
            continue;
        }
        auto face = std::make_unique<FaceData>();
        face->bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (!stbtt_InitFont(&face->info, face->bytes.data(), stbtt_GetFontOffsetForIndex(face->bytes.data(), 0))) {
            log_.warning("desktop: " + path + " is not a font; its text is not drawn");
            continue;
        }
        // Scaling one em to one pixel gives the factor from font units to ems, so the stored
        // metrics only need multiplying by a text size.
        face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
        int a = 0, d = 0, g = 0;
        stbtt_GetFontVMetrics(&face->info, &a, &d, &g);
        face->ascent = static_cast<float>(a) * face->emScale;
        // Fonts give the descent as a negative height; it is stored positive so that lineHeight()
        // can add it.
        face->descent = static_cast<float>(-d) * face->emScale;
        face->lineGap = static_cast<float>(g) * face->emScale;
        faces_[i] = std::move(face);
    }
}

// Defined here because the header only declares FaceData, and unique_ptr needs the full type to
// delete it.
FontAtlas::~FontAtlas() = default;

bool FontAtlas::loaded(Face f) const { return faces_[static_cast<int>(f)] != nullptr; }
float FontAtlas::ascent(Face f) const { return loaded(f) ? faces_[static_cast<int>(f)]->ascent : 0.8f; }
float FontAtlas::descent(Face f) const { return loaded(f) ? faces_[static_cast<int>(f)]->descent : 0.2f; }
float FontAtlas::lineHeight(Face f) const {
    if (!loaded(f)) return 1.2f;
    auto& fd = *faces_[static_cast<int>(f)];
    return fd.ascent + fd.descent + fd.lineGap;
}

float FontAtlas::kerning(Face f, char32_t a, char32_t b) const {
    if (!loaded(f)) return 0;
    auto& fd = *faces_[static_cast<int>(f)];
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&fd.info, static_cast<int>(a), static_cast<int>(b))) *
           fd.emScale;
}

// Bakes on a miss. The reference stays good while other glyphs are added, since unordered_map does
// not move its elements. A question mark is never replaced by itself, which ends the recursion
// when the face lacks that too.
const Glyph& FontAtlas::glyph(Face f, char32_t cp) {
    static const Glyph kNone;
    if (!loaded(f)) return kNone;
    auto& fd = *faces_[static_cast<int>(f)];
    if (auto it = fd.glyphs.find(cp); it != fd.glyphs.end()) return it->second;
    // Characters the face lacks show as a question mark.
    if (cp != '?' && stbtt_FindGlyphIndex(&fd.info, static_cast<int>(cp)) == 0) return fd.glyphs[cp] = glyph(f, '?');

    Glyph g;
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&fd.info, static_cast<int>(cp), &adv, &lsb);
    g.advance = static_cast<float>(adv) * fd.emScale;
    float scale = fd.emScale * kBakeEm;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline lies at 128 and the value changes by 128 / 6, about 21.3, per texel: three
    // texels inside gives about 192, and six texels outside reaches 0.
    unsigned char* sdf = stbtt_GetCodepointSDF(&fd.info, scale, static_cast<int>(cp), kSpread, 128,
                                               128.0f / static_cast<float>(kSpread), &w, &h, &xoff, &yoff);
    // A character without an outline, such as a space, gets no bitmap and keeps only its advance.
    if (sdf && w > 0 && h > 0) {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        for (int i = 0; i < w * h; ++i) {
            uint8_t* p = &rgba[static_cast<size_t>(i) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = sdf[i];
        }
        g.region = pages_.add(w, h, rgba.data());
        if (g.region.page < 0) log_.warning("desktop: the texture pages are full; a glyph is not drawn");
        // Bitmap offsets are in baked texels, y down; the quad is in em units, y up.
        g.x0 = static_cast<float>(xoff) / kBakeEm;
        g.x1 = static_cast<float>(xoff + w) / kBakeEm;
        // With yoff -30 and h 36, y1 is 0.75 and y0 is -0.15: the quad reaches below the baseline.
        g.y1 = static_cast<float>(-yoff) / kBakeEm;
        g.y0 = static_cast<float>(-yoff - h) / kBakeEm;
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    // Stored even when the pages were full, so the failed bake and its warning are not repeated
    // for this character.
    return fd.glyphs[cp] = g;
}

float FontAtlas::measureLine(Face f, std::string_view utf8, float emPixels) const {
    if (!loaded(f)) return 0;
    auto& fd = *faces_[static_cast<int>(f)];
    std::u32string text = DecodeUtf8(utf8);
    float x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&fd.info, static_cast<int>(text[i]), &adv, &lsb);
        x += static_cast<float>(adv) * fd.emScale;
        if (i + 1 < text.size()) x += kerning(f, text[i], text[i + 1]);
    }
    return x * emPixels;
}

void FontAtlas::paintLine(PaintCanvas& canvas, Face f, std::string_view utf8, float cx, float baselineY,
                          float emPixels, Rgba colour) const {
    if (!loaded(f)) return;
    auto& fd = *faces_[static_cast<int>(f)];
    std::u32string text = DecodeUtf8(utf8);
    float scale = fd.emScale * emPixels;
    // Kerning counts in the measured width too, so the pen must apply the same pairs below or the
    // line would sit off centre.
    float pen = cx - measureLine(f, utf8, emPixels) / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        int cp = static_cast<int>(text[i]);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // The pen's fraction goes into the rasteriser and its whole part into ox. At pen 10.25 the
        // glyph is drawn shifted by 0.25 and placed from texel 10, which keeps the spacing even at
        // small sizes.
        float shift = pen - std::floor(pen);
        unsigned char* bmp =
            stbtt_GetCodepointBitmapSubpixel(&fd.info, scale, scale, shift, 0, cp, &w, &h, &xoff, &yoff);
        int ox = static_cast<int>(std::floor(pen)) + xoff, oy = static_cast<int>(std::lround(baselineY)) + yoff;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) canvas.blend(ox + x, oy + y, colour, bmp[y * w + x] / 255.0f);
        if (bmp) stbtt_FreeBitmap(bmp, nullptr);
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&fd.info, cp, &adv, &lsb);
        pen += static_cast<float>(adv) * scale;
        if (i + 1 < text.size()) pen += kerning(f, text[i], text[i + 1]) * emPixels;
    }
}

}  // namespace app::desktop
