#pragma once
// The kit's third-person camera as the gameplay scene has it: its camera
// lock follows the game state's choice (the HUD's camera button), so a lock
// chosen in one level carries over to the next. SmoothFollowActivated is
// bound in the scene (the end of the camera's intro) and takes the choice.
#include "kit/camera/ThirdPersonCamera.h"

namespace engine {
class Operations;
}

class FighterCamera : public kit::ThirdPersonCamera {
    BK_COMPONENT(FighterCamera)
public:
    void SmoothFollowActivated();

    static void RegisterOperations(engine::Operations& ops);
};
