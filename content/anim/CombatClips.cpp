// The sword's clips: a combo of three swings (a forehand slash, a rising
// backhand, an overhead chop), each starting where the one before ends; a
// strong two-handed cleave with a long wind-up; and the block with its recoil.
//
// A swing is written as where the right wrist is and where the blade points
// (in the chest's frame) at a few moments: the wind-up, held still, then keys
// close together along the arc, so the blade follows the arc rather than
// cutting across it.
#include <vector>

#include "content/anim/HumanoidClips.h"
#include "content/anim/Poses.h"

namespace content::anim {

namespace {

using poses::Guard;

struct SwingKey {
    float time;
    Vec3 hand, blade;
    Vec3 chest, spine;  // Euler
    float stance = 0;   // below 0: weight on the back foot; above: a lunge that deep
    bool twoHands = false;
};

void WeightBack(BodyPose& p) {
    p.rightLeg = {{0.16f, -1, -0.18f}, {0.13f, -1, -0.55f}, {0.35f, 0, 1}};
    p.leftLeg = {{-0.16f, -1, 0.36f}, {-0.13f, -1, 0.12f}, {-0.2f, 0.1f, 1}};
    p.hipsShift = {0, 0, -0.05f};
}

void Lunge(BodyPose& p, float depth) {
    p.leftLeg = {{-0.17f, -1, 0.45f + depth}, {-0.13f, -1, 0.05f}, {-0.2f, 0, 1}};
    p.rightLeg = {{0.17f, -1, -0.35f - depth * 0.5f}, {0.14f, -1, -0.45f - depth * 0.5f}, {0.35f, -0.2f, 1}};
    p.hipsShift = {0, -0.08f * depth, 0.06f + depth * 0.3f};
}

BodyPose PoseOf(const SwingKey& k) {
    BodyPose p = Guard();
    if (k.stance < 0) WeightBack(p);
    else if (k.stance > 0) Lunge(p, k.stance);
    p.chest = k.chest;
    p.spine = k.spine;
    p.hips = {0, (k.chest.y + k.spine.y) * 0.2f, 0};
    // The eyes stay on the opponent whatever the torso does.
    p.head = {-(k.chest.x + k.spine.x) * 0.6f, -(k.chest.y + k.spine.y + p.hips.y) * 0.85f, 0};
    p.rightArm = ArmReach(k.hand, k.blade, 1);
    if (k.twoHands) {
        // The left hand just below the right on the grip.
        p.leftArm = ArmReach(k.hand - k.blade.normalized() * 0.11f, k.blade, -1, {-0.5f, -1, -0.2f});
    } else {
        p.leftArm = ArmReach({-0.32f, -0.28f, 0.28f}, {0.3f, 0.3f, 1}, -1);
    }
    return p;
}

engine::ClipRef Attack(const char* name, float seconds, const BodyPose& start, const std::vector<SwingKey>& keys,
                       float hitOpen, float hitClose) {
    engine::ClipBuilder b(name, seconds);
    KeyPose(b, 0, start);
    for (size_t i = 0; i < keys.size(); ++i) KeyPose(b, keys[i].time, PoseOf(keys[i]), i == 0);
    // The follow-through eases off before the guard comes back.
    const SwingKey& last = keys.back();
    KeyPose(b, last.time + (seconds - last.time) * 0.35f, Mix(PoseOf(last), Guard(), 0.35f));
    KeyPose(b, seconds, Guard(), true);
    b.event(hitOpen - 0.03f, kEventSwing);
    b.event(hitOpen, kEventHitOpen);
    b.event(hitClose, kEventHitClose);
    return b.build();
}

// Forehand: from behind the right shoulder round to the left, chest high.
const std::vector<SwingKey> kSlash = {
    {0.34f, {0.42f, 0.22f, -0.18f}, {0.25f, 0.25f, -1}, {0, 30, 0}, {0, 10, 0}, -1},
    {0.39f, {0.5f, 0.2f, 0.12f}, {1, 0.12f, -0.25f}, {0, 20, 0}, {0, 6, 0}, 0},
    {0.43f, {0.38f, 0.15f, 0.42f}, {0.7f, 0.05f, 0.7f}, {2, 6, 0}, {2, 2, 0}, 0.05f},
    {0.47f, {0.05f, 0.12f, 0.55f}, {-0.15f, 0, 1}, {4, -8, 0}, {4, -2, 0}, 0.12f},
    {0.51f, {-0.3f, 0.1f, 0.42f}, {-0.8f, -0.05f, 0.6f}, {4, -20, 0}, {4, -6, 0}, 0.15f},
    {0.57f, {-0.42f, 0.05f, 0.1f}, {-1, -0.1f, -0.2f}, {4, -30, 0}, {4, -10, 0}, 0.15f},
};

// Backhand: from low on the left, rising across to high on the right.
const std::vector<SwingKey> kRise = {
    {0.34f, {-0.3f, -0.38f, 0.12f}, {-0.5f, -0.7f, -0.5f}, {8, -32, 0}, {10, -10, 0}, 0.1f},
    {0.39f, {-0.2f, -0.33f, 0.35f}, {-0.7f, -0.5f, 0.5f}, {6, -22, 0}, {8, -6, 0}, 0.08f},
    {0.43f, {0.05f, -0.2f, 0.5f}, {0.1f, 0.1f, 1}, {2, -5, 0}, {4, 0, 0}, 0.05f},
    {0.47f, {0.3f, 0.05f, 0.45f}, {0.6f, 0.5f, 0.7f}, {-2, 12, 0}, {0, 4, 0}, 0},
    {0.51f, {0.45f, 0.3f, 0.2f}, {0.7f, 0.8f, 0}, {-4, 24, 0}, {-2, 8, 0}, -1},
    {0.57f, {0.4f, 0.48f, -0.05f}, {0.4f, 0.7f, -0.6f}, {-6, 30, 0}, {-2, 10, 0}, -1},
};

// Overhead: both hands raise the blade behind the head and bring it straight down.
const std::vector<SwingKey> kChop = {
    {0.36f, {0.1f, 0.52f, -0.04f}, {0, -0.3f, -1}, {-12, 5, 0}, {-6, 2, 0}, -1, true},
    {0.41f, {0.08f, 0.58f, 0.18f}, {0, 1, -0.25f}, {-2, 3, 0}, {-2, 1, 0}, 0, true},
    {0.45f, {0.05f, 0.45f, 0.42f}, {0, 0.7f, 0.7f}, {8, 0, 0}, {4, 0, 0}, 0.15f, true},
    {0.49f, {0.04f, 0.12f, 0.55f}, {0, 0, 1}, {16, 0, 0}, {8, 0, 0}, 0.28f, true},
    {0.53f, {0.03f, -0.12f, 0.5f}, {0, -0.5f, 0.85f}, {22, 0, 0}, {10, 0, 0}, 0.3f, true},
    {0.58f, {0.02f, -0.28f, 0.45f}, {0, -0.7f, 0.6f}, {26, 0, 0}, {12, 0, 0}, 0.3f, true},
};

// The strong cleave: a long, plain wind-up high on the right, then down across to the left.
const std::vector<SwingKey> kCleave = {
    {0.58f, {0.35f, 0.5f, -0.15f}, {0.1f, 0.3f, -1}, {-8, 35, 0}, {-2, 12, 0}, -1, true},
    {0.63f, {0.4f, 0.55f, 0.15f}, {0.5f, 0.85f, 0.1f}, {-2, 25, 0}, {0, 8, 0}, 0, true},
    {0.67f, {0.3f, 0.4f, 0.42f}, {0.5f, 0.55f, 0.7f}, {6, 10, 0}, {4, 3, 0}, 0.15f, true},
    {0.71f, {0.1f, 0.15f, 0.55f}, {-0.35f, -0.15f, 1}, {12, -5, 0}, {6, -2, 0}, 0.35f, true},
    {0.75f, {-0.15f, -0.05f, 0.5f}, {-0.7f, -0.35f, 0.55f}, {16, -18, 0}, {8, -6, 0}, 0.42f, true},
    {0.82f, {-0.35f, -0.12f, 0.3f}, {-0.85f, -0.35f, -0.1f}, {18, -30, 0}, {10, -10, 0}, 0.42f, true},
};

BodyPose BlockPose(float recoil) {
    BodyPose p = Guard();
    p.chest = {-4 - 10 * recoil, 6, 0};
    p.head = {-4 - 8 * recoil, -6, 0};
    // The blade across in front of the face, the left hand behind its flat.
    Vec3 hand{0.3f, 0.32f + 0.06f * recoil, 0.42f - 0.12f * recoil};
    p.rightArm = ArmReach(hand, {-1, 0.22f, 0.1f}, 1);
    p.leftArm = ArmReach({-0.12f, 0.38f + 0.06f * recoil, 0.44f - 0.12f * recoil}, {0.3f, 0.5f, 1}, -1);
    return p;
}

}  // namespace

void MakeCombatClips(HumanoidClips& c) {
    c.combo[0] = Attack("Attack1", 0.9f, Guard(), kSlash, 0.41f, 0.54f);
    c.combo[1] = Attack("Attack2", 0.88f, PoseOf(kSlash.back()), kRise, 0.41f, 0.54f);
    c.combo[2] = Attack("Attack3", 1.0f, PoseOf(kRise.back()), kChop, 0.41f, 0.53f);
    c.strongAttack = Attack("StrongAttack", 1.35f, Guard(), kCleave, 0.63f, 0.78f);

    engine::ClipBuilder block("Block", 1.2f, true);
    BodyPose held = BlockPose(0), breathe = BlockPose(0.08f);
    KeyPose(block, 0, held);
    KeyPose(block, 0.6f, breathe);
    KeyPose(block, 1.2f, held);
    c.block = block.build();

    engine::ClipBuilder hit("BlockHit", 0.42f);
    KeyPose(hit, 0, held);
    KeyPose(hit, 0.07f, BlockPose(1), true);
    KeyPose(hit, 0.42f, held, true);
    c.blockHit = hit.build();
}

}  // namespace content::anim
