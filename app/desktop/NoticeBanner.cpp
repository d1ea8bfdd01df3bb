/*
 * Draws the current notice as a strip with centred text while it is still fresh.
 */
#include "app/desktop/NoticeBanner.h"

namespace app::desktop {

void NoticeBanner::paint(UiPainter& painter, UiBatch& batch) const {
    // Before the first notice shownAt_ holds no real time, so the text is checked first.
    if (text_.empty()) return;
    if (std::chrono::duration<double>(Clock::now() - shownAt_).count() > kShownSeconds) return;
    const Affine2 none;
    const engine::Rect strip{80, 24, 1120, 56};
    painter.sprite(painter.sprites().plain(0), strip, none, {0.35f, 0.05f, 0.04f, 0.92f}, 1, batch);
    painter.text(text_, Face::Bold, 20, engine::Text::Align::Center, {strip.x + 16, strip.y, strip.w - 32, strip.h}, none,
                 {0.98f, 0.94f, 0.86f, 1}, batch);
}

}  // namespace app::desktop
