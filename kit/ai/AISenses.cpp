// What a guard notices: the fighter in sight or within earshot, and the call
// of a guard that has seen it.
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "kit/ai/AIController.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/core/KitLayers.h"

namespace kit {

namespace {
constexpr float kEyes = 1.6f, kChest = 1.2f;
constexpr float kSenseSeconds = 0.2f;

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

// Clear when the ray meets nothing, or meets the other one first. The looker itself is ignored,
// since the ray starts inside it.
bool ClearLine(const engine::Vec3& from, const engine::Vec3& to, const engine::GameObject& self,
               const engine::GameObject& other) {
    engine::QueryFilter filter;
    filter.mask = SightBlockers();
    filter.ignore = &self;
    const engine::Vec3 way = to - from;
    const float d = way.length();
    if (d < 1e-3f) return true;
    auto hit = engine::physics().raycast(from, way, d, filter);
    return !hit || hit->object == &other || hit->body == &other;
}
}  // namespace

bool AIController::CanSee(const Character& c) const {
    engine::Vec3 to = Flat(c.position() - position());
    const float d = to.length();
    if (d > sightRange) return false;
    // Both vectors have length 1, so their dot product is the cosine of the angle between them: 65
    // degrees to either side means at least 0.42. Within a metre the angle does not count.
    if (d > 1.0f && engine::dot(to / d, facing_) < std::cos(sightAngle / 57.2957795f)) return false;
    return ClearLine(position() + engine::Vec3{0, kEyes, 0}, c.position() + engine::Vec3{0, kChest, 0},
                     gameObject(), c.gameObject());
}

// The widest range that applies wins: by default 4 m, 7 m for a swing, 9 m for a sprint or for
// both. Walls do not matter.
bool AIController::CanHear(const Character& c) const {
    float range = hearingRange;
    if (auto* cc = c.gameObject().getComponent<ThirdPersonController>(); cc && cc->isSprinting())
        range = std::max(range, sprintHearingRange);
    if (const MeleeFighter* f = c.fighter(); f && f->IsAttacking()) range = std::max(range, fightHearingRange);
    return Flat(c.position() - position()).length() <= range;
}

void AIController::Notice(Character& c, bool shout) {
    if (isDead || c.isDead) return;
    // Must be read before SetTarget, which would make every notice look like an old one.
    const bool fresh = target() != &c;
    SetTarget(&c);
    lastKnown_ = c.position();
    unseenFor_ = 0;
    if (state_ == State::Idle || state_ == State::Patrol) state_ = State::Chase;
    if (!fresh || !shout) return;
    for (Character* other : engine::scenes().live<Character>()) {
        auto* guard = dynamic_cast<AIController*>(other);
        if (!guard || guard == this || guard->isDead || guard->target()) continue;
        if (Flat(guard->position() - position()).length() > shoutRange) continue;
        if (!ClearLine(guard->position() + engine::Vec3{0, kEyes, 0}, position() + engine::Vec3{0, kEyes, 0},
                       guard->gameObject(), gameObject()))
            continue;
        // Called with shout false, so the alarm goes one guard deep and does not run on from guard
        // to guard.
        guard->Notice(c, false);
    }
}

void AIController::Sense() {
    if (Character* t = target()) {
        // Think drops a dead target later in the same frame.
        if (t->isDead) return;
        // Within 2.5 m the target stays known even behind the guard's back or a wall.
        if (CanSee(*t) || Flat(t->position() - position()).length() < 2.5f) {
            lastKnown_ = t->position();
            unseenFor_ = 0;
        } else {
            unseenFor_ += kSenseSeconds;
        }
        return;
    }
    // Takes the first one noticed in the scene's order, not the nearest.
    for (Character* c : engine::scenes().live<Character>()) {
        if (c->isDead || c->gameObject().tag() != targetTag) continue;
        if (CanSee(*c) || CanHear(*c)) {
            Notice(*c, true);
            return;
        }
    }
}

}  // namespace kit
