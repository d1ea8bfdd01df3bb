/*
 * Turns each shot into a position key and a rotation key at one time.
 */
#include "content/world/CameraPath.h"

namespace content::world {

void KeyCameraPath(engine::ClipBuilder& clip, const std::string& target, const std::vector<CameraShot>& shots) {
    for (const CameraShot& shot : shots) {
        clip.moveKey(target, shot.time, shot.from);
        // `look` must differ from `from`, or no direction is left.
        clip.rotateQuat(target, shot.time, engine::Quat::lookRotation(shot.look - shot.from));
    }
}

}  // namespace content::world
