#pragma once
// F1: a small panel in the top-left corner with the frame rate, the frame
// time, what the frame drew, and the path of the button or slider under the
// pointer (the path a driver script would `press`).
#include <string>

#include "app/desktop/DrawList.h"
#include "app/desktop/UiPainter.h"

namespace app::desktop {

class DebugOverlay {
public:
    void toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }
    // Frame time in milliseconds (wall clock, for this display only).
    void addFrame(double ms);
    void paint(UiPainter& painter, UiBatch& batch, const DrawList& frame, engine::Vec2 pointer, int sceneIndex,
               size_t quads) const;

private:
    bool shown_ = false;
    double smoothedMs_ = 16.7;
};

}  // namespace app::desktop
