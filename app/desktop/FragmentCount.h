#pragma once
// Counts the fragment shader's runs in each stage of one frame, for the bench's
// overdraw figure: how many times the picture's pixels were shaded. Uses the
// driver's pipeline statistics (GL 4.6 or ARB_pipeline_statistics_query); where
// there are none (ES, WebGL2) it counts nothing and says so.
#include <array>
#include <cstdint>

#include "app/desktop/GlApi.h"

namespace app::desktop {

class FragmentCount {
public:
    // The world's stages in the order they are drawn (a world drawn smaller is
    // then stretched over the picture), then what lies over it.
    enum Stage { ShadowMap, Moving, Still, Sky, SeeThrough, Stretch, WorldMarks, Ui, kStages };

    FragmentCount() = default;
    ~FragmentCount();
    FragmentCount(const FragmentCount&) = delete;
    FragmentCount& operator=(const FragmentCount&) = delete;

    // Counts the next frame's stages (false where the driver cannot).
    bool arm();
    bool armed() const { return armed_; }
    // Stages may be entered more than once a frame; each run adds to its count.
    void begin(Stage stage);
    void end();
    // After the counted frame: waits for the driver and returns each stage's
    // count. Disarms.
    std::array<uint64_t, kStages> collect();

    // Counts what is drawn while it lives as `stage` (nothing without a counter).
    class Scope {
    public:
        Scope(FragmentCount* counts, Stage stage) : counts_(counts) {
            if (counts_) counts_->begin(stage);
        }
        ~Scope() {
            if (counts_) counts_->end();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FragmentCount* counts_;
    };

private:
    static constexpr int kRuns = 32;
    GLuint queries_[kRuns] = {};
    Stage stageOf_[kRuns] = {};
    int used_ = 0;
    bool made_ = false, armed_ = false, open_ = false;
};

}  // namespace app::desktop
