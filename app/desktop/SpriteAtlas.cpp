/*
 * Turns a sprite name or a corner radius into a drawable Sprite, painting on first use and
 * answering from painted_ afterwards. Both get() and plain() go through paint(), which runs the
 * painter on a canvas and uploads the bytes to the texture pages. Built-in shapes share that map
 * under keys starting with \x01, apart from ordinary names.
 */
#include "app/desktop/SpriteAtlas.h"

#include "engine/services/Log.h"

namespace app::desktop {

namespace {
constexpr float kRoundTexels = 32;
}

SpriteAtlas::SpriteAtlas(TexturePages& pages, FontAtlas& fonts, engine::Log& log)
    : pages_(pages), fonts_(fonts), log_(log) {
    round_.w = round_.h = 2 * static_cast<int>(kRoundTexels) + 4;
    // One texel more than the radius, because the shape stops a texel short of the canvas edge: 68
    // texels wide, 33 of border.
    round_.border = kRoundTexels + 1;
    round_.borderRef = 1;  // scaled to the corner radius when drawn
    round_.paint = [](PaintCanvas& c, FontAtlas&) {
        float half = c.width() / 2.0f;
        c.fill([=](float x, float y) { return sdRoundRect(x, y, half, half, half - 1, half - 1, kRoundTexels); },
               rgba(1, 1, 1));
    };
    square_.w = square_.h = 8;
    square_.paint = [](PaintCanvas& c, FontAtlas&) {
        c.fill([](float, float) { return -1.0f; }, rgba(1, 1, 1));
    };
}

const Sprite& SpriteAtlas::paint(const std::string& key, const SpriteDef& def) {
    PaintCanvas canvas(def.w, def.h);
    def.paint(canvas, fonts_);
    auto bytes = canvas.toBytes();
    Sprite s;
    s.region = pages_.add(def.w, def.h, bytes.data());
    if (s.region.page < 0) log_.warning("desktop: the texture pages are full; sprite \"" + key + "\" is not drawn");
    s.border = def.border / static_cast<float>(def.w);
    s.borderV = def.border / static_cast<float>(def.h);
    s.borderRef = def.border > 0 ? def.borderRef : 0;
    s.round = def.round;
    // Stored even when the pages are full, so the warning comes once per key, not every frame.
    return painted_[key] = s;
}

const Sprite& SpriteAtlas::get(const std::string& name) {
    if (auto it = painted_.find(name); it != painted_.end()) return it->second;
    if (const SpriteDef* def = book_.find(name)) return paint(name, *def);
    if (unknown_.insert(name).second)
        log_.warning("desktop: no picture for sprite \"" + name + "\"; drawing a plain rounded rectangle");
    return painted_[name] = plain(12);
}

const Sprite& SpriteAtlas::plain(float cornerRadius) {
    if (cornerRadius <= 0) {
        if (auto it = painted_.find("\x01square"); it != painted_.end()) return it->second;
        return paint("\x01square", square_);
    }
    // One rounded picture serves every radius: its border is drawn at the radius asked.
    std::string key = "\x01round" + std::to_string(static_cast<int>(cornerRadius * 4));
    if (auto it = painted_.find(key); it != painted_.end()) return it->second;
    Sprite s = painted_.count("\x01round") ? painted_["\x01round"] : paint("\x01round", round_);
    // Scales the margin too: radius 12 gives 12 * 33 / 32 = 12.375.
    s.borderRef = cornerRadius * (round_.border / kRoundTexels);
    return painted_[key] = s;
}

}  // namespace app::desktop
