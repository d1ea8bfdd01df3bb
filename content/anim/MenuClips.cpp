// The shop's presentation: a turn with a hop to show the figure all round, the
// sword drawn from the back, a flourish, a salute, the sword put away, and the
// figure settles hands on hips (the stance it keeps while presented).
#include "content/anim/HumanoidClips.h"
#include "content/anim/Poses.h"

namespace content::anim {

namespace {

using poses::Proud;
using poses::Stand;

BodyPose Turned(float degrees, float hop) {
    BodyPose p = Stand();
    p.root = {0, degrees, 0};
    p.hipsShift = {0, hop, 0};
    if (hop > 0) {
        p.rightArm = {{0.5f, -0.8f, 0.1f}, {0.3f, -0.6f, 0.4f}, {0, 0, 1}};
        p.leftArm = {{-0.5f, -0.8f, 0.1f}, {-0.3f, -0.6f, 0.4f}, {0, 0, 1}};
    }
    return p;
}

BodyPose WithRightArm(BodyPose p, ArmAim arm, Vec3 chest = {}) {
    p.rightArm = arm;
    p.chest = chest;
    return p;
}

}  // namespace

void MakeMenuClips(HumanoidClips& c) {
    engine::ClipBuilder b("MenuPlay", 4.2f);
    KeyPose(b, 0, Turned(0, 0));
    KeyPose(b, 0.25f, Turned(50, 0.16f));
    KeyPose(b, 0.55f, Turned(180, 0.06f));
    KeyPose(b, 0.82f, Turned(300, 0));
    KeyPose(b, 1.1f, Turned(360, 0), true);

    BodyPose reach = WithRightArm(Stand(), poses::ReachForHolster(), {-2, 14, 0});
    reach.head = {-4, -12, 0};
    KeyPose(b, 1.45f, reach, true);
    b.event(1.45f, kEventDraw);
    KeyPose(b, 1.7f, WithRightArm(Stand(), {{0.35f, 0.9f, 0.2f}, {0, 0.8f, 0.6f}, {0.2f, 0.6f, 0.8f}}));
    // The flourish: cocked to the right, swept across, carried through.
    BodyPose cocked = WithRightArm(Stand(), {{0.85f, -0.1f, -0.35f}, {-0.1f, 0.3f, -0.95f}, {-0.55f, 0.3f, -1}}, {0, 35, 0});
    cocked.head = {0, -35, 0};
    KeyPose(b, 2.0f, cocked, true);
    BodyPose swept = WithRightArm(Stand(), {{0.3f, -0.1f, 1}, {0.05f, 0, 1}, {-0.7f, 0.1f, 1}}, {4, -5, 0});
    KeyPose(b, 2.18f, swept);
    BodyPose through = WithRightArm(Stand(), {{-0.15f, -0.3f, 1}, {-0.85f, -0.1f, 0.45f}, {-1, 0, -0.3f}}, {4, -30, 0});
    through.head = {0, 30, 0};
    KeyPose(b, 2.38f, through);
    // The salute: the blade upright before the face.
    BodyPose salute = WithRightArm(Stand(), {{0.18f, -0.8f, 0.55f}, {-0.25f, 0.55f, 0.8f}, {0, 1, 0.4f}}, {-5, 0, 0});
    salute.head = {-5, 0, 0};
    KeyPose(b, 2.8f, salute, true);
    KeyPose(b, 3.15f, salute, true);
    KeyPose(b, 3.4f, WithRightArm(Stand(), {{0.3f, 1, 0.1f}, {0, 1, 0.2f}, {-0.3f, 0.2f, -1}}));
    KeyPose(b, 3.6f, reach, true);
    b.event(3.6f, kEventSheathe);
    KeyPose(b, 4.2f, Proud(), true);
    c.menuPlay = b.build();

    engine::ClipBuilder idle("MenuIdle", 3.0f, true);
    BodyPose in = Proud();
    in.chest = {-7.5f, 0, 0};
    in.head = {-7, 6, 0};
    in.hipsShift = {0, 0.006f, 0};
    KeyPose(idle, 0, Proud());
    KeyPose(idle, 1.5f, in);
    KeyPose(idle, 3.0f, Proud());
    c.menuIdle = idle.build();
}

}  // namespace content::anim
