/*
 * Looks up the drawing settings of a quality level in a fixed table, one row per level.
 */
#include "app/desktop/RenderQuality.h"

#include <algorithm>

namespace app::desktop {

RenderQuality QualityForLevel(int level) {
    static constexpr RenderQuality kLevels[kQualityLevels] = {
        // shadows, taps, lights, fog, texture, trilinear, the world's resolution
        {0, 0, 2, false, 0, false, 0.5f},
        {0, 0, 2, true, 128, false, 0.625f},
        {1024, 1, 3, true, 256, false, 0.75f},
        {1024, 1, 4, true, 256, true, 0.75f},
        {1024, 1, 6, true, 256, true, 0.75f},
        {2048, 4, 8, true, 512, true, 1.0f},
    };
    // Keeps the index inside the table: level 9 reads the last row, -1 the first.
    return kLevels[std::clamp(level, 0, kQualityLevels - 1)];
}

}  // namespace app::desktop
