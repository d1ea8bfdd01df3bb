/*
 * Turns the camera on when layer 0 enters any state but waitingState, otherwise off.
 */
#include "content/gameplay/CutSceneCameraSwitch.h"

namespace content {

void CutSceneCameraSwitch::onAnimationStateChanged(int layer, std::string_view /*from*/, std::string_view to) {
    if (layer != 0) return;
    if (engine::Camera* c = camera.get()) c->setEnabled(to != waitingState);
}

}  // namespace content
