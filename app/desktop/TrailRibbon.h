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
// `pixelsPerRadian` (reference pixels a radian of the view spans; 0: not
// known) keeps a ribbon with a minScreenWidth at least that wide however far.
void AddTrailRibbon(const engine::Ribbon& ribbon, engine::Vec3 eye, double now, std::vector<MeshItem>& out,
                    float pixelsPerRadian = 0);

}  // namespace app::desktop
