// Jump, fall, land, climb, the hit reaction, death, the shuriken throw, and
// drawing and sheathing the sword from the back.
#include "content/anim/HumanoidClips.h"
#include "content/anim/Poses.h"

namespace content::anim {

namespace {

using poses::Guard;
using poses::Stand;

// Depth scales the bend: the thighs lean forward and the shins back, so the knees move out over
// the feet. The head tips back almost as far as the spine leans, which keeps the gaze level. Depth
// may pass 1, as the landing's 1.1 does.
BodyPose Crouch(float depth) {
    BodyPose p = Stand();
    p.spine = {12 * depth, 0, 0};
    p.head = {-10 * depth, 0, 0};
    p.rightLeg = {{0.12f, -1, 0.65f * depth}, {0.1f, -1, -0.45f * depth}, {0.15f, 0, 1}};
    p.leftLeg = {{-0.12f, -1, 0.65f * depth}, {-0.1f, -1, -0.45f * depth}, {-0.15f, 0, 1}};
    p.rightArm = {{0.15f, -1, -0.45f * depth}, {0.1f, -1, 0.1f}, {0, 0, 1}};
    p.leftArm = {{-0.15f, -1, -0.45f * depth}, {-0.1f, -1, 0.1f}, {0, 0, 1}};
    return p;
}

// Kick swings the right thigh forward and the left one back by the same amount: 0.1 gives z of
// 0.65 and 0.
BodyPose Airborne(float kick) {
    BodyPose p = Stand();
    p.grounded = false;
    p.spine = {4, 0, 0};
    p.rightArm = {{0.75f, 0.15f, 0.3f}, {0.5f, 0.55f, 0.35f}, {0, 0.3f, 1}};
    p.leftArm = {{-0.75f, 0.2f, 0.25f}, {-0.5f, 0.6f, 0.3f}, {0, 0.3f, 1}};
    p.rightLeg = {{0.1f, -0.75f, 0.55f + kick}, {0.06f, -1, -0.3f}, {0.1f, 0.2f, 1}};
    p.leftLeg = {{-0.1f, -1, 0.1f - kick}, {-0.06f, -1, -0.5f}, {-0.1f, -0.3f, 1}};
    return p;
}

// One half of the climb, with the right hand and the left knee high; its mirror image is the other
// half.
BodyPose Climbing() {
    BodyPose p = Stand();
    p.grounded = false;
    p.spine = {6, 0, 0};
    p.head = {-14, 0, 0};
    p.rightArm = {{0.25f, 0.85f, 0.45f}, {0, 0.75f, 0.65f}, {0, 0.2f, 1}};
    p.leftArm = {{-0.35f, -0.55f, 0.6f}, {0, 0.8f, 0.6f}, {0, 0.2f, 1}};
    p.leftLeg = {{-0.12f, -0.35f, 1}, {-0.1f, -1, -0.1f}, {-0.1f, 0, 1}};
    p.rightLeg = {{0.12f, -1, 0.15f}, {0.1f, -1, -0.05f}, {0.1f, -0.2f, 1}};
    return p;
}

// Amount scales only the torso, the head and the backward shift of the hips. The arms and legs are
// the same at any amount, so even Flinch(0.2) has the limbs fully placed.
BodyPose Flinch(float amount) {
    BodyPose p = Guard();
    p.spine = {-8 * amount, 8 * amount, 0};
    p.chest = {-18 * amount, 14 * amount, 4 * amount};
    p.head = {-22 * amount, 12 * amount, 0};
    p.rightArm = {{0.65f, -0.6f, -0.25f}, {0.45f, -0.45f, 0.2f}, {0.3f, 0.3f, 1}};
    p.leftArm = {{-0.65f, -0.55f, -0.2f}, {-0.4f, -0.5f, 0.3f}, {0, 0, 1}};
    p.rightLeg = {{0.16f, -1, -0.3f}, {0.13f, -1, -0.55f}, {0.3f, 0, 1}};
    p.leftLeg = {{-0.16f, -1, 0.2f}, {-0.13f, -1, 0}, {-0.2f, 0, 1}};
    p.hipsShift = {0, 0, -0.12f * amount};
    return p;
}

// The torso and arms (the throw, draw and sheathe play on the upper body).
BodyPose ThrowWindUp() {
    // Spine and chest coil 50 degrees one way and the head turns 42 back, so the face stays close
    // to the target. The release and the follow-through counter the turn in the same way; change
    // the torso and head together.
    BodyPose p = Stand();
    p.spine = {0, 12, 0};
    p.chest = {-6, 38, 0};
    p.head = {0, -42, 0};
    p.rightArm = {{0.7f, 0.55f, -0.4f}, {-0.3f, 0.75f, -0.45f}, {0, 0.3f, -1}};
    p.leftArm = {{-0.2f, 0.05f, 1}, {0, 0.12f, 1}, {0, 0.3f, 1}};
    return p;
}

BodyPose ThrowRelease() {
    BodyPose p = Stand();
    p.spine = {6, -8, 0};
    p.chest = {6, -18, 0};
    p.head = {-6, 20, 0};
    p.rightArm = {{0.25f, 0, 1}, {0, -0.05f, 1}, {0, 0, 1}};
    p.leftArm = {{-0.45f, -0.7f, -0.4f}, {0, -0.5f, 0.5f}, {0, 0, 1}};
    return p;
}

BodyPose ThrowFollow() {
    // Starts from the release, so edits to that pose's spine, left arm or legs show up here too.
    BodyPose p = ThrowRelease();
    p.chest = {12, -32, 0};
    p.head = {-10, 32, 0};
    p.rightArm = {{-0.3f, -0.55f, 0.8f}, {-0.6f, -0.6f, 0.4f}, {-1, 0, 0}};
    return p;
}

// Replaces only the chest, head and arms of the pose passed in; its spine and legs come through
// unchanged.
BodyPose Reach(BodyPose p) {
    p.chest = {-2, 14, 0};
    p.head = {-4, -12, 0};
    p.rightArm = poses::ReachForHolster();
    p.leftArm = {{-0.25f, -0.9f, 0.3f}, {0, -0.6f, 0.8f}, {0, 0, 1}};
    return p;
}

// Leaves the head and left arm as they were, besides the spine and legs.
BodyPose BladeAloft(BodyPose p) {
    p.chest = {-4, 4, 0};
    p.rightArm = {{0.35f, 0.95f, 0.15f}, {0, 1, 0.4f}, {0.1f, 0.7f, 0.7f}};
    return p;
}

}  // namespace

// Each clip is keyed in seconds from its start, ends on a key at its full length, and is stored in
// c once built. Clips that follow one another share poses where they meet, so change such a pose
// in both.
void MakeActionClips(HumanoidClips& c) {
    engine::ClipBuilder jump("Jump", 0.55f);
    KeyPose(jump, 0, Crouch(0.3f));
    KeyPose(jump, 0.1f, Crouch(1), true);
    // The legs straighten and trail a little while the arms swing up, between the deep crouch and
    // the airborne pose.
    BodyPose push = Stand();
    push.rightArm = {{0.2f, 0.3f, 1}, {0.1f, 0.6f, 0.8f}, {0, 0.3f, 1}};
    push.leftArm = {{-0.2f, 0.3f, 1}, {-0.1f, 0.6f, 0.8f}, {0, 0.3f, 1}};
    push.rightLeg = {{0.08f, -1, -0.1f}, {0.06f, -1, -0.15f}, {0.1f, -0.6f, 1}};
    push.leftLeg = {{-0.08f, -1, -0.1f}, {-0.06f, -1, -0.15f}, {-0.1f, -0.6f, 1}};
    KeyPose(jump, 0.22f, push);
    // The same pose as the first key of the fall, so the jump runs into it without a jolt.
    KeyPose(jump, 0.55f, Airborne(0), true);
    c.jump = jump.build();

    engine::ClipBuilder fall("Fall", 0.8f, true);
    KeyPose(fall, 0, Airborne(0));
    // Mirroring swaps the leading leg halfway through; the last key repeats the first so the cycle
    // closes.
    KeyPose(fall, 0.4f, Mirrored(Airborne(0.1f)));
    KeyPose(fall, 0.8f, Airborne(0));
    c.fall = fall.build();

    engine::ClipBuilder land("Land", 0.45f);
    KeyPose(land, 0, Crouch(0.4f));
    // Sinks from 0.4 to 1.1 within 0.07 s, then takes the rest of the clip to stand up.
    KeyPose(land, 0.07f, Crouch(1.1f), true);
    KeyPose(land, 0.45f, Stand(), true);
    land.event(0.01f, kEventFootstep);
    c.land = land.build();

    engine::ClipBuilder climb("Climb", 1.0f, true);
    KeyPose(climb, 0, Climbing());
    KeyPose(climb, 0.5f, Mirrored(Climbing()));
    KeyPose(climb, 1.0f, Climbing());
    // One event for each reach, at the two key poses. There is none at 1.0, which is the same
    // moment as 0 when the cycle repeats and would sound the step twice.
    climb.event(0, kEventClimbStep);
    climb.event(0.5f, kEventClimbStep);
    c.climb = climb.build();

    engine::ClipBuilder hit("HitReaction", 0.55f);
    KeyPose(hit, 0, Flinch(0.2f));
    // The blow peaks after 0.08 s and eases off over the rest, back to the guard.
    KeyPose(hit, 0.08f, Flinch(1), true);
    KeyPose(hit, 0.25f, Flinch(0.6f));
    KeyPose(hit, 0.55f, Guard(), true);
    c.hitReaction = hit.build();

    engine::ClipBuilder death("Death", 1.3f);
    KeyPose(death, 0, Flinch(0.6f));
    KeyPose(death, 0.07f, Flinch(1.1f));
    // The knees give way first, with chest and head dropping forward, before the body goes over
    // backward.
    BodyPose buckle = Crouch(1);
    buckle.chest = {22, -10, 0};
    buckle.head = {28, 10, 0};
    buckle.rightArm = {{0.3f, -1, 0.2f}, {0.1f, -1, 0.3f}, {0, -1, 0.3f}};
    buckle.leftArm = {{-0.3f, -1, 0.2f}, {-0.1f, -1, 0.3f}, {0, -1, 0.3f}};
    KeyPose(death, 0.25f, buckle);
    BodyPose toppling = Stand();
    // The root tips the whole body: -50 degrees here, -88 lying, -83 in the bounce and -88 again
    // at rest.
    toppling.root = {-50, 0, 0};
    toppling.head = {-20, 15, 0};
    toppling.rightArm = {{0.8f, 0.4f, -0.2f}, {0.6f, 0.7f, 0}, {0, 0, 1}};
    toppling.leftArm = {{-0.8f, 0.4f, -0.2f}, {-0.6f, 0.7f, 0}, {0, 0, 1}};
    toppling.rightLeg = {{0.12f, -1, 0.35f}, {0.1f, -1, -0.2f}, {0.1f, 0, 1}};
    toppling.leftLeg = {{-0.12f, -1, 0.25f}, {-0.1f, -1, -0.3f}, {-0.1f, 0, 1}};
    KeyPose(death, 0.48f, toppling);
    BodyPose lying = Stand();
    lying.root = {-88, 0, 0};
    lying.hipsShift = {0, 0, 0.14f};
    lying.head = {-8, 35, 0};
    lying.rightArm = {{1, 0.45f, 0}, {1, 0.65f, 0.1f}, {0, 0, 1}};
    lying.leftArm = {{-1, 0.3f, 0}, {-0.8f, -0.2f, 0.1f}, {0, 0, 1}};
    lying.rightLeg = {{0.2f, -1, 0.05f}, {0.22f, -1, 0}, {0.6f, 0, 1}};
    lying.leftLeg = {{-0.12f, -1, 0.1f}, {-0.1f, -1, -0.15f}, {-0.3f, 0, 1}};
    KeyPose(death, 0.62f, lying);
    // A copy of the lying pose with the root raised 5 degrees, so the limbs keep still through the
    // bounce.
    BodyPose bounce = lying;
    bounce.root = {-83, 0, 0};
    KeyPose(death, 0.74f, bounce);
    KeyPose(death, 1.3f, lying, true);
    // Matches the key at which the body first lies flat; move the two together.
    death.event(0.62f, kEventBodyFall);
    c.death = death.build();

    engine::ClipBuilder toss("ShurikenThrow", 0.9f);
    KeyPose(toss, 0, Stand());
    KeyPose(toss, 0.34f, ThrowWindUp(), true);
    KeyPose(toss, 0.5f, ThrowRelease());
    KeyPose(toss, 0.62f, ThrowFollow());
    KeyPose(toss, 0.9f, Stand(), true);
    // Has to share its time with the release pose, or the blade would leave the hand before or
    // after the arm is stretched forward.
    toss.event(0.5f, kEventShurikenRelease);
    c.shurikenThrow = toss.build();

    engine::ClipBuilder draw("Draw", 0.75f);
    KeyPose(draw, 0, Stand());
    KeyPose(draw, 0.3f, Reach(Stand()), true);
    KeyPose(draw, 0.5f, BladeAloft(Stand()));
    KeyPose(draw, 0.75f, Guard(), true);
    // Fires as the hand reaches the holster, at the Reach key; the blade is raised only after
    // that.
    draw.event(0.3f, kEventDraw);
    c.draw = draw.build();

    // The draw in reverse order, from guard to stand: the blade goes up first, and the event waits
    // for the Reach key at 0.5 s.
    engine::ClipBuilder sheathe("Sheathe", 0.8f);
    KeyPose(sheathe, 0, Guard());
    KeyPose(sheathe, 0.28f, BladeAloft(Stand()));
    KeyPose(sheathe, 0.5f, Reach(Stand()), true);
    KeyPose(sheathe, 0.8f, Stand(), true);
    sheathe.event(0.5f, kEventSheathe);
    c.sheathe = sheathe.build();
}

}  // namespace content::anim
