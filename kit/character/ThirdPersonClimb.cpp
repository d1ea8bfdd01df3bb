// The fighter's climbing: ledges (boxes and low walls tagged "Climbable")
// and ladders (trigger boxes tagged "Ladder"). Every climbing move goes
// through the character mover, so a climb can be stopped by what is in the
// way but never passes through it.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/core/AnimatorNames.h"

namespace kit {

namespace {

constexpr float kLedgeMinRise = 0.5f, kLedgeMaxRise = 2.2f;
// At this speed the highest ledge, 2.2 m, takes about 0.74 s, well inside the 1.5 s that ClimbStep
// allows for the rise. A greater maximum rise or a slower speed must still fit that limit.
constexpr float kLedgeRiseSpeed = 3.0f;  // metres per second up the side
constexpr float kOverSpeed = 2.5f;       // across onto the top
constexpr float kMountSpeed = 3.0f;      // onto a ladder's face

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

// Null means no collider or a collider of another shape. `collider` is left untouched in the first
// case, so callers read it only after a box has come back.
const engine::BoxShape* BoxOf(const engine::GameObject& o, const engine::Collider** collider) {
    auto* c = o.getComponent<engine::Collider>();
    if (!c) return nullptr;
    *collider = c;
    return std::get_if<engine::BoxShape>(&c->shape);
}

// The highest point of a box collider, in the world.
std::optional<float> BoxTop(const engine::GameObject& o) {
    const engine::Collider* c = nullptr;
    const engine::BoxShape* box = BoxOf(o, &c);
    if (!box) return std::nullopt;
    float top = -1e9f;
    const engine::Vec3 h = box->size * 0.5f;
    // All eight corners go through the transform, so a turned box gives its real top: a 1 m cube
    // tipped 45 degrees about z reaches 0.71 m above its centre, not 0.5.
    for (float x : {-h.x, h.x})
        for (float y : {-h.y, h.y})
            for (float z : {-h.z, h.z}) top = std::max(top, o.transform().transformPoint(c->center + engine::Vec3{x, y, z}).y);
    return top;
}

struct LadderFrame {
    engine::Vec3 outward;    // away from the wall, across
    engine::Vec3 facePoint;  // where a climber at this point hangs (y as given)
    float topY = 0;
};

// A climber hangs this far off the wall: its hands on the rungs.
constexpr float kHangOff = 0.08f;

std::optional<LadderFrame> FrameOf(const engine::GameObject& ladder, const engine::Vec3& climber, float radius) {
    const engine::Collider* c = nullptr;
    const engine::BoxShape* box = BoxOf(ladder, &c);
    if (!box) return std::nullopt;
    const engine::Transform& t = ladder.transform();
    const engine::Vec3 h = box->size * 0.5f;
    engine::Vec3 local = t.inverseTransformPoint(climber);
    // A climber keeps within the ladder's width, a little in from its sides,
    // and hangs off the box's back: the wall it stands against.
    local.x = std::clamp(local.x, c->center.x - h.x * 0.8f, c->center.x + h.x * 0.8f);
    // Local z is replaced by the back face while local y stays the climber's own. With a radius of
    // 0.3 the face point then lies 0.38 m out from that back face.
    local.z = c->center.z - h.z;
    LadderFrame f;
    f.outward = Flat(t.forward()).normalized();
    f.facePoint = t.transformPoint(local) + f.outward * (radius + kHangOff);
    f.topY = t.transformPoint(c->center + engine::Vec3{0, h.y, 0}).y;
    return f;
}

}  // namespace

// Tests the capsule 3 cm above `feet` and forgives overlaps up to 1 cm, so resting contact with
// the top does not count as an obstacle. The fighter's own object is ignored because it may still
// overlap the place being tested.
bool ThirdPersonController::RoomToStand(const engine::Vec3& feet) const {
    engine::CharacterMover& m = *mover();
    engine::QueryFilter filter;
    filter.ignore = &gameObject();
    for (const auto& p : engine::physics().capsulePenetrations(m.centerAt(feet + engine::Vec3{0, 0.03f, 0}), m.radius,
                                                               m.height, filter))
        if (p.depth > 0.01f) return false;
    return true;
}

// Works from the contacts the mover holds, which is why onPhysicsStep calls it after Walk has
// moved. The first contact that passes every test starts the climb; a failed one leaves climb_ as
// it was.
bool ThirdPersonController::TryStartLedgeClimb() {
    engine::CharacterMover& m = *mover();
    const engine::Vec3 dir = Flat(MoveDirection());
    if (dir.length() < 0.3f) return false;
    const engine::Vec3 feet = position();
    for (const engine::RaycastHit& hit : m.hits()) {
        // A normal more than about 20 degrees off level belongs to a floor, ceiling or slope, not
        // to a side that can be climbed.
        if (!hit.object || hit.object->tag() != "Climbable" || std::abs(hit.normal.y) > 0.35f) continue;
        const engine::Vec3 out = Flat(hit.normal).normalized();
        // The push must be within 60 degrees of straight into the wall, so brushing along it does
        // not start a climb.
        if (engine::dot(dir.normalized(), -out) < 0.5f) continue;
        const std::optional<float> top = BoxTop(*hit.object);
        if (!top) continue;
        const float rise = *top - feet.y;
        if (rise < kLedgeMinRise || rise > kLedgeMaxRise) continue;
        // Against the wall the feet are about one radius from it, so this puts them some 0.35 m in
        // from the edge. The point has to be known before the climb begins, since a ledge without
        // room on top is refused.
        engine::Vec3 stand = feet - out * (m.radius + 0.35f);
        stand.y = *top + 0.02f;
        if (!RoomToStand(stand)) continue;
        climb_ = {};
        climb_.kind = ClimbKind::Ledge;
        climb_.phase = ClimbPhase::Up;
        climb_.wallNormal = out;
        climb_.standPoint = stand;
        climb_.topY = *top;
        velocity_ = {};
        // UpdateSprint does not run during a climb, so the sprint has to be stopped here, through
        // the virtual step that lets a subclass hear of it.
        if (isSprinting()) SetSprinting(false);
        if (engine::AnimatorParameters* a = animator()) {
            a->setBool(animatorIds().IsClimbing, true);
            a->setFloat(animatorIds().ClimbSpeed, 1.5f);
        }
        return true;
    }
    return false;
}

bool ThirdPersonController::TryStartLadder() {
    engine::CharacterMover& m = *mover();
    const engine::Vec3 dir = Flat(MoveDirection());
    if (dir.length() < 0.3f) return false;
    const engine::Vec3 feet = position();
    engine::QueryFilter filter;
    // The ladder's box is a trigger, which this query must ask for explicitly. The sphere spans
    // from 0.5 m below the feet to 1.5 m above, so a ladder is found from its foot and from the
    // walkway over it.
    filter.hitTriggers = true;
    filter.ignore = &gameObject();
    for (engine::GameObject* o : engine::physics().overlapSphere(feet + engine::Vec3{0, 0.5f, 0}, 1.0f, filter)) {
        if (!o || o->tag() != "Ladder") continue;
        std::optional<LadderFrame> f = FrameOf(*o, feet, m.radius);
        if (!f) continue;
        const engine::Vec3 way = dir.normalized();
        const float fromFace = engine::dot(Flat(feet - f->facePoint), f->outward);  // < 0: on the wall's side
        const float across = (Flat(feet - f->facePoint) - f->outward * fromFace).length();
        // Filled in before the tests below. If they fail, kind is still None, so isClimbing stays
        // false and the leftover values have no effect.
        climb_ = {};
        climb_.wallNormal = f->outward;
        climb_.topY = f->topY;
        climb_.facePoint = f->facePoint;
        // Getting on from the front: feet at least 0.6 m below the top, moving within about 53
        // degrees of straight into the wall, and near the face point.
        if (feet.y < f->topY - 0.6f && engine::dot(way, -f->outward) > 0.6f && fromFace > -0.1f &&
            fromFace < 1.0f && across < 0.5f) {
            climb_.phase = ClimbPhase::OnLadder;
        } else if (grounded_ && std::abs(feet.y - f->topY) < 0.35f && engine::dot(way, f->outward) > 0.6f &&
                   fromFace > -1.6f && fromFace < 0.2f && across < 0.5f) {
            // Getting on from above: standing near the top's height, on the wall's side of the
            // face, and walking outward. Someone who has just stepped off is moving inward and so
            // is not taken back on.
            climb_.phase = ClimbPhase::StepOn;
        } else {
            continue;
        }
        climb_.kind = ClimbKind::Ladder;
        velocity_ = {};
        if (isSprinting()) SetSprinting(false);
        if (engine::AnimatorParameters* a = animator()) a->setBool(animatorIds().IsClimbing, true);
        return true;
    }
    return false;
}

// Every climb finishes here, whether it arrived, was blocked or was cut short. Walk takes over on
// the next step, starting from zero velocity and the mover's own word on the floor.
void ThirdPersonController::EndClimb() {
    climb_ = {};
    velocity_ = {};
    engine::CharacterMover* m = mover();
    grounded_ = m && m->isOnFloor();
    if (engine::AnimatorParameters* a = animator()) {
        a->setBool(animatorIds().IsClimbing, false);
        a->setFloat(animatorIds().ClimbSpeed, 1);
    }
}

// Runs in place of Walk, so gravity does not act during a climb, and advances one phase per step.
// `feet` is the position before the move; the arrival tests call position() again to see where the
// mover really got to.
void ThirdPersonController::ClimbStep(float dt) {
    engine::CharacterMover& m = *mover();
    climb_.elapsed += dt;
    const engine::Vec3 feet = position();
    // Across towards a point, no faster than `speed`.
    auto toward = [&](const engine::Vec3& point, float speed) {
        engine::Vec3 to = Flat(point - feet);
        const float d = to.length();
        // The cap at d / dt makes the last step end on the point: with 0.02 m left and a 0.02 s
        // step the speed is 1 m/s, not 2.5, so it does not swing to and fro.
        return d < 1e-4f ? engine::Vec3{} : to / d * std::min(speed, d / dt);
    };
    if (isDead) {
        EndClimb();
        return;
    }
    switch (climb_.phase) {
        case ClimbPhase::Up: {
            // Straight up the side, then over the top.
            m.moveAndSlide({0, kLedgeRiseSpeed, 0});
            // A ceiling or a blocked rise gives up here. The elapsed time is not reset for Over,
            // so its 2.2 s limit covers both phases.
            if (m.isOnCeiling() || climb_.elapsed > 1.5f) return EndClimb();
            if (position().y >= climb_.topY + 0.02f) climb_.phase = ClimbPhase::Over;
            return;
        }
        case ClimbPhase::Over: {
            engine::Vec3 v = toward(climb_.standPoint, kOverSpeed);
            m.moveAndSlide(v);
            if (Flat(climb_.standPoint - position()).length() < 0.05f || climb_.elapsed > 2.2f) EndClimb();
            return;
        }
        case ClimbPhase::StepOn: {
            // Out over the edge to the ladder's face, then down.
            engine::Vec3 v = toward(climb_.facePoint, kMountSpeed);
            // Reaches 3 cm above the top in a single step, so the feet clear the edge while moving
            // out: 0.07 m to go in 0.02 s is 5 m/s.
            v.y = (climb_.topY + 0.03f - feet.y) / dt;
            m.moveAndSlide(v);
            if (Flat(climb_.facePoint - position()).length() < 0.05f) climb_.phase = ClimbPhase::OnLadder;
            if (climb_.elapsed > 1.5f) EndClimb();
            return;
        }
        case ClimbPhase::OnLadder: {
            if (jumpBuffer_ > 0) {
                // Let go, pushed a little off the wall.
                jumpBuffer_ = 0;
                // Worked out before EndClimb, which clears the wall normal; the velocity and
                // grounded_ are set after it, because it overwrites both.
                const engine::Vec3 off = climb_.wallNormal * 2.5f + engine::Vec3{0, 2.0f, 0};
                EndClimb();
                velocity_ = off;
                grounded_ = false;
                return;
            }
            // Reads the stick directly, not MoveDirection, so forward means up whichever way the
            // camera looks.
            climb_.climbInput = std::clamp(moveInput_.y, -1.0f, 1.0f);
            if (std::abs(climb_.climbInput) < 0.2f) climb_.climbInput = 0;
            // The pull towards the face point goes on while climbing, which brings a climber that
            // mounted up to a metre away onto the rungs.
            engine::Vec3 v = toward(climb_.facePoint, kMountSpeed);
            v.y = climb_.climbInput * ladderSpeed;
            m.moveAndSlide(v);
            if (engine::AnimatorParameters* a = animator()) a->setFloat(animatorIds().ClimbSpeed, std::abs(climb_.climbInput));
            const float y = position().y;
            if (climb_.climbInput > 0 && y >= climb_.topY - 0.1f) {
                climb_.phase = ClimbPhase::StepOff;
                // Time spent on the ladder is unlimited, so the clock restarts or StepOff's 1.5 s
                // limit could already have passed.
                climb_.elapsed = 0;
                // With a radius of 0.3 this is 1.2 m inward from the face point, or 0.82 m behind
                // the ladder's back face.
                climb_.standPoint = climb_.facePoint - climb_.wallNormal * (2 * m.radius + 0.6f);
            } else if (climb_.climbInput < 0 && m.isOnFloor()) {
                // Needs a downward push, so a climber who has just mounted from the ground is not
                // dropped while its feet still touch the floor.
                EndClimb();
            }
            return;
        }
        case ClimbPhase::StepOff: {
            engine::Vec3 v{};
            // Rises first and crosses after, so the feet are over the edge before they move
            // towards the wall.
            if (feet.y < climb_.topY + 0.04f) v.y = kLedgeRiseSpeed;
            else v = toward(climb_.standPoint, kOverSpeed);
            m.moveAndSlide(v);
            if (Flat(climb_.standPoint - position()).length() < 0.08f || climb_.elapsed > 1.5f) EndClimb();
            return;
        }
    }
}

}  // namespace kit
