/*
 * Dresses a humanoid rig in primitive shapes to make a game character from a set of proportions,
 * colours and armour flags. BuildFigure creates the rig first, then hands the look and the rig's
 * root to a short-lived Dresser, which finds joints by name and hangs the torso, arms, legs, face
 * and headgear on them. Since a part belongs to a joint, it follows that joint's motion once the
 * pose animator, added last, plays. Offsets are local to the joint, with +z as the front and
 * negative x as the left side.
 */
#include "content/models/Figure.h"

#include <cmath>

#include "content/anim/FighterAnimator.h"
#include "content/models/ModelParts.h"
#include "engine/anim/PoseAnimator.h"

namespace content {

using namespace models;
using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace rig = engine::rig;

namespace {

// Scales the colour channels and keeps alpha: 0.8 turns the default metal 0.74, 0.76, 0.8 into
// about 0.59, 0.61, 0.64. Nothing is clamped, so a k above 1 can push a channel past 1.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
constexpr Color kEye{0.08f, 0.06f, 0.05f, 1};
constexpr Color kBone{0.92f, 0.88f, 0.76f, 1};
constexpr Color kGold{0.92f, 0.74f, 0.24f, 1};

// Holds references, so the look and the rig must outlive it; BuildFigure keeps it as a local. It
// is filled by position, look before root.
struct Dresser {
    const FigureLook& look;
    GameObject& root;

    // The name must belong to a joint under root, since the result is dereferenced at once. Parts
    // join the same tree as they are made, so a part named like a joint could turn up in a later
    // search.
    GameObject& joint(const char* name) const { return *root.findDescendant(name); }
    GameObject& part(const char* jointName, const std::string& name, Shape shape, Vec3 at, Vec3 size, Color c,
                     Vec3 euler = {}) const {
        return Part(joint(jointName), name, shape, at, size, c, euler);
    }
    // Thickness factor: it widens trunk and limbs but leaves limb lengths alone. With build 1.2
    // and hipWidth 1 the pelvis is 0.456 wide and still 0.26 high.
    float b() const { return look.build; }
    float w() const { return look.body.shoulderWidth; }

    void torso() const {
        const FigureLook& k = look;
        const float hw = k.body.hipWidth;
        part(rig::Hips, "Pelvis", Shape::Sphere, {0, -0.03f, 0}, {0.38f * hw * b(), 0.26f, 0.25f * b()}, k.trousers);
        part(rig::Hips, "Belt", Shape::Cylinder, {0, 0.07f, 0}, {0.36f * hw * b(), 0.07f, 0.26f * b()}, k.trim);
        part(rig::Hips, "Buckle", Shape::Box, {0, 0.07f, 0.125f * b()}, {0.07f, 0.06f, 0.02f}, kGold);
        part(rig::Spine, "Belly", Shape::Capsule, {0, 0.1f, 0}, {0.33f * b(), 0.3f, 0.23f * b()}, k.tunic);
        // Lying across the shoulders: its length is the chest's width.
        part(rig::Chest, "Torso", Shape::Capsule, {0, 0.13f, 0}, {0.34f, 0.44f * w() * b(), 0.26f * b()}, k.tunic,
             {0, 0, 90});
        part(rig::Chest, "Ribs", Shape::Capsule, {0, 0.07f, 0}, {0.34f * b(), 0.32f, 0.24f * b()}, k.tunic);
        part(rig::Neck, "NeckSkin", Shape::Cylinder, {0, 0.03f, 0}, {0.11f, 0.11f, 0.11f}, k.skin);
        if (k.breastplate) {
            // Slightly deeper than the torso and moved forward so the cloth stays inside: at build
            // 1 its front is at 0.157, the torso's at 0.13.
            part(rig::Chest, "Breastplate", Shape::Capsule, {0, 0.11f, 0.012f}, {0.33f, 0.45f * w() * b(), 0.29f * b()},
                 k.metal, {0, 0, 90});
            part(rig::Chest, "BreastRidge", Shape::Box, {0, 0.1f, 0.14f * b()}, {0.03f, 0.26f, 0.03f},
                 Shade(k.metal, 0.8f));
            part(rig::Spine, "Fauld", Shape::Cylinder, {0, 0.06f, 0}, {0.33f * b(), 0.14f, 0.24f * b()},
                 Shade(k.metal, 0.85f));
        }
        if (k.tabard) {
            // Over mail or cloth it covers the chest too; a breastplate stays bare.
            if (!k.breastplate)
                part(rig::Chest, "TabardTop", Shape::Box, {0, 0.08f, 0.135f * b()}, {0.26f, 0.3f, 0.02f}, k.accent);
            part(rig::Hips, "Tabard", Shape::Box, {0, -0.17f, 0.125f * b()}, {0.25f, 0.4f, 0.02f}, k.accent);
            // Sits on the hem: the cloth is centred at -0.17 and 0.4 long, so it ends at -0.37.
            // Its front face is 0.002 ahead of the cloth's, which keeps the two from coinciding.
            part(rig::Hips, "TabardEdge", Shape::Box, {0, -0.37f, 0.126f * b()}, {0.26f, 0.03f, 0.022f}, k.trim);
            part(rig::Hips, "TabardBack", Shape::Box, {0, -0.17f, -0.125f * b()}, {0.25f, 0.4f, 0.02f}, k.accent);
        }
        // One box deep enough to pass through the chest, so over plain cloth the band shows in
        // front and behind.
        if (k.sash)
            part(rig::Chest, "Sash", Shape::Box, {0, 0.1f, 0.005f}, {0.08f, 0.5f, 0.29f * b()}, k.accent, {0, 0, 38});
        // The cape is centred 0.3 down and 1.0 long, so its upper edge comes near 0.2, where the
        // clasp covers it. The 7 degree tilt brings that edge in towards the back and swings the
        // hem out.
        if (k.cape) {
            part(rig::Chest, "Cape", Shape::Box, {0, -0.3f, -0.16f * b()}, {0.44f * w(), 1.0f, 0.025f}, k.capeColor,
                 {7, 0, 0});
            part(rig::Chest, "CapeClasp", Shape::Cylinder, {0, 0.2f, -0.12f * b()}, {0.42f * w(), 0.06f, 0.08f},
                 Shade(k.capeColor, 0.8f), {0, 0, 90});
        }
        // Fixed to the hips, so the legs move inside it without bending it. It runs from 0.08
        // above the joint to 0.92 below.
        if (k.robe)
            part(rig::Hips, "Robe", Shape::Cone, {0, -0.42f, 0}, {0.62f * b(), 1.0f, 0.56f * b()}, k.tunic);
    }

    // Pass -1 for the left arm or 1 for the right: the sign picks the joints and name suffix, and
    // the value also mirrors the pauldron's offset.
    void arm(float side) const {
        const FigureLook& k = look;
        const bool left = side < 0;
        const std::string s = left ? "L" : "R";
        const char* upper = left ? rig::LeftUpperArm : rig::RightUpperArm;
        const char* lower = left ? rig::LeftLowerArm : rig::RightLowerArm;
        const char* hand = left ? rig::LeftHand : rig::RightHand;
        // Scales both the drop and the length of a segment, so they stay in step: at armLength 1.1
        // the upper arm is centred 0.154 down and 0.363 long.
        const float a = k.body.armLength;
        part(upper, "Shoulder" + s, Shape::Sphere, {0, -0.01f, 0}, Vec3{0.14f, 0.14f, 0.14f} * b(),
             k.bareArms ? k.skin : k.tunic);
        part(upper, "UpperArm" + s, Shape::Capsule, {0, -0.14f * a, 0}, {0.13f * b(), 0.33f * a, 0.13f * b()},
             k.bareArms ? k.skin : k.tunic);
        // A sleeve stops at the elbow: the forearm is skin unless bracers turn it to metal, and
        // the cuff below finishes the sleeve when there are neither bracers nor bare arms.
        part(lower, "Forearm" + s, Shape::Capsule, {0, -0.12f * a, 0}, {0.11f * b(), 0.29f * a, 0.11f * b()},
             k.bracers ? k.metal : k.skin);
        if (!k.bracers && !k.bareArms)
            part(lower, "Cuff" + s, Shape::Cylinder, {0, -0.02f, 0}, Vec3{0.13f, 0.07f, 0.13f} * b(), k.tunic);
        if (k.bracers)
            part(lower, "Bracer" + s, Shape::Cylinder, {0, -0.15f * a, 0}, Vec3{0.13f, 0.15f, 0.13f} * b(), k.trim);
        part(hand, "Fist" + s, Shape::Sphere, {0, -0.05f, 0.005f}, {0.11f, 0.12f, 0.115f},
             k.gauntlets ? Shade(k.metal, 0.9f) : k.skin);
        if (k.pauldrons)
            part(upper, "Pauldron" + s, Shape::Sphere, {0.03f * side, 0.02f, 0}, Vec3{0.22f, 0.15f, 0.22f} * b(),
                 k.metal);
    }

    void leg(float side) const {
        const FigureLook& k = look;
        const bool left = side < 0;
        const std::string s = left ? "L" : "R";
        const float l = k.body.legLength;
        const char* upper = left ? rig::LeftUpperLeg : rig::RightUpperLeg;
        const char* lower = left ? rig::LeftLowerLeg : rig::RightLowerLeg;
        const char* foot = left ? rig::LeftFoot : rig::RightFoot;
        // Segments run past their joints so they still overlap when the knee bends: at legLength 1
        // the thigh spans 0.045 above the hip joint to 0.445 below, and the shin starts 0.035
        // above the knee.
        part(upper, "Thigh" + s, Shape::Capsule, {0, -0.2f * l, 0}, {0.185f * b(), 0.49f * l, 0.185f * b()}, k.trousers);
        part(lower, "Shin" + s, Shape::Capsule, {0, -0.17f * l, 0}, {0.145f * b(), 0.41f * l, 0.145f * b()}, k.trousers);
        // The boot's shaft belongs to the shin and its sole to the foot joint, so the ankle can
        // turn between them.
        part(lower, "Boot" + s, Shape::Cylinder, {0, -0.31f * l, 0.005f}, {0.16f * b(), 0.23f * l, 0.165f * b()}, k.boots);
        if (k.greaves)
            part(lower, "Greave" + s, Shape::Cylinder, {0, -0.17f * l, 0.005f}, {0.165f * b(), 0.2f * l, 0.17f * b()},
                 Shade(k.metal, 0.9f));
        part(foot, "Foot" + s, Shape::Box, {0, -0.035f, 0.06f}, {0.135f * b(), 0.08f, 0.27f}, k.boots);
    }

    void face() const {
        const FigureLook& k = look;
        part(rig::Head, "Face", Shape::Sphere, {0, 0.11f, 0.01f}, {0.24f, 0.27f, 0.25f}, k.skin);
        part(rig::Head, "Nose", Shape::Box, {0, 0.1f, 0.125f}, {0.035f, 0.05f, 0.04f}, Shade(k.skin, 0.92f));
        for (float side : {-1.0f, 1.0f})
            part(rig::Head, side < 0 ? "EyeL" : "EyeR", Shape::Sphere, {0.045f * side, 0.135f, 0.112f},
                 {0.035f, 0.035f, 0.02f}, kEye);
        if (k.beard) {
            part(rig::Head, "Beard", Shape::Sphere, {0, 0.03f, 0.07f}, {0.22f, 0.18f, 0.15f}, k.hair);
            part(rig::Head, "BeardTip", Shape::Cone, {0, -0.06f, 0.1f}, {0.13f, 0.12f, 0.08f}, k.hair, {180, 0, 0});
        }
    }

    // top is the height of the cap's centre. KettleHat lowers it to 0.14, which puts the hair's
    // top at 0.24, under the hat's 0.30.
    void hair(float top = 0.17f) const {
        part(rig::Head, "Hair", Shape::Sphere, {0, top, -0.015f}, {0.255f, 0.2f, 0.26f}, look.hair);
    }

    // Shared by four helms. The slit colour is a parameter because DarkHornedHelm passes the
    // accent, while the others pass the dark eye colour.
    void greatHelm(Color metal, Color slit) const {
        part(rig::Head, "Helm", Shape::Cylinder, {0, 0.13f, 0.005f}, {0.29f, 0.33f, 0.29f}, metal);
        part(rig::Head, "HelmTop", Shape::Cylinder, {0, 0.3f, 0.005f}, {0.25f, 0.03f, 0.25f}, Shade(metal, 0.85f));
        part(rig::Head, "EyeSlit", Shape::Box, {0, 0.14f, 0.142f}, {0.2f, 0.026f, 0.012f}, slit);
        part(rig::Head, "BreathLine", Shape::Box, {0, 0.05f, 0.142f}, {0.025f, 0.1f, 0.012f}, Shade(metal, 0.45f));
    }

    void headgear() const {
        const FigureLook& k = look;
        // Has a case for each Headgear value and no default: a new value without a case would
        // leave the head with its face and perhaps a plume. Hair appears only where a case calls
        // hair().
        switch (k.headgear) {
            case Headgear::Hair: hair(); break;
            case Headgear::Headband:
                hair();
                part(rig::Head, "Band", Shape::Cylinder, {0, 0.19f, 0}, {0.265f, 0.04f, 0.27f}, k.accent);
                part(rig::Head, "BandTail", Shape::Box, {0.03f, 0.13f, -0.14f}, {0.04f, 0.14f, 0.02f}, k.accent, {0, 0, -18});
                break;
            case Headgear::Bald:
                for (float side : {-1.0f, 1.0f})
                    part(rig::Head, side < 0 ? "BrowL" : "BrowR", Shape::Box, {0.05f * side, 0.165f, 0.112f},
                         {0.06f, 0.015f, 0.02f}, k.hair, {0, 0, 12 * side});
                break;
            case Headgear::GreatHelm:
                greatHelm(k.metal, kEye);
                break;
            case Headgear::TemplarHelm:
                greatHelm(k.metal, kEye);
                part(rig::Head, "CrossUp", Shape::Box, {0, 0.2f, 0.143f}, {0.03f, 0.12f, 0.012f}, k.accent);
                part(rig::Head, "CrossBar", Shape::Box, {0, 0.2f, 0.143f}, {0.12f, 0.03f, 0.012f}, k.accent);
                break;
            case Headgear::DarkHornedHelm:
                greatHelm(k.metal, k.accent);
                for (float side : {-1.0f, 1.0f})
                    part(rig::Head, side < 0 ? "HornL" : "HornR", Shape::Cone, {0.17f * side, 0.32f, 0},
                         {0.06f, 0.26f, 0.06f}, {0.3f, 0.28f, 0.26f, 1}, {0, 0, -32 * side});
                break;
            case Headgear::CrestedHelm:
                part(rig::Head, "Helm", Shape::Sphere, {0, 0.15f, 0}, {0.29f, 0.31f, 0.3f}, k.metal);
                for (float side : {-1.0f, 1.0f})
                    part(rig::Head, side < 0 ? "CheekL" : "CheekR", Shape::Box, {0.08f * side, 0.04f, 0.1f},
                         {0.06f, 0.14f, 0.07f}, k.metal);
                part(rig::Head, "Crest", Shape::Sphere, {0, 0.33f, -0.03f}, {0.06f, 0.2f, 0.38f}, k.accent);
                break;
            case Headgear::Kabuto:
                part(rig::Head, "Dome", Shape::Sphere, {0, 0.2f, 0}, {0.3f, 0.22f, 0.3f}, k.metal);
                part(rig::Head, "Brim", Shape::Cylinder, {0, 0.13f, -0.01f}, {0.42f, 0.03f, 0.38f}, Shade(k.metal, 0.8f));
                // Leaning apart by 38 degrees, the two boxes nearly meet at the bottom and form a
                // V.
                for (float side : {-1.0f, 1.0f})
                    part(rig::Head, side < 0 ? "CrescentL" : "CrescentR", Shape::Box, {0.07f * side, 0.33f, 0.13f},
                         {0.03f, 0.18f, 0.015f}, k.accent, {0, 0, -38 * side});
                part(rig::Head, "Mask", Shape::Box, {0, 0.05f, 0.12f}, {0.17f, 0.08f, 0.03f}, {0.16f, 0.1f, 0.1f, 1});
                break;
            case Headgear::Hood:
                // Here metal is the cloth's colour, as it is for the ninja wrap, so armour flags
                // on such a look come out in that colour too.
                part(rig::Head, "Hood", Shape::Sphere, {0, 0.14f, -0.02f}, {0.31f, 0.34f, 0.31f}, k.metal);
                part(rig::Head, "HoodShadow", Shape::Sphere, {0, 0.1f, 0.095f}, {0.2f, 0.22f, 0.08f}, {0.05f, 0.05f, 0.05f, 1});
                for (float side : {-1.0f, 1.0f})
                    part(rig::Head, side < 0 ? "GlowL" : "GlowR", Shape::Sphere, {0.045f * side, 0.13f, 0.13f},
                         {0.035f, 0.025f, 0.02f}, k.accent);
                part(rig::Head, "HoodTip", Shape::Cone, {0, 0.28f, -0.1f}, {0.16f, 0.16f, 0.16f}, k.metal, {-40, 0, 0});
                break;
            case Headgear::MailCoif:
                part(rig::Head, "Coif", Shape::Sphere, {0, 0.13f, -0.02f}, {0.29f, 0.32f, 0.29f}, k.metal);
                part(rig::Head, "CoifCollar", Shape::Cylinder, {0, -0.04f, -0.01f}, {0.27f, 0.1f, 0.27f}, Shade(k.metal, 0.85f));
                break;
            case Headgear::NinjaMask:
                part(rig::Head, "Wrap", Shape::Sphere, {0, 0.12f, 0}, {0.27f, 0.3f, 0.27f}, k.metal);
                part(rig::Head, "EyeBand", Shape::Box, {0, 0.135f, 0.118f}, {0.16f, 0.05f, 0.02f}, k.skin);
                part(rig::Head, "Band", Shape::Cylinder, {0, 0.19f, 0}, {0.28f, 0.04f, 0.28f}, k.accent);
                part(rig::Head, "BandTailL", Shape::Box, {-0.03f, 0.11f, -0.15f}, {0.035f, 0.18f, 0.015f}, k.accent, {0, 0, 14});
                part(rig::Head, "BandTailR", Shape::Box, {0.03f, 0.11f, -0.15f}, {0.035f, 0.18f, 0.015f}, k.accent, {0, 0, -14});
                break;
            case Headgear::HornedHelm:
                part(rig::Head, "Helm", Shape::Sphere, {0, 0.19f, 0}, {0.28f, 0.22f, 0.28f}, k.metal);
                part(rig::Head, "Rim", Shape::Cylinder, {0, 0.15f, 0}, {0.29f, 0.04f, 0.29f}, Shade(k.metal, 0.75f));
                part(rig::Head, "NoseGuard", Shape::Box, {0, 0.11f, 0.135f}, {0.03f, 0.12f, 0.02f}, k.metal);
                for (float side : {-1.0f, 1.0f})
                    part(rig::Head, side < 0 ? "HornL" : "HornR", Shape::Cone, {0.17f * side, 0.26f, 0},
                         {0.07f, 0.24f, 0.07f}, kBone, {0, 0, -52 * side});
                break;
            case Headgear::KettleHat:
                hair(0.14f);
                part(rig::Head, "Kettle", Shape::Sphere, {0, 0.21f, 0}, {0.27f, 0.18f, 0.27f}, k.metal);
                part(rig::Head, "KettleBrim", Shape::Cylinder, {0, 0.17f, 0}, {0.44f, 0.025f, 0.44f}, Shade(k.metal, 0.85f));
                break;
            case Headgear::PlumedHelm:
                part(rig::Head, "Morion", Shape::Sphere, {0, 0.21f, 0}, {0.28f, 0.2f, 0.3f}, k.metal);
                part(rig::Head, "MorionBrim", Shape::Cylinder, {0, 0.16f, 0}, {0.36f, 0.025f, 0.4f}, Shade(k.metal, 0.85f));
                part(rig::Head, "MorionComb", Shape::Box, {0, 0.31f, 0}, {0.03f, 0.08f, 0.26f}, k.metal);
                part(rig::Head, "Plume", Shape::Sphere, {0, 0.4f, -0.08f}, {0.07f, 0.22f, 0.14f}, k.accent, {-25, 0, 0});
                break;
            case Headgear::RoyalHelm:
                greatHelm(k.metal, kEye);
                part(rig::Head, "RoyalCrest", Shape::Sphere, {0, 0.36f, -0.01f}, {0.05f, 0.14f, 0.3f}, k.accent);
                part(rig::Head, "Circlet", Shape::Cylinder, {0, 0.26f, 0.005f}, {0.3f, 0.04f, 0.3f}, kGold);
                break;
            case Headgear::Crown:
                hair();
                part(rig::Head, "CrownBand", Shape::Cylinder, {0, 0.25f, 0}, {0.27f, 0.08f, 0.27f}, kGold);
                for (int i = 0; i < 5; ++i) {
                    // Five points 72 degrees apart, in radians for sin and cos. Point 0 lands at
                    // the front (x 0, z 0.12), above the jewel; point 1 at about x 0.114, z 0.037.
                    float a = static_cast<float>(i) * 72.0f * 3.14159265f / 180.0f;
                    Vec3 at{0.12f * std::sin(a), 0.32f, 0.12f * std::cos(a)};
                    part(rig::Head, "CrownPoint" + std::to_string(i), Shape::Cone, at, {0.05f, 0.08f, 0.05f}, kGold);
                }
                part(rig::Head, "CrownJewel", Shape::Sphere, {0, 0.25f, 0.135f}, {0.05f, 0.05f, 0.03f}, k.accent);
                break;
        }
        // Independent of the switch, so it works with any headgear. PlumedHelm makes a Plume of
        // its own, and setting the flag too would add a second part by that name.
        if (k.plume)
            part(rig::Head, "Plume", Shape::Sphere, {0.05f, 0.4f, -0.03f}, {0.07f, 0.24f, 0.2f}, k.accent, {-15, 0, 0});
    }
};

}  // namespace

// Returns the outer object named after the look, not the rig's root, so callers place and scale
// the whole figure through it. The rig has to exist before the Dresser runs, as each part looks up
// its joint.
GameObject& BuildFigure(GameObject& parent, const FigureLook& look) {
    GameObject& figure = parent.createChild(look.name);
    GameObject& root = engine::BuildHumanoidRig(figure, look.body);
    Dresser d{look, root};
    d.torso();
    d.arm(-1);
    d.arm(1);
    d.leg(-1);
    d.leg(1);
    d.face();
    d.headgear();
    figure.addComponent<engine::PoseAnimator>(anim::FighterAnimatorController());
    return figure;
}

}  // namespace content
