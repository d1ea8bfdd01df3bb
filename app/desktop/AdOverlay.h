#pragma once
// How the simulated ad networks look on the desktop: a full-screen ad is an
// overlay with the network's name, what kind of ad it is, a countdown and a
// close button (closing a rewarded ad early skips its reward); a tap elsewhere
// on it is a click on the ad. A shown banner is a strip at the top. While a
// full-screen ad is up, the game gets no pointer or key presses.
#include <optional>

#include "app/desktop/UiPainter.h"
#include "engine/core/Math.h"

namespace app::desktop {

class AdOverlay {
public:
    bool covering() const;  // a full-screen ad is on screen
    void paint(UiPainter& painter, UiBatch& batch) const;
    // A completed click at p (reference frame) while covering: the close
    // button closes the ad, anywhere else clicks it.
    void click(engine::Vec2 p) const;

    static constexpr engine::Rect kCloseButton{1280 - 24 - 150, 720 - 24 - 64, 150, 64};
};

}  // namespace app::desktop
