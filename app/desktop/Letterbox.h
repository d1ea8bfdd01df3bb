#pragma once
// The UI is laid out in the 1280x720 reference frame; the window may be any
// size. The picture keeps its aspect: it is scaled to fit and centred, and the
// bars around it stay empty. Pointer positions go back through the same fit.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace app::desktop {

struct Letterbox {
    int windowW = 1280, windowH = 720;  // drawable pixels
    int x = 0, y = 0, w = 1280, h = 720;  // the picture, GL pixels (origin bottom-left)
    float scale = 1;                      // drawable pixels per reference pixel

    static Letterbox fit(int windowW, int windowH) {
        Letterbox b;
        b.windowW = std::max(1, windowW);
        b.windowH = std::max(1, windowH);
        b.scale = std::min(b.windowW / engine::UiRect::kReferenceWidth, b.windowH / engine::UiRect::kReferenceHeight);
        b.w = std::max(1, static_cast<int>(engine::UiRect::kReferenceWidth * b.scale + 0.5f));
        b.h = std::max(1, static_cast<int>(engine::UiRect::kReferenceHeight * b.scale + 0.5f));
        b.x = (b.windowW - b.w) / 2;
        b.y = (b.windowH - b.h) / 2;
        return b;
    }

    // A point in drawable pixels with the origin at the top-left (as the window
    // system reports it) to the reference frame (origin bottom-left).
    engine::Vec2 toReference(float px, float pyFromTop) const {
        float pyFromBottom = static_cast<float>(windowH) - pyFromTop;
        return {(px - static_cast<float>(x)) / scale, (pyFromBottom - static_cast<float>(y)) / scale};
    }
    // A reference point to drawable pixels, origin top-left (for reading screenshots).
    engine::Vec2 toWindowTopLeft(engine::Vec2 ref) const {
        return {static_cast<float>(x) + ref.x * scale, static_cast<float>(windowH) - (static_cast<float>(y) + ref.y * scale)};
    }
};

}  // namespace app::desktop
