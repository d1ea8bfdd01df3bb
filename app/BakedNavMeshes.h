#pragma once
// The navigation meshes made at build time (app/navbake), which the game
// hands its engine's navigation (GameApp) so that entering a level loads the
// castle's mesh instead of building it. The source is made by the build.
#include <span>

#include "engine/nav/NavBake.h"

namespace app {

std::span<const engine::BakedNavMesh> BakedNavMeshes();

}  // namespace app
