#pragma once
// The game's type: three faces of the system's DejaVu fonts (sans for text,
// sans bold, serif bold for headings), each glyph baked on first use as a
// signed-distance field into the texture pages, so one bake is sharp at every
// size the UI scales it to. Also paints text straight into sprite pictures
// (the fortune wheel's labels).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop/PaintCanvas.h"
#include "app/desktop/TexturePages.h"

namespace engine {
class Log;
}

namespace app::desktop {

enum class Face { Regular = 0, Bold = 1, Display = 2 };

struct Glyph {
    PageRegion region;           // page -1: nothing to draw (a space)
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the quad around the pen on the baseline, em units, y up
    float advance = 0;           // em units
};

// Decodes UTF-8; a bad byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

class FontAtlas {
public:
    FontAtlas(TexturePages& pages, engine::Log& log);
    ~FontAtlas();

    bool loaded(Face f) const;
    const Glyph& glyph(Face f, char32_t cp);
    float kerning(Face f, char32_t a, char32_t b) const;  // em units
    float ascent(Face f) const;                            // em units, above the baseline
    float descent(Face f) const;                           // em units, below (positive)
    float lineHeight(Face f) const;                        // em units

    // Paints one line centred on (cx, baselineY), texels, glyphs `emPixels` tall.
    void paintLine(PaintCanvas& canvas, Face f, std::string_view utf8, float cx, float baselineY, float emPixels,
                   Rgba colour) const;
    float measureLine(Face f, std::string_view utf8, float emPixels) const;

    // The distance field: texels per em, and how many texels the 0..1 range spans.
    static constexpr float kBakeEm = 40.0f;
    static constexpr int kSpread = 6;

private:
    struct FaceData;
    TexturePages& pages_;
    engine::Log& log_;
    std::unique_ptr<FaceData> faces_[3];
};

}  // namespace app::desktop
