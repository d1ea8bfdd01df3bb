#include "engine/anim/HumanoidRig.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

GameObject& joint(GameObject& parent, const char* name, Vec3 offset, const Quat& rotation = {}) {
    GameObject& j = parent.createChild(name);
    j.transform().setLocalPose(offset, rotation);
    return j;
}

// A socket whose +y points along `direction` (in its joint's frame).
GameObject& socket(GameObject& parent, const char* name, Vec3 offset, Vec3 direction) {
    return joint(parent, name, offset, Quat::fromTo({0, 1, 0}, direction));
}

void arm(GameObject& chest, const char* upper, const char* lower, const char* hand, const char* socketName,
         float side, const HumanoidProportions& b) {
    GameObject& u = joint(chest, upper, {0.19f * side * b.shoulderWidth, 0.2f * b.torsoLength, 0});
    GameObject& l = joint(u, lower, {0, -rig::kUpperArm * b.armLength, 0});
    GameObject& h = joint(l, hand, {0, -rig::kLowerArm * b.armLength, 0});
    // The grip is in the fist: the blade leaves it pointing forward.
    socket(h, socketName, {0, -0.065f, 0.01f}, {0, 0, 1});
}

void leg(GameObject& hips, const char* upper, const char* lower, const char* foot, float side,
         const HumanoidProportions& b) {
    GameObject& u = joint(hips, upper, {0.1f * side * b.hipWidth, -0.02f, 0});
    GameObject& l = joint(u, lower, {0, -rig::kThigh * b.legLength, 0});
    joint(l, foot, {0, -rig::kShin * b.legLength, 0});
}

}  // namespace

GameObject& BuildHumanoidRig(GameObject& figure, const HumanoidProportions& b) {
    GameObject& root = joint(figure, rig::Root, {});
    root.transform().setLocalScale({b.height, b.height, b.height});
    const float hipHeight = rig::kAnkle + (rig::kThigh + rig::kShin) * b.legLength + 0.02f;
    GameObject& hips = joint(root, rig::Hips, {0, hipHeight, 0});
    GameObject& spine = joint(hips, rig::Spine, {0, 0.1f * b.torsoLength, 0});
    GameObject& chest = joint(spine, rig::Chest, {0, 0.2f * b.torsoLength, 0});
    GameObject& neck = joint(chest, rig::Neck, {0, 0.24f * b.torsoLength, 0});
    joint(neck, rig::Head, {0, 0.08f, 0});
    arm(chest, rig::LeftUpperArm, rig::LeftLowerArm, rig::LeftHand, rig::LeftHandSocket, -1, b);
    arm(chest, rig::RightUpperArm, rig::RightLowerArm, rig::RightHand, rig::RightHandSocket, 1, b);
    // Both handles over the right shoulder, the blades across the back towards
    // the left hip, the katana flatter and outside the sword, so the right hand
    // draws either with one reach.
    socket(chest, rig::BackSwordHolster, {0.15f * b.shoulderWidth, 0.3f * b.torsoLength, -0.16f}, {-0.42f, -1, 0.02f});
    socket(chest, rig::BackKatanaHolster, {0.2f * b.shoulderWidth, 0.26f * b.torsoLength, -0.2f}, {-0.72f, -1, 0.02f});
    leg(hips, rig::LeftUpperLeg, rig::LeftLowerLeg, rig::LeftFoot, -1, b);
    leg(hips, rig::RightUpperLeg, rig::RightLowerLeg, rig::RightFoot, 1, b);
    socket(hips, rig::HipSocket, {-0.19f * b.hipWidth, -0.02f, 0.02f}, {0, -1, -0.35f});
    return root;
}

}  // namespace engine
