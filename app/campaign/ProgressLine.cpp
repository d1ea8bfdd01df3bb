/*
 * Keeps one status line that redraws itself: a carriage return and an erase-to-end code wipe the
 * old text before new is written.
 */
#include "app/campaign/ProgressLine.h"

#include <iostream>

namespace app::campaign {

void ProgressLine::Tick(long frame, const std::function<std::string()>& status) {
    if (!on_ || frame % kEveryFrames != 0) return;
    std::cerr << "\r\033[K" << status() << std::flush;
    shown_ = true;
}

void ProgressLine::Clear() {
    // Nothing drawn since the last wipe means nothing to erase, so piped output stays free of
    // control codes.
    if (!shown_) return;
    std::cerr << "\r\033[K" << std::flush;
    shown_ = false;
}

}  // namespace app::campaign
