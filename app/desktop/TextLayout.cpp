/*
 * Turns a UTF-8 string into glyphs with pen positions. LayOutText wraps the text at a trial size,
 * wraps it afresh at each smaller one until the block fits or the floor is reached, then places
 * the lines from the top down. Widths are in em units until multiplied by the chosen size, and y
 * grows upward, so later lines have smaller y.
 */
#include "app/desktop/TextLayout.h"

#include <algorithm>

namespace app::desktop {

namespace {

struct Line {
    std::u32string text;
    float width = 0;  // em units
};

// Kerning goes between neighbours only, as in LayOutText's pen loop; the two must sum alike or
// centred and right-aligned lines land off their place.
float advanceOf(FontAtlas& fonts, Face face, const std::u32string& s) {
    float w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        w += fonts.glyph(face, s[i]).advance;
        if (i + 1 < s.size()) w += fonts.kerning(face, s[i], s[i + 1]);
    }
    return w;
}

// Greedy wrap of each paragraph to maxWidth (em units).
std::vector<Line> wrap(FontAtlas& fonts, Face face, const std::u32string& text, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0;
    // With <= a trailing newline still yields a last, empty line, and there is at least one line
    // for LayOutText's size() - 1.
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string para = text.substr(start, end - start);
        Line line;
        size_t i = 0;
        while (i <= para.size()) {
            size_t sp = para.find(U' ', i);
            if (sp == std::u32string::npos) sp = para.size();
            std::u32string word = para.substr(i, sp - i);
            std::u32string candidate = line.text.empty() ? word : line.text + U" " + word;
            float w = advanceOf(fonts, face, candidate);
            // A word wider than maxWidth stays whole on a line of its own; the space at a break is
            // dropped.
            if (!line.text.empty() && w > maxWidth) {
                lines.push_back(line);
                line.text = word;
                line.width = advanceOf(fonts, face, word);
            } else {
                line.text = candidate;
                line.width = w;
            }
            i = sp + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

TextBlock LayOutText(FontAtlas& fonts, Face face, const std::string& utf8, const engine::Rect& rect, float fontSize,
                     engine::Text::Align align) {
    TextBlock block;
    if (utf8.empty() || fontSize <= 0 || !fonts.loaded(face)) return block;
    std::u32string text = DecodeUtf8(utf8);
    const float lineStep = fonts.lineHeight(face);
    // Capital height: a single line is centred on it, which looks centred.
    const float capHeight = fonts.ascent(face) * 0.76f;

    float em = fontSize;
    std::vector<Line> lines;
    for (;;) {
        float maxWidth = rect.w > 0 ? rect.w / em : 1e9f;
        lines = wrap(fonts, face, text, maxWidth);
        float widest = 0;
        for (auto& l : lines) widest = std::max(widest, l.width);
        float height = (static_cast<float>(lines.size() - 1) * lineStep + 1.0f) * em;
        bool fits = widest * em <= rect.w + 0.5f && height <= rect.h * 1.1f + 0.5f;
        if (fits || em <= fontSize * 0.6f) break;
        // The clamp lands em on the floor itself, which ends the loop: from 20, seven shrinks give
        // 12.
        em = std::max(fontSize * 0.6f, em * 0.92f);
    }
    block.em = em;
    block.lines = static_cast<int>(lines.size());
    float cy = rect.y + rect.h / 2;
    // Two lines, step 1.2, capitals 0.7, em 20, centre 50: the baselines are 50 + 12 - 7 = 55 and
    // 31, so the capitals span 31 to 69.
    float firstBaseline = cy + static_cast<float>(lines.size() - 1) * lineStep * em / 2 - capHeight * em / 2;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float w = line.width * em;
        float x = align == engine::Text::Align::Left    ? rect.x
                  : align == engine::Text::Align::Right ? rect.x + rect.w - w
                                                        : rect.x + (rect.w - w) / 2;
        float y = firstBaseline - static_cast<float>(li) * lineStep * em;
        for (size_t i = 0; i < line.text.size(); ++i) {
            const Glyph& g = fonts.glyph(face, line.text[i]);
            // A glyph without a page is not drawn but still moves the pen. The block stores its
            // address, so the Glyph must outlive the block.
            if (g.region.page >= 0) block.glyphs.push_back({&g, x, y});
            x += g.advance * em;
            if (i + 1 < line.text.size()) x += fonts.kerning(face, line.text[i], line.text[i + 1]) * em;
        }
    }
    return block;
}

}  // namespace app::desktop
