#pragma once
// The cut scenes' camera paths, one state per level of the animator on the
// cut-scene controller's object. The animator waits in "Waiting" until the
// controller sets "isLevel" + the level index; that level's state "Level<N>"
// (N = index + 1) then flies the camera named `camera` (below the controller's
// object) through the level's shots and, at the times its file says, calls
// CutSceneController.showNextCutSceneText with each text's hide delay, and at
// the end CutSceneController.SkipCutScene.
#include <string>

#include "content/gameplay/LevelLayout.h"
#include "engine/anim/AnimatorController.h"

namespace content {

engine::ControllerRef CutScenePaths(const LevelLayouts& layouts, const std::string& camera);

}  // namespace content
