/*
 * Spreads a frame's stages over a pool of GL queries, one per begin/end run, and adds them up by
 * stage in collect.
 */
#include "app/desktop/FragmentCount.h"

#include "app/desktop/GlProfile.h"

namespace app::desktop {

FragmentCount::~FragmentCount() {
    if (made_) glDeleteQueries(kRuns, queries_);
}

bool FragmentCount::arm() {
    if (!gl::FragmentQueryTarget()) return false;
    if (!made_) glGenQueries(kRuns, queries_);
    made_ = true;
    armed_ = true;
    used_ = 0;
    return true;
}

void FragmentCount::begin(Stage stage) {
    // A begin is ignored while another run is open, and runs past the 32nd go uncounted.
    if (!armed_ || open_ || used_ == kRuns) return;
    stageOf_[used_] = stage;
    glBeginQuery(gl::FragmentQueryTarget(), queries_[used_++]);
    open_ = true;
}

void FragmentCount::end() {
    if (!open_) return;
    glEndQuery(gl::FragmentQueryTarget());
    open_ = false;
}

std::array<uint64_t, FragmentCount::kStages> FragmentCount::collect() {
    std::array<uint64_t, kStages> counts{};
    // A query still open has no result to read, so it is ended first.
    end();
    for (int i = 0; i < used_; ++i) counts[stageOf_[i]] += gl::QueryResult(queries_[i]);
    armed_ = false;
    used_ = 0;
    return counts;
}

}  // namespace app::desktop
