#include "kit/core/TrailEffect.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace kit {

void TrailEffect::onUpdate() {
    const engine::Time& clock = engine::time();
    // A trail fades in the player's time: through a hit-stop or the slow
    // motion of a finish what it swept goes as it would, instead of standing
    // in the air as a flat wedge while game time all but stops.
    const double slowed = static_cast<double>(clock.unscaledDeltaTime()) - clock.deltaTime();
    if (slowed > 0)
        for (Point& p : points_) p.time -= slowed;
    const double now = clock.time();
    while (!points_.empty() && now - points_.front().time > lifetime) points_.pop_front();
    if (!active) return;
    const engine::Vec3 at = gameObject().transform().worldPosition();
    const engine::GameObject* parent = gameObject().parent();
    const engine::Vec3 parentAt = parent ? parent->transform().worldPosition() : at;
    // A blade held still (a hit-stop) adds nothing: what it swept fades as it
    // would, rather than standing in the air as a flat wedge.
    if (!points_.empty() && (points_.back().position - at).lengthSquared() < 1e-6f) {
        points_.back().toward = parentAt;
        return;
    }
    points_.push_back({at, now, parentAt});
}

}  // namespace kit
