#pragma once
// What a blow shows where it lands, the kit's one place for it: a burst of
// sparks at the contact point on the struck body (engine::Sparks on the
// character's object) and the body's flash (engine::Flash). The character
// shows every blow that reaches it (Character::TakeDamage), a sword's and a
// thrown blade's alike; the game plays the burst's sound as it appears
// (game/audio/FightSounds.h) and the fighter's camera shakes on its own
// blows (kit/camera/CameraShake.h).
//
// - The kind, from what the blow did (SparkKindOf): a parried blow, Parry, the
//   strongest; a blow that met a block, Block; a strong blow or the one that
//   kills, Heavy; any other, Hit. A dodged blow met nothing and shows nothing.
// - The contact point: on the body's surface facing where the blow came
//   from, at the height the blade met it (kept between the knees and the
//   head). The sparks fly back toward the blow and up.
// - The flash: full for a blow that got through, a glimmer for a blocked one,
//   none on the body for a parried one (its clash glints on the blade).
#include "engine/core/Math.h"
#include "engine/render/Sparks.h"
#include "kit/combat/Damage.h"

namespace kit {

class Character;

engine::Sparks::Kind SparkKindOf(const Damage& damage, const DamageResult& result);
// Where a blow lands on a body standing at `feet`, `height` tall.
engine::Vec3 ContactPoint(const Damage& damage, const engine::Vec3& feet, float height);
inline constexpr float kBodyRadius = 0.28f;     // metres from the body's axis to its surface
inline constexpr float kBlockedFlash = 0.3f;    // the flash a blocked blow leaves (a landed one: 1)

}  // namespace kit
