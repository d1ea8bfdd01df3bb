/*
 * Turns poses, whose limbs are given as directions, into joint rotations and keys them into a
 * clip. KeyPose drives this: torso and head angles become quaternions directly, while solveArm and
 * solveLeg give each limb an upper joint, a hinge and an end joint, each relative to its parent.
 * The leg directions also set the hips' height. ArmReach, Mirrored and Mix work a step earlier, on
 * aims and poses alone, so their results can still be changed before keying.
 */
#include "content/anim/BodyPose.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/HumanoidRig.h"

namespace content::anim {

using engine::Quat;
namespace rig = engine::rig;

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265f;

Vec3 unit(const Vec3& v, const Vec3& fallback) {
    Vec3 n = v.normalized();
    return n.lengthSquared() > 0 ? n : fallback;
}

// The part of `hint` square to `a`, or of the next hint when that is too small.
Vec3 square(const Vec3& a, std::initializer_list<Vec3> hints) {
    for (const Vec3& h : hints) {
        // This leaves the square part only if a has unit length. For a = (0, -1, 0), the hint (0,
        // -1, 0) leaves nothing and the next is tried, while (0, -1, 1) leaves (0, 0, 1).
        Vec3 p = h - a * engine::dot(h, a);
        if (p.length() > 1e-3f) return p.normalized();
    }
    return {0, 0, 1};
}

// A limb joint's rotation that lays the limb (its local -y) along `along`, with
// its local +z facing `zAxis` (square to it).
Quat limbFrame(const Vec3& along, const Vec3& zAxis) { return Quat::lookRotation(zAxis, -along); }

// A hinge about local x that takes the limb's -y to `dirInParent` (given in the
// limb's own frame; its x part is ignored).
Quat hinge(const Vec3& dir) {
    // Straight on, (0, -1, 0), gives 0 degrees; (0, 0, -1) gives 90, the way a knee folds, and (0,
    // 0, 1) gives -90, the way an elbow does.
    float degrees = std::atan2(-dir.z, -dir.y) * kRadToDeg;
    return Quat::fromAxisAngle({1, 0, 0}, degrees);
}

struct ArmSolve {
    Quat upper, lower, hand;
};

ArmSolve solveArm(const ArmAim& aim) {
    const Vec3 a = unit(aim.upper, {0, -1, 0});
    const Vec3 f = unit(aim.fore, a);
    const Vec3 b = unit(aim.blade, {0, 0, 1});
    // The elbow bends towards the forearm; a straight arm turns its hinge towards the blade.
    Quat u = limbFrame(a, square(a, {f, b, {0, 0, 1}, {0, 1, 0}}));
    // In the upper arm's frame f has no real x part, because the z axis was chosen from f itself,
    // so the hinge alone reaches it.
    Quat e = hinge(u.inverse().rotate(f));
    Quat w = u * e;
    // The fist keeps on from the forearm as far as the blade lets it.
    Quat h = Quat::lookRotation(w.inverse().rotate(b), {0, 1, 0});
    return {u, e, h};
}

struct LegSolve {
    Quat upper, lower, foot;
};

LegSolve solveLeg(const LegAim& aim, const Quat& hips) {
    // Leg aims are in the figure's frame but the upper leg hangs from the hips, so the hips' turn
    // is undone first; without this a twist of the hips would swing the feet along.
    const Quat toHips = hips.inverse();
    const Vec3 t = unit(toHips.rotate(aim.thigh), {0, -1, 0});
    const Vec3 s = unit(toHips.rotate(aim.shin), t);
    // The knee folds backwards: the shin lies on the thigh's -z side.
    Quat u = limbFrame(t, square(t, {-s, {0, 0, 1}, {0, 1, 0}}) );
    Quat k = hinge(u.inverse().rotate(s));
    Quat shin = u * k;
    Vec3 foot = unit(toHips.rotate(aim.foot), {0, 0, 1});
    Vec3 up = toHips.rotate({0, 1, 0});
    Quat f = Quat::lookRotation(shin.inverse().rotate(foot), shin.inverse().rotate(up));
    return {u, k, f};
}

// Hips height if this leg stands: only the vertical share of each bone counts. A leg straight down
// gives restHipsHeight, while a level thigh over an upright shin gives kThigh less.
float legDrop(const LegAim& leg) {
    Vec3 t = unit(leg.thigh, {0, -1, 0}), s = unit(leg.shin, t);
    return 0.02f + rig::kThigh * -t.y + rig::kShin * -s.y + rig::kAnkle;
}

float restHipsHeight() { return rig::kAnkle + rig::kThigh + rig::kShin + 0.02f; }

Vec3 mirrorDir(const Vec3& v) { return {-v.x, v.y, v.z}; }
Vec3 mirrorEuler(const Vec3& e) { return {e.x, -e.y, -e.z}; }
ArmAim mirrorArm(const ArmAim& a) { return {mirrorDir(a.upper), mirrorDir(a.fore), mirrorDir(a.blade)}; }
LegAim mirrorLeg(const LegAim& l) { return {mirrorDir(l.thigh), mirrorDir(l.shin), mirrorDir(l.foot)}; }

}  // namespace

ArmAim ArmReach(Vec3 hand, Vec3 blade, float side, Vec3 pole) {
    const Vec3 shoulder{0.19f * side, 0.2f, 0};
    const float a = rig::kUpperArm, b = rig::kLowerArm;
    if (pole.lengthSquared() == 0) pole = {0.6f * side, -1, -0.4f};
    Vec3 toHand = hand - shoulder;
    // The lower bound keeps the division by d finite; the upper leaves the elbow slightly bent.
    // For a hand out of reach the wrist stops short on the same line.
    float d = std::clamp(toHand.length(), 0.05f, a + b - 0.002f);
    Vec3 dir = unit(toHand, {0, -1, 0});
    // The elbow: on the circle the two bones allow, on the pole's side.
    float cosAtShoulder = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
    // Law of cosines: with a, b and d equal the cosine is 0.5, so the upper arm stands 60 degrees
    // off the line to the hand. The clamp keeps this root real when no triangle fits.
    float sinAtShoulder = std::sqrt(1 - cosAtShoulder * cosAtShoulder);
    Vec3 bendTowards = square(dir, {pole, {0, -1, 0}, {0, 0, -1}});
    Vec3 elbow = shoulder + (dir * cosAtShoulder + bendTowards * sinAtShoulder) * a;
    Vec3 wrist = shoulder + dir * d;
    return {elbow - shoulder, wrist - elbow, blade};
}

float HipsHeight(const BodyPose& pose) {
    return std::max(legDrop(pose.rightLeg), legDrop(pose.leftLeg));
}

BodyPose Mirrored(const BodyPose& p) {
    BodyPose m = p;
    m.root = mirrorEuler(p.root);
    m.hipsShift = {-p.hipsShift.x, p.hipsShift.y, p.hipsShift.z};
    m.hips = mirrorEuler(p.hips);
    m.spine = mirrorEuler(p.spine);
    m.chest = mirrorEuler(p.chest);
    m.neck = mirrorEuler(p.neck);
    m.head = mirrorEuler(p.head);
    m.rightArm = mirrorArm(p.leftArm);
    m.leftArm = mirrorArm(p.rightArm);
    m.rightLeg = mirrorLeg(p.leftLeg);
    m.leftLeg = mirrorLeg(p.rightLeg);
    return m;
}

// Angles are mixed as plain numbers, so 350 to 10 degrees passes through 180, not 0. Opposite
// directions cancel half way, and the solver then uses its fallback.
BodyPose Mix(const BodyPose& a, const BodyPose& b, float t) {
    auto v = [t](const Vec3& x, const Vec3& y) { return engine::lerp(x, y, t); };
    auto arm = [&](const ArmAim& x, const ArmAim& y) { return ArmAim{v(x.upper, y.upper), v(x.fore, y.fore), v(x.blade, y.blade)}; };
    auto leg = [&](const LegAim& x, const LegAim& y) { return LegAim{v(x.thigh, y.thigh), v(x.shin, y.shin), v(x.foot, y.foot)}; };
    BodyPose m;
    m.root = v(a.root, b.root);
    m.hipsShift = v(a.hipsShift, b.hipsShift);
    // A flag has no in-between: a decides, even at t = 1.
    m.grounded = a.grounded;
    m.hips = v(a.hips, b.hips);
    m.spine = v(a.spine, b.spine);
    m.chest = v(a.chest, b.chest);
    m.neck = v(a.neck, b.neck);
    m.head = v(a.head, b.head);
    m.rightArm = arm(a.rightArm, b.rightArm);
    m.leftArm = arm(a.leftArm, b.leftArm);
    m.rightLeg = leg(a.rightLeg, b.rightLeg);
    m.leftLeg = leg(a.leftLeg, b.leftLeg);
    return m;
}

void KeyPose(engine::ClipBuilder& clip, float time, const BodyPose& p, bool stop) {
    auto euler = [](const Vec3& e) { return Quat::fromEulerDegrees(e); };
    const Quat hips = euler(p.hips);
    clip.rotateQuat(rig::Root, time, euler(p.root), stop);
    // Bending both legs takes this below 0, so the hips sink and the feet stay down. An airborne
    // pose takes its height from hipsShift.y alone.
    float rise = p.grounded ? HipsHeight(p) - restHipsHeight() : 0.0f;
    clip.moveKey(rig::Hips, time, {p.hipsShift.x, rise + p.hipsShift.y, p.hipsShift.z}, true, stop);
    clip.rotateQuat(rig::Hips, time, hips, stop);
    clip.rotateQuat(rig::Spine, time, euler(p.spine), stop);
    clip.rotateQuat(rig::Chest, time, euler(p.chest), stop);
    clip.rotateQuat(rig::Neck, time, euler(p.neck), stop);
    clip.rotateQuat(rig::Head, time, euler(p.head), stop);
    ArmSolve r = solveArm(p.rightArm), l = solveArm(p.leftArm);
    clip.rotateQuat(rig::RightUpperArm, time, r.upper, stop);
    clip.rotateQuat(rig::RightLowerArm, time, r.lower, stop);
    clip.rotateQuat(rig::RightHand, time, r.hand, stop);
    clip.rotateQuat(rig::LeftUpperArm, time, l.upper, stop);
    clip.rotateQuat(rig::LeftLowerArm, time, l.lower, stop);
    clip.rotateQuat(rig::LeftHand, time, l.hand, stop);
    LegSolve rl = solveLeg(p.rightLeg, hips), ll = solveLeg(p.leftLeg, hips);
    clip.rotateQuat(rig::RightUpperLeg, time, rl.upper, stop);
    clip.rotateQuat(rig::RightLowerLeg, time, rl.lower, stop);
    clip.rotateQuat(rig::RightFoot, time, rl.foot, stop);
    clip.rotateQuat(rig::LeftUpperLeg, time, ll.upper, stop);
    clip.rotateQuat(rig::LeftLowerLeg, time, ll.lower, stop);
    clip.rotateQuat(rig::LeftFoot, time, ll.foot, stop);
}

}  // namespace content::anim
