#pragma once
// F1: a small panel in the top-left corner with the frame rate, the frame
// time, what the frame drew (and what the 3D pass paid: draw calls, still
// shapes, shadow map, torches), the physics world's counts, and the path of the
// button or slider under the pointer (the path a driver script would `press`);
// and every physics shape drawn see-through over the world: static geometry
// green, dynamic bodies blue (dark when asleep), kinematic ones orange,
// triggers yellow, characters magenta.
#include <string>

#include "app/desktop/DrawList.h"
#include "app/desktop/UiPainter.h"
#include "app/desktop/WorldPass.h"

namespace engine {
class PhysicsWorld;
}

namespace app::desktop {

class DebugOverlay {
public:
    void toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }
    // Frame time in milliseconds (wall clock, for this display only).
    void addFrame(double ms);
    void paint(UiPainter& painter, UiBatch& batch, const DrawList& frame, engine::Vec2 pointer, int sceneIndex,
               size_t quads, const WorldStats& world, const std::string& physics) const;
    // The physics shapes for the frame (none while hidden) and the counts line.
    void collectPhysics(engine::PhysicsWorld& world, DrawList& frame, std::string& line) const;

private:
    bool shown_ = false;
    double smoothedMs_ = 16.7;
};

}  // namespace app::desktop
