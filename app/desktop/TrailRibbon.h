#pragma once
// A ribbon (engine::Ribbon: a trail) as the 3D pass draws it: one thin glowing
// strip per step between its points, turned to face the camera, narrowing and
// fading with each point's age, so the newest part of a swing is the brightest
// and widest.
#include <vector>

#include "app/desktop/DrawList.h"

namespace engine {
class Ribbon;
}

namespace app::desktop {

// Appends the strips of `ribbon` as seen from `eye` at game time `now`.
void AddTrailRibbon(const engine::Ribbon& ribbon, engine::Vec3 eye, double now, std::vector<MeshItem>& out);

}  // namespace app::desktop
