/*
 * Adds the trail and the phone's buzz to the kit's controller; each override lets the kit act
 * first and then adds its own effect.
 */
#include "game/level/FighterController.h"

#include "engine/runtime/Engine.h"
#include "game/state/PlayPrefs.h"
#include "kit/core/TrailEffect.h"

namespace {

void Buzz(int milliseconds) {
    engine::Engine& engine = engine::current();
    // A preference never saved reads as 1, so buzzing is on by default.
    if (engine.store().getInt(PrefKey(PlayPrefName::VIBRATION_STATUS), 1) == 0) return;
    engine.haptics().buzz(milliseconds);
}

}  // namespace

void FighterController::SetSprinting(bool sprinting) {
    kit::ThirdPersonController::SetSprinting(sprinting);
    if (kit::TrailEffect* trail = pTrailEffect.get()) trail->active = sprinting;
}

void FighterController::OnDamaged(const kit::Damage& damage, const kit::DamageResult& result, bool hitReaction) {
    kit::ThirdPersonController::OnDamaged(damage, result, hitReaction);
    // A blocked blow, or one that took nothing, does not buzz.
    if (!result.blocked && result.taken > 0) Buzz(kHitBuzzMs);
}

void FighterController::OnDeath() {
    kit::ThirdPersonController::OnDeath();
    Buzz(kDeathBuzzMs);
}
