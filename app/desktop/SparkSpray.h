#pragma once
// A burst of sparks (engine::Sparks) as the 3D pass draws it: a spray of thin
// glowing streaks that fly out from the burst's point around its direction,
// fall, shorten and fade over the kind's lifetime, with a bright core at the
// point for its first moments. Each burst's streaks follow from its seed, so
// a frame drawn again draws the same.
#include <vector>

#include "app/desktop/DrawList.h"
#include "engine/render/Sparks.h"

namespace app::desktop {

// Appends the streaks of `burst` at game time `now` (nothing once it is over).
void AddSparkSpray(const engine::Sparks::Burst& burst, double now, std::vector<MeshItem>& out);

}  // namespace app::desktop
