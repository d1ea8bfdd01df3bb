#include "game/level/FighterController.h"

#include "kit/core/TrailEffect.h"

void FighterController::SetSprinting(bool sprinting) {
    kit::ThirdPersonController::SetSprinting(sprinting);
    if (kit::TrailEffect* trail = pTrailEffect.get()) trail->active = sprinting;
}
