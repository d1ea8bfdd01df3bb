#pragma once
// Scene content's way to make the navigation mesh: put a NavSurface on the
// root of a level's still geometry; when it is first updated it builds the
// engine's mesh from the colliders under its object. Call rebuild() after
// geometry under it changed (walls added, a gate opened).
#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavSurface : public Component {
    BK_COMPONENT(NavSurface)
public:
    NavBuildSettings settings;
    bool rebuild();
    void onFirstUpdate() override { rebuild(); }
};

}  // namespace engine
