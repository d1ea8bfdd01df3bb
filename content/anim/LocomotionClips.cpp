// Idle, walk, run and sprint, bare-handed and with the sword held ready. The
// three gaits land the right foot at the start and the left half way, so the
// animator can blend them by speed with their phases in step.
#include <utility>
#include <vector>

#include "content/anim/HumanoidClips.h"
#include "content/anim/Poses.h"

namespace content::anim {

namespace {

using Keys = std::vector<std::pair<float, BodyPose>>;

engine::ClipRef Clip(const char* name, float seconds, bool loop, const Keys& keys) {
    engine::ClipBuilder b(name, seconds, loop);
    for (const auto& [t, pose] : keys) KeyPose(b, t, pose);
    return b.build();
}

// The sword carried ready while moving: the right arm's own swing kept small.
BodyPose Armed(BodyPose p, float sway) {
    ArmAim hold = poses::GuardRightArm();
    hold.upper.z += sway;
    hold.fore.y += sway * 0.5f;
    p.rightArm = hold;
    return p;
}

// A gait cycle from its right-foot contact and the passing pose after it:
// contact, passing, the mirrored contact, the mirrored passing, contact again.
// Armed, the right hand keeps the sword ready through the cycle (sway: how far
// it still swings).
engine::ClipRef Gait(const char* name, float seconds, const BodyPose& contact, const BodyPose& passing,
                     bool armed = false, float sway = 0) {
    auto hold = [&](BodyPose p, float s) { return armed ? Armed(std::move(p), s) : p; };
    engine::ClipBuilder b(name, seconds, true);
    KeyPose(b, 0, hold(contact, -sway));
    KeyPose(b, seconds * 0.25f, hold(passing, 0));
    KeyPose(b, seconds * 0.5f, hold(Mirrored(contact), sway));
    KeyPose(b, seconds * 0.75f, hold(Mirrored(passing), 0));
    KeyPose(b, seconds, hold(contact, -sway));
    b.event(0, kEventFootstep);
    b.event(seconds * 0.5f, kEventFootstep);
    engine::ClipRef clip = b.build();
    // Which foot: right at the start, left half way.
    auto edited = std::make_shared<engine::AnimationClip>(*clip);
    edited->events[0].arg = 1;
    edited->events[1].arg = 0;
    return edited;
}

BodyPose WalkContact() {
    BodyPose p;
    p.spine = {3, 0, 0};
    p.hips = {0, -5, 0};
    p.chest = {0, 8, 0};
    p.head = {-2, -3, 0};
    p.rightLeg = {{0.06f, -1, 0.42f}, {0.05f, -1, 0.3f}, {0.08f, 0.25f, 1}};
    p.leftLeg = {{-0.06f, -1, -0.36f}, {-0.05f, -1, -0.72f}, {-0.08f, -0.55f, 1}};
    p.rightArm = {{0.12f, -1, -0.3f}, {0.08f, -1, 0.08f}, {0.05f, -0.3f, 1}};
    p.leftArm = {{-0.12f, -1, 0.3f}, {-0.06f, -0.75f, 0.7f}, {0, 0.3f, 1}};
    return p;
}

BodyPose WalkPassing() {
    BodyPose p;
    p.spine = {3, 0, 0};
    p.rightLeg = {{0.05f, -1, -0.04f}, {0.05f, -1, 0}, {0.1f, 0, 1}};
    p.leftLeg = {{-0.06f, -1, 0.28f}, {-0.05f, -1, -0.45f}, {-0.05f, -0.25f, 1}};
    p.rightArm = {{0.12f, -1, 0}, {0.05f, -1, 0.35f}, {0.05f, 0, 1}};
    p.leftArm = {{-0.12f, -1, 0.02f}, {-0.05f, -1, 0.35f}, {0, 0, 1}};
    p.hipsShift = {0, 0.01f, 0};
    return p;
}

BodyPose RunContact(float lean, float reach) {
    BodyPose p;
    p.spine = {lean, 0, 0};
    p.chest = {lean * 0.4f, 12, 0};
    p.hips = {0, -8, 0};
    p.head = {-lean * 0.9f, -8, 0};
    p.rightLeg = {{0.05f, -1, 0.45f + reach}, {0.05f, -1, 0.15f + reach * 0.3f}, {0, 0.15f, 1}};
    p.leftLeg = {{-0.05f, -1, -0.5f - reach}, {-0.05f, -1, -1.3f - reach}, {0, -0.7f, 1}};
    p.rightArm = {{0.15f, -1, -0.55f - reach}, {0.05f, -0.25f, 1}, {0, 0.6f, 1}};
    p.leftArm = {{-0.15f, -0.85f, 0.55f + reach}, {0, 0.75f, 0.7f}, {0.3f, 0.3f, 1}};
    return p;
}

BodyPose RunFlight(float lean, float reach) {
    BodyPose p;
    p.spine = {lean, 0, 0};
    p.chest = {lean * 0.4f, 0, 0};
    p.head = {-lean * 0.9f, 0, 0};
    p.rightLeg = {{0.05f, -1, 0.0f}, {0.05f, -1, -0.45f}, {0, -0.2f, 1}};
    p.leftLeg = {{-0.05f, -0.7f, 0.65f + reach}, {-0.05f, -1, -0.25f}, {0, 0.1f, 1}};
    p.rightArm = {{0.15f, -1, 0.05f}, {0.05f, -0.1f, 1}, {0, 0.6f, 1}};
    p.leftArm = {{-0.15f, -1, 0.05f}, {-0.05f, -0.1f, 1}, {0, 0.6f, 1}};
    p.hipsShift = {0, 0.05f + reach * 0.04f, 0};
    return p;
}

}  // namespace

void MakeLocomotionClips(HumanoidClips& c) {
    // Breathing: the chest rises, the head looks about a little.
    BodyPose in = poses::Stand(), out = poses::Stand();
    in.chest = {-2.5f, 0, 0};
    in.head = {-2, 10, 0};
    in.hipsShift = {0, 0.006f, 0};
    out.head = {1, -6, 0};
    c.idle = Clip("Idle", 3.2f, true, {{0, out}, {1.6f, in}, {3.2f, out}});

    BodyPose guard = poses::Guard(), guardIn = poses::Guard();
    guardIn.chest = {4, 14, 0};
    guardIn.hipsShift = {0, -0.012f, 0.02f};
    guardIn.rightArm.blade = {-0.25f, 0.85f, 0.5f};
    c.idleArmed = Clip("IdleArmed", 2.4f, true, {{0, guard}, {1.2f, guardIn}, {2.4f, guard}});

    c.walk = Gait("Walk", 1.0f, WalkContact(), WalkPassing());
    c.run = Gait("Run", 0.7f, RunContact(10, 0), RunFlight(10, 0));
    c.sprint = Gait("Sprint", 0.56f, RunContact(18, 0.25f), RunFlight(18, 0.25f));
    c.walkArmed = Gait("WalkArmed", 1.0f, WalkContact(), WalkPassing(), true, 0.05f);
    c.runArmed = Gait("RunArmed", 0.7f, RunContact(10, 0), RunFlight(10, 0), true, 0.12f);
    c.sprintArmed = Gait("SprintArmed", 0.56f, RunContact(18, 0.25f), RunFlight(18, 0.25f), true, 0.18f);
}

}  // namespace content::anim
