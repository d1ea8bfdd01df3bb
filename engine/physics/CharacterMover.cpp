// The character's move, built on the world's sweeps: push out of anything it
// starts in, then for each piece of the move slide the horizontal part (up
// slopes and steps) and then the vertical part (onto floors, under
// ceilings), and at the end look for the ground below.
#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr Vec3 kUp{0, 1, 0};
constexpr int kMaxSlides = 4;     // surfaces one piece may slide along
constexpr int kMaxPieces = 64;    // beyond that, pieces grow (still swept whole)
constexpr int kMaxPushOuts = 4;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec3 flat(const Vec3& v) { return {v.x, 0, v.z}; }
bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void CharacterMover::onShown() { physics().attach(*this); }
void CharacterMover::onHidden() { physics().detach(*this); }

QueryFilter CharacterMover::filter() const {
    QueryFilter f;
    f.mask = physics().layers().collisionMask(layer);
    f.ignore = &gameObject();
    return f;
}

bool CharacterMover::walkable(const Vec3& normal) const {
    return normal.y >= std::cos(maxSlopeDegrees * kDegToRad) - 1e-4f;
}

Vec3 CharacterMover::moveAndSlide(const Vec3& velocity) { return moveAndSlide(velocity, time().fixedDeltaTime()); }

Vec3 CharacterMover::moveAndSlide(const Vec3& velocity, float seconds) {
    if (!isLive()) {
        log("physics: moveAndSlide on " + gameObject().path() + ", which is hidden or destroyed; show it first");
        return velocity;
    }
    if (!finite(velocity) || !std::isfinite(seconds) || seconds < 0) {
        log("physics: moveAndSlide on " + gameObject().path() + " with a speed or time that is not a number; ignored");
        return {};
    }
    PhysicsWorld& world = physics();
    world.fileNow();
    // Moved by its transform since the last move: this move starts there.
    Vec3 at = gameObject().transform().worldPosition();
    bool teleported = !placed_ || at != writtenPosition_;
    if (teleported) position_ = at;
    placed_ = true;

    Vec3 start = position_;
    bool wasOnFloor = onFloor_;
    hits_.clear();
    onFloor_ = onWall_ = onCeiling_ = false;
    floorNormal_ = kUp;

    Vec3 motion = velocity * seconds;
    // The box the move's queries keep to: the capsule from here to there, a
    // step up and a snap down, and a little over for pushes out of things.
    // (A query beyond it looks in the world at large, as without it.)
    {
        const Vec3 a = position_, b = position_ + motion;
        const float slack = 0.15f, across = radius + slack;
        const Vec3 lo{std::min(a.x, b.x) - across, std::min(a.y, b.y) - std::max(snapDistance, 0.0f) - slack,
                      std::min(a.z, b.z) - across};
        const Vec3 hi{std::max(a.x, b.x) + across, std::max(a.y, b.y) + height + std::max(stepHeight, 0.0f) + slack,
                      std::max(a.z, b.z) + across};
        world.beginMove(lo, hi);
    }
    depenetrate();
    int pieces = std::clamp(static_cast<int>(std::ceil(motion.length() / std::max(radius, 0.05f))), 1, kMaxPieces);
    Vec3 piece = motion / static_cast<float>(pieces);
    bool rising = velocity.y > 0;
    for (int i = 0; i < pieces; ++i) {
        Vec3 across = flat(piece);
        if (across.lengthSquared() > 1e-12f) slideAlong(across, true, !rising && (wasOnFloor || onFloor_));
        if (piece.y != 0) slideAlong({0, piece.y, 0}, false, false);
    }
    // Landing on the floor already told where the ground is; otherwise look
    // below (and follow the ground down when it was underfoot before).
    if (!onFloor_) probeGround(wasOnFloor && !rising);

    Vec3 out = velocity;
    if (onFloor_ && out.y < 0) out.y = 0;
    if (onCeiling_ && out.y > 0) out.y = 0;
    for (const RaycastHit& h : hits_) {
        if (walkable(h.normal)) continue;
        Vec3 away = flat(h.normal).normalized();
        float into = dot(out, away);
        if (into < 0) out -= away * into;
    }
    world.endMove();
    realVelocity_ = seconds > 0 ? (position_ - start) / seconds : Vec3{};
    world.characterMoved(*this, hits_, teleported);
    return out;
}

void CharacterMover::teleport(const Vec3& position) {
    position_ = position;
    realVelocity_ = {};
    hits_.clear();
    if (!placed_) {
        // Not in the world yet: it joins where its object is.
        gameObject().transform().setWorldPosition(position);
        return;
    }
    physics().characterMoved(*this, hits_, true);
}

void CharacterMover::depenetrate() {
    for (int i = 0; i < kMaxPushOuts; ++i) {
        auto inside = physics().capsulePenetrations(centerAt(position_), radius, height, filter());
        if (inside.empty()) return;
        Vec3 push{};
        for (const auto& p : inside) push += p.normal * (p.depth + skinWidth * 0.5f);
        position_ += push;
    }
}

void CharacterMover::noteHit(const RaycastHit& hit) {
    if (std::none_of(hits_.begin(), hits_.end(), [&](const RaycastHit& h) { return h.worldId == hit.worldId; }))
        hits_.push_back(hit);
    float floorCos = std::cos(maxSlopeDegrees * kDegToRad);
    if (walkable(hit.normal)) {
        onFloor_ = true;
        floorNormal_ = hit.normal;
    } else if (hit.normal.y <= -floorCos) {
        onCeiling_ = true;
    } else {
        onWall_ = true;
        wallNormal_ = hit.normal;
    }
}

// A contact on the rounded bottom with an edge (a step's lip, a box's
// corner): the character stands on it when the surface just inside the edge
// is walkable.
bool CharacterMover::standsOnEdge(const RaycastHit& hit) const {
    if (hit.point.y > position_.y + radius) return false;
    Vec3 inward = flat(hit.point - position_).normalized();
    Vec3 from = hit.point + inward * 0.02f + kUp * 0.05f;
    auto below = physics().raycast(from, -kUp, 0.1f, filter());
    return below && walkable(below->normal);
}

Vec3 CharacterMover::slideAlong(const Vec3& motion, bool horizontal, bool allowStep) {
    PhysicsWorld& world = physics();
    Vec3 remaining = motion;
    Vec3 lastWall{};
    for (int i = 0; i < kMaxSlides; ++i) {
        float length = remaining.length();
        if (length < 1e-6f) break;
        Vec3 dir = remaining / length;
        auto hit = world.capsuleCast(centerAt(position_), radius, height, dir, length + skinWidth, filter());
        if (!hit) {
            position_ += remaining;
            break;
        }
        // Stop a skin short of the surface, backing off a little when closer:
        // sweeps that start in touch are slow and may miss their way out.
        float travel = std::clamp(hit->distance - skinWidth, -skinWidth, length);
        position_ += dir * travel;
        Vec3 rest = dir * (length - std::max(travel, 0.0f));
        Vec3 n = hit->normal;
        if (horizontal) {
            if (walkable(n)) {
                noteHit(*hit);
                rest -= n * dot(rest, n);  // up or down along the slope
            } else {
                if (allowStep && hit->point.y <= position_.y + stepHeight && tryStepUp(rest, *hit)) break;
                noteHit(*hit);
                Vec3 away = flat(n).normalized();
                if (away.lengthSquared() == 0) break;
                rest -= away * dot(rest, away);
                rest.y = 0;
                // Into a corner: the second wall would push it back into the first.
                if (lastWall.lengthSquared() > 0 && dot(rest, lastWall) < -1e-6f) break;
                lastWall = away;
            }
        } else if (rest.y < 0 && (walkable(n) || standsOnEdge(*hit))) {
            noteHit(*hit);
            onFloor_ = true;
            floorNormal_ = walkable(n) ? n : kUp;
            break;  // it stands: gravity does not slide it down a walkable slope
        } else {
            noteHit(*hit);
            if (rest.y > 0 && n.y < 0) break;  // a ceiling stops the rise
            rest -= n * dot(rest, n);          // too steep: it slides down along it
        }
        if (dot(rest, motion) <= 1e-9f) break;  // never back against the move
        remaining = rest;
    }
    return position_;
}

bool CharacterMover::tryStepUp(const Vec3& rest, const RaycastHit& lip) {
    PhysicsWorld& world = physics();
    QueryFilter f = filter();
    Vec3 from = position_;
    float climb = stepHeight;
    if (auto above = world.capsuleCast(centerAt(from), radius, height, kUp, stepHeight + skinWidth, f))
        climb = std::max(0.0f, above->distance - skinWidth);
    if (climb < 0.01f) return false;
    Vec3 raised = from + kUp * climb;

    // Across at the raised height: at least far enough to put the feet over the lip.
    Vec3 across = flat(rest);
    Vec3 dir = across.normalized();
    if (dir.lengthSquared() == 0) dir = -flat(lip.normal).normalized();
    if (dir.lengthSquared() == 0) return false;
    float length = std::max(across.length(), skinWidth * 2);
    Vec3 over = raised + dir * length;
    if (auto wall = world.capsuleCast(centerAt(raised), radius, height, dir, length + skinWidth, f))
        over = raised + dir * std::max(0.0f, wall->distance - skinWidth);
    if (flat(over - from).length() < 1e-4f) return false;  // a wall at that height too

    auto ground = world.capsuleCast(centerAt(over), radius, height, -kUp, climb + skinWidth * 2, f);
    if (!ground) return false;  // nothing to stand on up there
    Vec3 landing = over - kUp * std::max(0.0f, ground->distance - skinWidth);
    Vec3 saved = position_;
    position_ = landing;
    bool stands = walkable(ground->normal) || standsOnEdge(*ground);
    if (!stands || landing.y - from.y > stepHeight + skinWidth) {
        position_ = saved;
        return false;
    }
    noteHit(*ground);
    onFloor_ = true;
    floorNormal_ = walkable(ground->normal) ? ground->normal : kUp;
    return true;
}

void CharacterMover::probeGround(bool snap) {
    PhysicsWorld& world = physics();
    QueryFilter f = filter();
    float probeRadius = radius * 0.9f;
    Vec3 origin = position_ + kUp * (radius + skinWidth);
    float slack = (radius - probeRadius) + 2 * skinWidth;  // the probe's bottom above the ground when standing
    float reach = slack + skinWidth + (snap ? snapDistance : 0);
    auto hit = world.sphereCast(origin, probeRadius, -kUp, reach, f);
    if (!hit) return;
    if (!walkable(hit->normal) && !standsOnEdge(*hit)) return;
    if (std::none_of(hits_.begin(), hits_.end(), [&](const RaycastHit& h) { return h.worldId == hit->worldId; }))
        hits_.push_back(*hit);
    onFloor_ = true;
    floorNormal_ = walkable(hit->normal) ? hit->normal : kUp;
    float drop = hit->distance - slack;
    if (!snap || drop <= 0.001f) return;
    // Down onto the ground (a step down, a slope), the whole capsule swept.
    auto down = world.capsuleCast(centerAt(position_), radius, height, -kUp, drop + skinWidth, f);
    position_ -= kUp * (down ? std::max(0.0f, down->distance - skinWidth) : drop);
}

}  // namespace engine
