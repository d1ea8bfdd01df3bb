#pragma once
// The stances the clips are made from, shared between them so that one clip
// ends where the next begins (idle, guard, the combo's swings).
#include "content/anim/BodyPose.h"

namespace content::anim::poses {

// Standing at ease, arms hanging.
BodyPose Stand();
// Sword drawn and held ready, the weight low, the left foot forward.
BodyPose Guard();
// The right arm of the guard, for armed walking and running.
ArmAim GuardRightArm();
// Hands on the hips, chest out: the shop's stance.
BodyPose Proud();
// The right hand over the right shoulder at the holstered sword's grip,
// the blade down along the holster (the moment of drawing and sheathing).
ArmAim ReachForHolster();

}  // namespace content::anim::poses
