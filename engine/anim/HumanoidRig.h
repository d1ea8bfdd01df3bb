#pragma once
// The one rig of every figure (fighters, guards, the king, duel opponents):
// joints as child objects, so meshes and weapons parent to them and move with
// them, and sockets where things are held or carried.
//
//   Root                      on the ground; turns the whole figure (a shop turn)
//   └ Hips                    pelvis; its position carries the body's bob and drop
//     ├ Spine └ Chest ├ Neck └ Head
//     │               ├ LeftUpperArm  └ LeftLowerArm  └ LeftHand  └ LeftHandSocket
//     │               ├ RightUpperArm └ RightLowerArm └ RightHand └ RightHandSocket
//     │               ├ BackSwordHolster, BackKatanaHolster   (the sheathed blades)
//     ├ LeftUpperLeg  └ LeftLowerLeg  └ LeftFoot
//     ├ RightUpperLeg └ RightLowerLeg └ RightFoot
//     └ HipSocket                                            (left hip)
//
// Frame: the figure faces +z, +x is its right, +y up; 1 unit is about a metre.
// In the rest pose every joint's rotation is the identity: standing straight,
// arms hanging, limbs along -y from their joint. So a clip's rotation keys read
// as turns away from standing: about x swings a limb forward (negative) or
// back (positive); about z raises the right arm sideways (positive) and the
// left one (negative).
//
// Sockets are not animated. A weapon parented to a hand socket has its +y (the
// blade, from the pommel at its origin) pointing forward out of the fist; one
// parented to a holster hangs with its handle over the right shoulder.
#include <array>
#include <string_view>

namespace engine {

class GameObject;

// Body shape of a figure. 1 everywhere is an ordinary fighter about 1.8 tall.
struct HumanoidProportions {
    float height = 1;         // scales the whole figure (and what it holds)
    float legLength = 1;      // thigh and shin
    float torsoLength = 1;    // hips to neck
    float armLength = 1;
    float shoulderWidth = 1;
    float hipWidth = 1;
};

namespace rig {
inline constexpr const char* Root = "Root";
inline constexpr const char* Hips = "Hips";
inline constexpr const char* Spine = "Spine";
inline constexpr const char* Chest = "Chest";
inline constexpr const char* Neck = "Neck";
inline constexpr const char* Head = "Head";
inline constexpr const char* LeftUpperArm = "LeftUpperArm";
inline constexpr const char* LeftLowerArm = "LeftLowerArm";
inline constexpr const char* LeftHand = "LeftHand";
inline constexpr const char* RightUpperArm = "RightUpperArm";
inline constexpr const char* RightLowerArm = "RightLowerArm";
inline constexpr const char* RightHand = "RightHand";
inline constexpr const char* LeftUpperLeg = "LeftUpperLeg";
inline constexpr const char* LeftLowerLeg = "LeftLowerLeg";
inline constexpr const char* LeftFoot = "LeftFoot";
inline constexpr const char* RightUpperLeg = "RightUpperLeg";
inline constexpr const char* RightLowerLeg = "RightLowerLeg";
inline constexpr const char* RightFoot = "RightFoot";
inline constexpr std::array<const char*, 18> kJoints = {
    Root, Hips, Spine, Chest, Neck, Head, LeftUpperArm, LeftLowerArm, LeftHand, RightUpperArm, RightLowerArm,
    RightHand, LeftUpperLeg, LeftLowerLeg, LeftFoot, RightUpperLeg, RightLowerLeg, RightFoot};

inline constexpr const char* RightHandSocket = "RightHandSocket";
inline constexpr const char* LeftHandSocket = "LeftHandSocket";
inline constexpr const char* BackSwordHolster = "BackSwordHolster";
inline constexpr const char* BackKatanaHolster = "BackKatanaHolster";
inline constexpr const char* HipSocket = "HipSocket";
inline constexpr std::array<const char*, 5> kSockets = {RightHandSocket, LeftHandSocket, BackSwordHolster,
                                                         BackKatanaHolster, HipSocket};

// Lengths of the ordinary figure (proportions 1), for meshes that fit the bones.
inline constexpr float kUpperArm = 0.29f, kLowerArm = 0.26f, kThigh = 0.42f, kShin = 0.42f, kAnkle = 0.07f;
}  // namespace rig

// Builds the joints and sockets under `figure` (its Root the first new child)
// in the rest pose; returns the Root joint.
GameObject& BuildHumanoidRig(GameObject& figure, const HumanoidProportions& body = {});

}  // namespace engine
