/*
 * Picks the kind of burst for a blow's outcome and works out where on the struck body it appears.
 */
#include "kit/character/BlowEffects.h"

#include <algorithm>

namespace kit {

engine::Sparks::Kind SparkKindOf(const Damage& damage, const DamageResult& result) {
    using Kind = engine::Sparks::Kind;
    if (result.parried) return Kind::Parry;
    if (result.blocked) return Kind::Block;
    if (result.killed || damage.strong) return Kind::Heavy;
    return Kind::Hit;
}

engine::Vec3 ContactPoint(const Damage& damage, const engine::Vec3& feet, float height) {
    // With a height of 1.8, a blade 2.3 above the feet counts as 1.8. The height must be at least
    // 0.5, because std::clamp needs ordered bounds.
    const float y = std::clamp(damage.hitPoint.y - feet.y, 0.5f, height);
    const engine::Vec3 axis = feet + engine::Vec3{0, y, 0};
    // Toward the blade, or else toward whoever dealt it.
    engine::Vec3 toward = damage.hitPoint - axis;
    toward.y = 0;
    if (toward.lengthSquared() < 1e-4f) {
        toward = damage.senderPosition - feet;
        toward.y = 0;
    }
    if (toward.lengthSquared() < 1e-6f) return axis;
    return axis + toward.normalized() * kBodyRadius;
}

}  // namespace kit
