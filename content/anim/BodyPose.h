#pragma once
// Poses of the humanoid rig written the way an animator thinks: where the
// limbs point, not joint angles. A pose is solved into joint rotations (the
// elbows and knees bend as hinges) and keyed whole into a clip.
//
// Frames: arm directions are in the chest's frame, leg and foot directions in
// the figure's (the Root's); +z forward, +x the figure's right, +y up.
// Directions need not be unit length. The torso and head take Euler angles in
// degrees (x bows forward, y turns to the right, z leans to the left).
//
// A grounded pose sets the hips' height so that the lower foot stands on the
// ground; an airborne one (a jump) says how far the hips rise.
#include <string>

#include "engine/anim/ClipBuilder.h"
#include "engine/core/Math.h"

namespace content::anim {

using engine::Vec3;

struct ArmAim {
    Vec3 upper{0, -1, 0};  // shoulder to elbow
    Vec3 fore{0, -1, 0};   // elbow to wrist
    Vec3 blade{0, 0, 1};   // what the fist holds points this way (a sword's blade)
};

struct LegAim {
    Vec3 thigh{0, -1, 0};
    Vec3 shin{0, -1, 0};
    Vec3 foot{0, 0, 1};  // heel to toe
};

struct BodyPose {
    Vec3 root;                   // Euler: the whole figure, turning about its feet
    Vec3 hipsShift;              // sideways and forward shift of the hips (x, z); y adds to the height
    bool grounded = true;
    Vec3 hips, spine, chest, neck, head;  // Euler
    ArmAim rightArm, leftArm;
    LegAim rightLeg, leftLeg;
};

// An arm that reaches its wrist to `hand` (chest frame, ordinary proportions)
// with the blade along `blade`; the elbow bends towards `pole` (by default down,
// out and back, as elbows go). side: 1 the right arm, -1 the left.
ArmAim ArmReach(Vec3 hand, Vec3 blade, float side = 1, Vec3 pole = {});

// The same pose for the other side (a walk's second step).
BodyPose Mirrored(const BodyPose& pose);
// Linear mix of two poses' numbers (t = 0 gives a): for in-between keys.
BodyPose Mix(const BodyPose& a, const BodyPose& b, float t);

// Keys every joint of the rig (and the hips' offset from rest) at `time`.
// stop: the body comes to rest in this pose (zero speed).
void KeyPose(engine::ClipBuilder& clip, float time, const BodyPose& pose, bool stop = false);

// The hips' height above the ground for a pose's legs (ordinary proportions).
float HipsHeight(const BodyPose& pose);

}  // namespace content::anim
