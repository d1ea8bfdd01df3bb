#pragma once
// The animator controller of a pickable item (the level items of the story):
// it turns slowly and bobs where it lies ("Idle"), and the trigger "Activate"
// plays its pick-up flourish ("Activate": a quick double turn as it rises).
// The clips move the item's child "Look", so the item's own object stays where
// the level put it.
#include "engine/anim/AnimatorController.h"

namespace content::anim {

const engine::ControllerRef& ItemAnimatorController();

}  // namespace content::anim
