#pragma once
// The torches the world pass lights a frame with: the `count` nearest to the
// camera, each flickering on its own. A torch fades out as it becomes the
// furthest of those taken (by how much nearer it is than the first one left
// out), so walking past torches never switches one on or off at once.
#include <vector>

#include "app/desktop/DrawList.h"

namespace app::desktop {

struct ShadedLight {
    engine::Vec3 position;
    float range = 0;
    engine::Vec3 color;  // colour times intensity, flicker and fade
};

std::vector<ShadedLight> PickLights(const std::vector<LightItem>& lights, const engine::Vec3& eye, int count,
                                    double seconds);

// The flame's brightness: between 1 - amount and 1, a few quick waves whose
// phase is the torch's own (two torches never flicker in step).
float Flicker(float amount, double seconds, float phase);

}  // namespace app::desktop
