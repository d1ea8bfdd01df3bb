// The sword's clips: a combo of three swings (a forehand slash, a rising
// backhand, an overhead chop), each starting where the one before ends; a
// strong two-handed cleave; the guards' wind-ups, where they hold a swing's
// first pose while its cue plays; the block with its recoil; the dodge's
// step, the stagger of a parried swing and the rebound of a blocked one.
//
// A swing is written as where the right wrist is and where the blade points
// (in the chest's frame) at a few moments: the wind-up, reached at once,
// then keys close together along the arc, so the blade follows the arc
// rather than cutting across it. The fighter's swings answer at once (the
// blade can hurt 5 frames into a weak swing, the whole of which lasts about
// 23); a guard's blow is read in the wind-up it holds first.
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

// A swing's timing, in seconds of its clip (at AttackSpeed 1).
struct SwingTiming {
    float seconds;   // the whole clip
    float windUp;    // its wind-up pose reached (the first key)
    float arc;       // from the wind-up to the end of the follow-through key
    float hitOpen, hitClose;
    float chain;     // the combo's next swing may start (0: it may not)
};

// Keys written as a slow swing (their own times) are laid along `t`: the first
// at t.windUp, the rest spread over t.arc in the same proportions.
std::vector<SwingKey> Retimed(const std::vector<SwingKey>& keys, const SwingTiming& t) {
    std::vector<SwingKey> out = keys;
    const float first = keys.front().time, span = keys.back().time - first;
    for (SwingKey& k : out) k.time = t.windUp + (k.time - first) / span * t.arc;
    return out;
}

engine::ClipRef Attack(const char* name, const SwingTiming& t, const BodyPose& start,
                       const std::vector<SwingKey>& slow) {
    const std::vector<SwingKey> keys = Retimed(slow, t);
    engine::ClipBuilder b(name, t.seconds);
    KeyPose(b, 0, start);
    for (size_t i = 0; i < keys.size(); ++i) KeyPose(b, keys[i].time, PoseOf(keys[i]), i == 0);
    // The follow-through eases off before the guard comes back.
    const SwingKey& last = keys.back();
    KeyPose(b, last.time + (t.seconds - last.time) * 0.35f, Mix(PoseOf(last), Guard(), 0.35f));
    KeyPose(b, t.seconds, Guard(), true);
    b.event(std::max(0.0f, t.hitOpen - 0.03f), kEventSwing);
    b.event(t.hitOpen, kEventHitOpen);
    b.event(t.hitClose, kEventHitClose);
    if (t.chain > 0) b.event(t.chain, kEventChain);
    return b.build();
}

// A swing's first pose, reached from the guard and held while a guard's cue
// plays (it holds as long as the guard waits; the swing follows from it).
engine::ClipRef WindUp(const char* name, const SwingKey& first) {
    engine::ClipBuilder b(name, 0.8f);
    KeyPose(b, 0, Guard());
    BodyPose held = PoseOf(first);
    // A one-handed blow is aimed with the free hand, held out at the foe at
    // chest height: the coil reads from the front, where the fighter stands.
    if (!first.twoHands) {
        held.leftArm = ArmReach({-0.16f, 0.12f, 0.5f}, {0.2f, 0.9f, 0.4f}, -1);
        held.head.y -= 6;
    }
    KeyPose(b, 0.16f, held, true);
    BodyPose tense = held;
    tense.chest.x -= 2;
    KeyPose(b, 0.5f, tense);
    KeyPose(b, 0.8f, held, true);
    return b.build();
}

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

// The swings' timings. Weak swings: the blade can hurt from 0.085 s (the
// window opens in the tap's sixth frame), sweeps the front by 0.14 s and is
// done at 0.185 s; the combo's next swing may start from 0.195 s, so a blow
// every 13 frames (17 with the hit-stop of a blow that lands); the swing is
// over at 0.9 of its clip (24 frames). The cleave: wound up by 0.26 s, it
// can hurt from 0.3 s, sweeps the front by 0.36 s and is over at 0.72 s.
constexpr SwingTiming kSlashTiming{0.42f, 0.045f, 0.17f, 0.085f, 0.185f, 0.195f};
constexpr SwingTiming kRiseTiming{0.42f, 0.045f, 0.17f, 0.085f, 0.185f, 0.195f};
constexpr SwingTiming kChopTiming{0.44f, 0.05f, 0.17f, 0.09f, 0.19f, 0};
constexpr SwingTiming kCleaveTiming{0.8f, 0.26f, 0.18f, 0.3f, 0.42f, 0};

BodyPose Evade(float depth, float lean) {
    BodyPose p = Guard();
    // Low and leaning off the line, the sword drawn in close.
    p.spine = {18 * depth, lean, 6 * depth};
    p.chest = {10 * depth, 8 + lean, 0};
    p.head = {-20 * depth, -lean, 0};
    p.rightLeg = {{0.24f, -1, 0.35f * depth}, {0.2f, -1, -0.55f * depth}, {0.35f, 0, 1}};
    p.leftLeg = {{-0.24f, -1, 0.5f * depth}, {-0.2f, -1, -0.3f * depth}, {-0.2f, 0, 1}};
    p.rightArm = ArmReach({0.22f, 0.05f, 0.3f}, {-0.3f, 0.8f, 0.5f}, 1);
    p.leftArm = ArmReach({-0.28f, -0.05f, 0.25f}, {0.3f, 0.3f, 1}, -1);
    p.hipsShift = {0, -0.12f * depth, 0};
    return p;
}

BodyPose Reel(float amount) {
    BodyPose p = Guard();
    WeightBack(p);
    // Thrown back off balance, the sword arm flung wide and up.
    p.spine = {-14 * amount, -10 * amount, 0};
    p.chest = {-16 * amount, -18 * amount, 6 * amount};
    p.head = {-18 * amount, 14 * amount, 0};
    p.rightArm = ArmReach({0.5f, 0.35f * amount, -0.15f * amount}, {0.6f, 0.8f, -0.4f * amount}, 1);
    p.leftArm = ArmReach({-0.45f, 0.1f, 0.1f}, {0, 0, 1}, -1);
    p.hipsShift = {0, 0, -0.12f * amount};
    return p;
}

BodyPose Rebound(float amount) {
    BodyPose p = Guard();
    // The blade knocked back towards the shoulder, the chest giving with it.
    p.chest = {-8 * amount, 18 * amount, 0};
    p.head = {-4 * amount, -18 * amount, 0};
    p.rightArm = ArmReach({0.42f, 0.2f + 0.1f * amount, 0.1f}, {0.3f, 1, -0.5f * amount}, 1);
    p.hipsShift = {0, 0, -0.05f * amount};
    return p;
}

}  // namespace

void MakeCombatClips(HumanoidClips& c) {
    // From the guard the first swing sets off already turning into its
    // wind-up (the animator fades into it from the guard), so the blade's
    // fastest moment is the cut, not the backswing.
    c.combo[0] = Attack("Attack1", kSlashTiming, Mix(Guard(), PoseOf(kSlash.front()), 0.7f), kSlash);
    c.combo[1] = Attack("Attack2", kRiseTiming, PoseOf(kSlash.back()), kRise);
    c.combo[2] = Attack("Attack3", kChopTiming, PoseOf(kRise.back()), kChop);
    c.strongAttack = Attack("StrongAttack", kCleaveTiming, Guard(), kCleave);
    c.windUp = WindUp("WindUp", kSlash.front());
    c.strongWindUp = WindUp("StrongWindUp", kCleave.front());

    engine::ClipBuilder dodge("Dodge", 0.4f);
    KeyPose(dodge, 0, Guard());
    KeyPose(dodge, 0.07f, Evade(1, 14), true);
    KeyPose(dodge, 0.24f, Evade(0.85f, 8));
    KeyPose(dodge, 0.4f, Guard(), true);
    c.dodge = dodge.build();

    engine::ClipBuilder stagger("Stagger", 1.0f);
    KeyPose(stagger, 0, Reel(0.3f));
    KeyPose(stagger, 0.12f, Reel(1), true);
    KeyPose(stagger, 0.45f, Reel(0.85f));
    KeyPose(stagger, 0.75f, Reel(0.4f));
    KeyPose(stagger, 1.0f, Guard(), true);
    c.stagger = stagger.build();

    engine::ClipBuilder recoil("Recoil", 0.3f);
    KeyPose(recoil, 0, Rebound(0.4f));
    KeyPose(recoil, 0.05f, Rebound(1), true);
    KeyPose(recoil, 0.3f, Guard(), true);
    c.recoil = recoil.build();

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
