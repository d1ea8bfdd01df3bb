#pragma once
// One joint's (or one animated object's) pose relative to its parent: the
// values a clip keys and the animator writes to the object's transform.
// Units: world units and a unit quaternion.
#include <span>

#include "engine/core/Math.h"

namespace engine {

struct JointPose {
    Vec3 translation;
    Quat rotation;
    bool operator==(const JointPose&) const = default;
};

// A pose for a set of joints, indexed like the animator's targets.
using PoseSpan = std::span<JointPose>;
using ConstPoseSpan = std::span<const JointPose>;

// The shorter-arc linear blend of two poses, renormalised (t = 0 gives a).
JointPose blend(const JointPose& a, const JointPose& b, float t);

}  // namespace engine
