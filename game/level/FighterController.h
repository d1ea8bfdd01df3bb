#pragma once
// The kit's third-person controller of the fighter, with the sprint trail:
// the trail in `pTrailEffect` (when set) is on exactly while the fighter
// sprints, whatever starts or stops the sprint. A blow that gets through (the
// last one too) buzzes the phone, unless the player turned that off
// ("VIBRATION_STATUS" 0).
#include "kit/character/ThirdPersonController.h"

class FighterController : public kit::ThirdPersonController {
    BK_COMPONENT(FighterController)
public:
    static constexpr int kHitBuzzMs = 40;
    static constexpr int kDeathBuzzMs = 200;

protected:
    void SetSprinting(bool sprinting) override;
    void OnDamaged(const kit::Damage& damage, const kit::DamageResult& result, bool hitReaction) override;
    void OnDeath() override;
};
