/*
 * Builds the fixed body poses that clips use as keys. Each function returns a fresh value and
 * shares no state, so a caller may change its copy freely. In Stand() and Proud() the left limbs
 * mirror the right by flipping the sign of x.
 */
#include "content/anim/Poses.h"

namespace content::anim::poses {

BodyPose Stand() {
    BodyPose p;
    p.rightArm = {{0.12f, -1, 0.02f}, {0.04f, -1, 0.2f}, {0.1f, -0.2f, 1}};
    p.leftArm = {{-0.12f, -1, 0.02f}, {-0.04f, -1, 0.2f}, {-0.1f, -0.2f, 1}};
    p.rightLeg = {{0.06f, -1, 0.02f}, {0.04f, -1, -0.02f}, {0.12f, 0, 1}};
    p.leftLeg = {{-0.06f, -1, 0.02f}, {-0.04f, -1, -0.02f}, {-0.12f, 0, 1}};
    return p;
}

ArmAim GuardRightArm() { return {{0.4f, -0.9f, 0.3f}, {0.05f, -0.3f, 1}, {-0.2f, 0.8f, 0.6f}}; }

// Starts from a default BodyPose, not from Stand(), so all four limbs have to be set here.
BodyPose Guard() {
    BodyPose p;
    p.chest = {6, 12, 0};
    p.spine = {4, 6, 0};
    p.head = {-4, -16, 0};
    p.rightArm = GuardRightArm();
    p.leftArm = {{-0.35f, -0.9f, 0.35f}, {0.25f, -0.25f, 1}, {0.3f, 0.3f, 1}};
    p.leftLeg = {{-0.14f, -1, 0.3f}, {-0.12f, -1, -0.04f}, {-0.2f, 0, 1}};
    p.rightLeg = {{0.14f, -1, -0.16f}, {0.12f, -1, -0.42f}, {0.35f, 0, 1}};
    p.hipsShift = {0, 0, 0.02f};
    return p;
}

// MenuPlay ends on this pose and MenuIdle starts and ends on it, so the two join without a jump.
// All four of Stand()'s limbs are replaced.
BodyPose Proud() {
    BodyPose p = Stand();
    p.chest = {-5, 0, 0};
    p.head = {-6, 0, 0};
    // Fists on the hips, elbows out.
    p.rightArm = {{0.75f, -0.65f, -0.12f}, {-0.55f, -0.75f, 0.3f}, {-0.4f, -0.3f, -1}};
    p.leftArm = {{-0.75f, -0.65f, -0.12f}, {0.55f, -0.75f, 0.3f}, {0.4f, -0.3f, -1}};
    p.rightLeg = {{0.16f, -1, 0.02f}, {0.14f, -1, 0}, {0.25f, 0, 1}};
    p.leftLeg = {{-0.16f, -1, 0.02f}, {-0.14f, -1, 0}, {-0.25f, 0, 1}};
    return p;
}

ArmAim ReachForHolster() { return {{0.12f, 0.97f, 0.08f}, {-0.3f, -0.42f, -0.75f}, {-0.42f, -1, 0.02f}}; }

}  // namespace content::anim::poses
