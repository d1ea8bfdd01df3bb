#pragma once
// Turns the UI items of a DrawList into quads: images (sprite, colour, fill
// amount, nine-slice frames), texts (with a soft shadow under light type) and
// sliders (their value as a gold fill and a knob, since a slider has no
// handle object of its own).
#include "app/desktop/DrawList.h"
#include "app/desktop/FontAtlas.h"
#include "app/desktop/SpriteAtlas.h"
#include "app/desktop/UiBatch.h"
#include "engine/ui/Text.h"

namespace app::desktop {

class UiPainter {
public:
    UiPainter(SpriteAtlas& sprites, FontAtlas& fonts) : sprites_(sprites), fonts_(fonts) {}

    void paint(const UiItem& item, UiBatch& batch);
    // Building blocks, also used by the desktop's own overlays.
    void sprite(const Sprite& s, const engine::Rect& r, const Affine2& xf, engine::Color colour, float fill,
                UiBatch& batch);
    void text(const std::string& text, Face face, float fontSize, engine::Text::Align align, const engine::Rect& r,
              const Affine2& xf, engine::Color colour, UiBatch& batch);
    SpriteAtlas& sprites() { return sprites_; }

    // A round picture shown clockwise from twelve o'clock over `fill` of the turn.
    void radial(const Sprite& s, const engine::Rect& r, const Affine2& xf, engine::Color colour, float fill,
                UiBatch& batch);

private:
    void slider(const UiItem& item, UiBatch& batch);

    SpriteAtlas& sprites_;
    FontAtlas& fonts_;
};

}  // namespace app::desktop
