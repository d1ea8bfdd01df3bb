#pragma once
// On the cut-scene controller's object, beside the pose animator that flies
// the cut-scene camera: the camera is enabled only while the animator plays a
// level's path, so before the path starts (and in a level without one) the
// fighter's camera is the one drawn. Hiding the controller's object at the end
// of the cut scene takes the camera away with it.
#include <string>
#include <string_view>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/render/Camera.h"

namespace content {

class CutSceneCameraSwitch : public engine::Component, public engine::AnimationEventListener {
    BK_COMPONENT(CutSceneCameraSwitch)
public:
    engine::SceneRef<engine::Camera> camera;
    std::string waitingState = "Waiting";  // the animator's state before any path

    void onAnimationStateChanged(int layer, std::string_view from, std::string_view to) override;
};

}  // namespace content
