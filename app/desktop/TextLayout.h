#pragma once
// Lays a text element out in its rectangle: lines split at "\n", words wrapped
// to the width, the block centred vertically, each line aligned left, centre or
// right. Text that does not fit is set smaller, down to 60% of its size, before
// it is allowed to overflow.
#include <string>
#include <vector>

#include "app/desktop/FontAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace app::desktop {

struct PlacedGlyph {
    const Glyph* glyph;
    float x, y;  // pen on the baseline, reference pixels
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    float em = 0;  // the size used, reference pixels
    int lines = 0;
};

TextBlock LayOutText(FontAtlas& fonts, Face face, const std::string& text, const engine::Rect& rect, float fontSize,
                     engine::Text::Align align);

}  // namespace app::desktop
