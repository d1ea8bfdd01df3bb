#pragma once
// Gathers a frame's DrawList from the live scenes: surviving objects first,
// then the running scene, each in hierarchy order (parents before children).
#include "app/desktop/DrawList.h"

namespace engine {
class SceneManager;
}

namespace app::desktop {

void WalkScenes(const engine::SceneManager& scenes, DrawList& out);

}  // namespace app::desktop
