#pragma once
// A trail (kit TrailEffect) as the 3D pass draws it: one thin glowing strip
// per step between its noted points, turned to face the camera, narrowing
// and fading with each point's age, so the newest part of a swing is the
// brightest and widest.
#include <vector>

#include "app/desktop/DrawList.h"

namespace kit {
class TrailEffect;
}

namespace app::desktop {

// Appends the strips of `trail` as seen from `eye` at game time `now`.
void AddTrailRibbon(const kit::TrailEffect& trail, engine::Vec3 eye, double now, std::vector<MeshItem>& out);

}  // namespace app::desktop
