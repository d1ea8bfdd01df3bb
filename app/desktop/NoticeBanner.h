#pragma once
// A notice for the player in the window (engine/services/Notices.h): a strip
// along the bottom with the text, shown for kShownSeconds of real time after it
// arrives. A newer notice replaces the one on screen.
#include <chrono>
#include <string>

#include "app/desktop/UiPainter.h"

namespace app::desktop {

class NoticeBanner {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kShownSeconds = 8.0;

    void show(std::string text) {
        text_ = std::move(text);
        shownAt_ = Clock::now();
    }
    void paint(UiPainter& painter, UiBatch& batch) const;

private:
    std::string text_;
    Clock::time_point shownAt_;
};

}  // namespace app::desktop
