#pragma once
// The kit's third-person controller of the fighter, with the sprint trail:
// the trail in `pTrailEffect` (when set) is on exactly while the fighter
// sprints, whatever starts or stops the sprint.
#include "kit/character/ThirdPersonController.h"

class FighterController : public kit::ThirdPersonController {
    BK_COMPONENT(FighterController)
protected:
    void SetSprinting(bool sprinting) override;
};
