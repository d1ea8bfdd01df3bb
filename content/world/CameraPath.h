#pragma once
// A camera's flight as keys of a pose animator's clip: at each shot's time the
// camera stands at `from` and looks at `look` (world points; the camera's
// parent must sit at the world's origin unturned, as the cut-scene controller
// and the environments do). Between shots it glides on a smooth curve.
#include <string>
#include <vector>

#include "engine/anim/ClipBuilder.h"
#include "engine/core/Math.h"

namespace content::world {

struct CameraShot {
    float time = 0;  // seconds into the clip
    engine::Vec3 from, look;
};

void KeyCameraPath(engine::ClipBuilder& clip, const std::string& target, const std::vector<CameraShot>& shots);

}  // namespace content::world
