#pragma once
// The bars over the world and under the HUD (dialogs cover them), as the
// frame gathered them (DrawList::bars, from engine::WorldBar): first those
// over the world, each where the drawn camera sees its point, then those on
// the screen; each a track with its fill from the left. Which bars show, and
// where over the world, is the kit's (kit/character/HealthBar.h): the window
// only draws them.
#include <optional>

#include "app/desktop/DrawList.h"
#include "app/desktop/UiBatch.h"
#include "app/desktop/UiPainter.h"

namespace engine {
class Camera;
}

namespace app::desktop {

// Where `bar` is drawn (reference pixels); nothing for a bar over a point the
// camera does not have in front of it.
std::optional<engine::Rect> BarRect(const BarItem& bar, const engine::Camera* camera);

void PaintFightOverlay(const DrawList& list, UiPainter& painter, UiBatch& batch);

}  // namespace app::desktop
