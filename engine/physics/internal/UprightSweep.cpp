// The sweep as a point moving against a rounded shape: the sweep's core
// segment (vertical) is added to the other shape's core, their radii summed,
// so the question becomes where a point on a line first comes within a radius
// of a vertical segment (capsule against capsule) or of a box (capsule
// against box, in the box's own frame).
#include "engine/physics/internal/UprightSweep.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

// Bullet's advance stops anywhere within a millimetre's gap, mostly within a
// tenth of one; the touch here is at a tenth.
constexpr btScalar kTouch = 0.0001f;
constexpr btScalar kUprightSlack = 1e-5f;   // how far from vertical a turned shape's y axis may lean
constexpr btScalar kNever = 2;              // a fraction past the end of the move

// The local y axis of a basis still points up: the shape is turned about the vertical alone.
bool upright(const btMatrix3x3& b) {
    return std::fabs(b[0][1]) < kUprightSlack && std::fabs(b[2][1]) < kUprightSlack && b[1][1] > 1 - kUprightSlack &&
           std::fabs(b[1][0]) < kUprightSlack && std::fabs(b[1][2]) < kUprightSlack;
}

// The first t >= 0 at which p + t * d is within r of the segment a-b (a != b
// or a point), for a p that starts farther than r from it; kNever if never.
btScalar firstTouch(const btVector3& p, const btVector3& d, const btVector3& a, const btVector3& b, btScalar r) {
    btScalar best = kNever;
    const btVector3 ab = b - a, ap = p - a;
    const btScalar abab = ab.dot(ab), dd = d.dot(d);
    if (dd <= 0) return best;
    if (abab > 0) {
        // The round side: the distance across the segment's line, within its length.
        const btScalar abd = ab.dot(d), abap = ab.dot(ap);
        const btScalar qa = abab * dd - abd * abd;
        const btScalar qb = abab * ap.dot(d) - abap * abd;
        const btScalar qc = abab * ap.dot(ap) - abap * abap - r * r * abab;
        const btScalar disc = qb * qb - qa * qc;
        if (qa > 0 && disc >= 0) {
            const btScalar t = (-qb - std::sqrt(disc)) / qa;
            const btScalar along = abap + t * abd;
            if (t >= 0 && along >= 0 && along <= abab) best = t;
        }
    }
    // The ends, as spheres.
    for (const btVector3* end : {&a, &b}) {
        const btVector3 ep = p - *end;
        const btScalar hb = ep.dot(d), hc = ep.dot(ep) - r * r;
        const btScalar disc = hb * hb - dd * hc;
        if (disc < 0) continue;
        const btScalar t = (-hb - std::sqrt(disc)) / dd;
        if (t >= 0 && t < best) best = t;
    }
    return best;
}

btVector3 clampToBox(const btVector3& p, const btVector3& half) {
    return {std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
            std::clamp(p.z(), -half.z(), half.z())};
}

// The first t in [0, 1] at which p + t * d comes within r of the box
// [-half, half]; kNever if it does not. Starts already within count as 0.
btScalar firstTouchOfBox(const btVector3& p, const btVector3& d, const btVector3& half, btScalar r) {
    if ((p - clampToBox(p, half)).length2() <= r * r) return 0;
    // Through the box grown by r on every side (slabs) ...
    btScalar enter = 0, leave = 1;
    for (int i = 0; i < 3; ++i) {
        const btScalar lo = -half[i] - r, hi = half[i] + r;
        if (std::fabs(d[i]) < 1e-12f) {
            if (p[i] < lo || p[i] > hi) return kNever;
            continue;
        }
        btScalar t0 = (lo - p[i]) / d[i], t1 = (hi - p[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return kNever;
    }
    // (Starting inside the grown box, near an edge or a corner but not within
    // r of the box, is the same question from where it is.)
    // ... entering through a face: the touch; through an edge's or a corner's
    // part of the grown box: the rounded edges there decide.
    const btVector3 q = p + d * enter;
    int outside = 0;
    btScalar side[3];
    for (int i = 0; i < 3; ++i) {
        side[i] = q[i] > half[i] ? 1 : q[i] < -half[i] ? -1 : 0;
        outside += side[i] != 0;
    }
    if (outside <= 1) return enter;
    const btVector3 corner(side[0] * half.x(), side[1] * half.y(), side[2] * half.z());
    btScalar best = kNever;
    for (int i = 0; i < 3; ++i) {
        // The edges along axis i through this part: along the whole box's length.
        if (outside == 2 && side[i] != 0) continue;
        btVector3 a = corner, b = corner;
        a[i] = -half[i];
        b[i] = half[i];
        best = std::min(best, firstTouch(p, d, a, b, r));
    }
    return best <= 1 ? best : kNever;
}

// Against an upright segment of half length `h` about `center` with radius `r`
// (another character's capsule, or a sphere with h = 0).
SweepAnswer againstSegment(const UprightSweep& s, const btVector3& center, btScalar h, btScalar r,
                           SweepContact& out) {
    const btScalar reach = s.radius + r + kTouch, core = s.halfHeight + h;
    const btVector3 p = s.from - center;
    const btVector3 a(0, -core, 0), b(0, core, 0);
    auto distance = [&](const btVector3& q) {
        return (q - btVector3(0, std::clamp(q.y(), -core, core), 0)).length();
    };
    btScalar t = 0;
    if (distance(p) > reach) {
        t = firstTouch(p, s.motion, a, b, reach);
        if (t > 1) return SweepAnswer::Miss;
    }
    const btVector3 q = p + s.motion * t;
    btVector3 n = q - btVector3(0, std::clamp(q.y(), -core, core), 0);
    const btScalar len = n.length();
    if (len < 1e-6f) return SweepAnswer::NotMine;  // one core inside the other: Bullet's penetration solver knows
    n /= len;
    // The other core's point nearest to the sweep's: the top of where their heights overlap.
    const btScalar y = std::clamp(q.y() + s.halfHeight, -h, h);
    out = {t, n, center + btVector3(0, y, 0) + n * r};
    return SweepAnswer::Hit;
}

// Against a box turned about the vertical: in the box's frame, the sweep's core
// makes the box taller by its half length, the radii add to the box's margin.
SweepAnswer againstBox(const UprightSweep& s, const btBoxShape& box, const btTransform& pose, SweepContact& out) {
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3 inner = box.getHalfExtentsWithoutMargin();
    const btScalar margin = box.getMargin(), reach = s.radius + margin + kTouch;
    const btVector3 half(inner.x(), inner.y() + s.halfHeight, inner.z());
    // A vector times a basis is the basis's transpose (its inverse) times the vector.
    const btVector3 p = (s.from - pose.getOrigin()) * basis;
    const btVector3 d = s.motion * basis;
    const btScalar t = firstTouchOfBox(p, d, half, reach);
    if (t > 1) return SweepAnswer::Miss;
    const btVector3 q = p + d * t;
    const btVector3 nearest = clampToBox(q, half);
    btVector3 n = q - nearest;
    const btScalar len = n.length();
    if (len < 1e-6f) return SweepAnswer::NotMine;  // the core inside the box: Bullet's penetration solver knows
    n /= len;
    const btVector3 onInner(nearest.x(), std::clamp(q.y() + s.halfHeight, -inner.y(), inner.y()), nearest.z());
    out = {t, basis * n, pose(onInner + n * margin)};
    return SweepAnswer::Hit;
}

// The overlap of a point with a rounded shape: `away` from the shape's core
// to the point, `reach` the summed radii.
SweepAnswer overlapOf(const btVector3& away, btScalar reach, UprightOverlap& out) {
    const btScalar len = away.length();
    if (len >= reach) return SweepAnswer::Miss;
    if (len < 1e-6f) return SweepAnswer::NotMine;
    out = {len - reach, away / len};
    return SweepAnswer::Hit;
}

}  // namespace

SweepAnswer OverlapOfUpright(const btVector3& center, btScalar radius, btScalar halfHeight,
                             const btCollisionObject& other, UprightOverlap& out) {
    const btCollisionShape* shape = other.getCollisionShape();
    const btTransform& pose = other.getWorldTransform();
    if (!shape || shape->getLocalScaling() != btVector3(1, 1, 1)) return SweepAnswer::NotMine;
    auto againstCore = [&](btScalar h, btScalar r) {
        const btScalar core = halfHeight + h;
        const btVector3 p = center - pose.getOrigin();
        return overlapOf(p - btVector3(0, std::clamp(p.y(), -core, core), 0), radius + r, out);
    };
    switch (shape->getShapeType()) {
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = *static_cast<const btCapsuleShape*>(shape);
            if (capsule.getUpAxis() != 1 || !upright(pose.getBasis())) return SweepAnswer::NotMine;
            return againstCore(capsule.getHalfHeight(), capsule.getRadius());
        }
        case SPHERE_SHAPE_PROXYTYPE: return againstCore(0, static_cast<const btSphereShape*>(shape)->getRadius());
        case BOX_SHAPE_PROXYTYPE: {
            if (!upright(pose.getBasis())) return SweepAnswer::NotMine;
            const auto& box = *static_cast<const btBoxShape*>(shape);
            const btMatrix3x3& basis = pose.getBasis();
            const btVector3 inner = box.getHalfExtentsWithoutMargin();
            const btVector3 half(inner.x(), inner.y() + halfHeight, inner.z());
            const btVector3 p = (center - pose.getOrigin()) * basis;
            const SweepAnswer a = overlapOf(p - clampToBox(p, half), radius + box.getMargin(), out);
            if (a == SweepAnswer::Hit) out.normal = basis * out.normal;
            return a;
        }
        default: return SweepAnswer::NotMine;
    }
}

SweepAnswer SweepUprightAgainst(const UprightSweep& sweep, const btCollisionObject& other, SweepContact& contact) {
    const btCollisionShape* shape = other.getCollisionShape();
    const btTransform& pose = other.getWorldTransform();
    if (!shape || shape->getLocalScaling() != btVector3(1, 1, 1)) return SweepAnswer::NotMine;
    switch (shape->getShapeType()) {
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = *static_cast<const btCapsuleShape*>(shape);
            if (capsule.getUpAxis() != 1 || !upright(pose.getBasis())) return SweepAnswer::NotMine;
            return againstSegment(sweep, pose.getOrigin(), capsule.getHalfHeight(), capsule.getRadius(), contact);
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return againstSegment(sweep, pose.getOrigin(), 0, static_cast<const btSphereShape*>(shape)->getRadius(),
                                  contact);
        case BOX_SHAPE_PROXYTYPE:
            if (!upright(pose.getBasis())) return SweepAnswer::NotMine;
            return againstBox(sweep, *static_cast<const btBoxShape*>(shape), pose, contact);
        default: return SweepAnswer::NotMine;
    }
}

}  // namespace engine::physics_detail
