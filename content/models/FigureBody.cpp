// The body of a figure: pelvis, belly and ribs that overlap across the waist,
// a yoke across the shoulders, limbs from joint to joint, hands and feet, and
// the armour and cloth worn over them.
#include "content/models/FigureDresser.h"

namespace content::figure {

using engine::Vec3;
namespace rig = engine::rig;

namespace {

// Lays the worn pieces over the body DressTorso builds, each behind its own flag of the look, so
// they combine freely. The tabard's and cape's offsets grow with the build as the body's depth
// does, or a stout figure would swallow them.
void Armour(const Dresser& d) {
    const FigureLook& k = d.look;
    const float b = d.b();
    if (k.breastplate) {
        d.part(rig::Chest, "Breastplate", Shape::Capsule, {0, 0.07f, 0.01f}, {0.355f * d.w() * b, 0.36f, 0.26f * b},
               d.metal());
        d.part(rig::Chest, "BreastRidge", Shape::Box, {0, 0.08f, 0.133f * b}, {0.025f, 0.24f, 0.03f},
               Shade(d.metal(), 0.8f));
        // Lames over the belly, down to the belt.
        d.part(rig::Spine, "Fauld", Shape::Cylinder, {0, 0.05f, 0}, {0.32f * b, 0.1f, 0.225f * b},
               Shade(d.metal(), 0.85f));
    }
    if (k.tabard) {
        // Over mail or cloth it covers the chest too; a breastplate stays bare.
        if (!k.breastplate)
            d.part(rig::Chest, "TabardTop", Shape::Box, {0, 0.06f, 0.124f * b}, {0.24f * d.w(), 0.3f, 0.02f},
                   d.accent());
        // Hangs from 0.03 down to -0.37, its top just under the belt, whose lower edge is at
        // 0.0375. The edge strip is wider than the cloth and sits slightly further forward, so it
        // shows over the hem.
        d.part(rig::Hips, "Tabard", Shape::Box, {0, -0.17f, 0.13f * b}, {0.24f, 0.4f, 0.02f}, d.accent());
        d.part(rig::Hips, "TabardEdge", Shape::Box, {0, -0.37f, 0.131f * b}, {0.25f, 0.03f, 0.022f}, k.trim);
        d.part(rig::Hips, "TabardBack", Shape::Box, {0, -0.17f, -0.13f * b}, {0.24f, 0.4f, 0.02f}, d.accent());
    }
    // One box runs right through the chest and shows at front and back. Over a breastplate it has
    // to be deeper: at build 1 it reaches 0.005 + 0.1375 = 0.1425, past the plate's 0.14, where
    // the plain 0.25 would end inside the plate at 0.13.
    if (k.sash)
        d.part(rig::Chest, "Sash", Shape::Box, {0, 0.08f, 0.005f}, {0.07f, 0.5f, (k.breastplate ? 0.275f : 0.25f) * b},
               d.accent(), {0, 0, 38});
    if (k.cape) {
        d.part(rig::Chest, "Cape", Shape::Box, {0, -0.3f, -0.145f * b}, {0.42f * d.w(), 1.0f, 0.025f}, Cloth(k.capeColor),
               {7, 0, 0});
        d.part(rig::Chest, "CapeClasp", Shape::Cylinder, {0, 0.2f * d.t(), -0.11f * b}, {0.4f * d.w(), 0.06f, 0.07f},
               Shade(k.capeColor, 0.8f), {0, 0, 90});
    }
    if (k.robe) d.part(rig::Hips, "Robe", Shape::Cone, {0, -0.42f, 0}, {0.62f * b, 1.0f, 0.56f * b}, d.tunic());
}

}  // namespace

void DressTorso(const Dresser& d) {
    const FigureLook& k = d.look;
    const float b = d.b(), hw = k.body.hipWidth;
    d.part(rig::Hips, "Pelvis", Shape::Sphere, {0, -0.035f, -0.005f}, {0.35f * hw * b, 0.27f, 0.25f * b}, d.trousers());
    d.part(rig::Hips, "Belt", Shape::Cylinder, {0, 0.075f, 0}, {0.325f * hw * b, 0.075f, 0.235f * b}, k.trim);
    d.part(rig::Hips, "Buckle", Shape::Box, {0, 0.075f, 0.118f * b}, {0.06f, 0.055f, 0.02f}, kGold);
    // From inside the pelvis up into the ribs.
    d.part(rig::Spine, "Belly", Shape::Capsule, {0, 0.05f, 0}, {0.3f * b, 0.36f, 0.205f * b}, d.tunic());
    // The breastplate is a capsule at nearly the same place and size, so it stands in for the
    // ribs. One of the two has to exist, or the belly's upper end would have nothing to reach
    // into.
    if (!k.breastplate)
        d.part(rig::Chest, "Ribs", Shape::Capsule, {0, 0.065f, 0.005f}, {0.335f * d.w() * b, 0.37f, 0.235f * b},
               d.tunic());
    // Lying across the shoulders, its round ends just inside the shoulder
    // joints: each arm's ball turns in it and shows past it as the shoulder.
    const float yoke = 0.075f * b, reach = 0.19f * d.w() - 0.035f;
    // The capsule is made upright and rolled 90 degrees, so its length runs across the body. With
    // shoulder width and build 1, yoke is 0.075 and reach 0.155: the round ends are centred 0.155
    // out and the whole is 0.46 long.
    d.part(rig::Chest, "Shoulders", Shape::Capsule, {0, 0.2f * d.t(), -0.005f}, {2 * yoke, 2 * (reach + yoke), 0.18f * b},
           k.breastplate ? d.metal() : d.tunic(), {0, 0, 90});
    d.part(rig::Neck, "NeckSkin", Shape::Capsule, {0, 0.045f, -0.01f}, {0.11f, 0.17f, 0.115f}, k.skin);
    Armour(d);
}

// side has to be -1 or 1: its sign picks the joints and the name suffix, and its value mirrors the
// sideways offsets. armLength stretches the limbs while build thickens them, so the two vary
// independently.
void DressArm(const Dresser& d, float side) {
    const FigureLook& k = d.look;
    const bool left = side < 0;
    const std::string s = left ? "L" : "R";
    const char* upper = left ? rig::LeftUpperArm : rig::RightUpperArm;
    const char* lower = left ? rig::LeftLowerArm : rig::RightLowerArm;
    const char* hand = left ? rig::LeftHand : rig::RightHand;
    const float a = k.body.armLength, b = d.b();
    const Paint sleeve = k.bareArms ? Paint(k.skin) : d.tunic();
    d.limb(upper, "UpperArm" + s, rig::kUpperArm * a, kUpperArmRadius * b, sleeve);
    if (k.pauldrons)
        d.part(upper, "Pauldron" + s, Shape::Sphere, {0.03f * side, 0.01f, 0}, Vec3{0.17f, 0.12f, 0.18f} * b, d.metal());
    else
        d.part(upper, "Shoulder" + s, Shape::Sphere, {0.01f * side, -0.04f, 0}, Vec3{0.135f, 0.16f, 0.14f} * b, sleeve);
    // Bracers turn the whole forearm to metal and win over bareArms. Otherwise the forearm is
    // skin, and a tunic sleeve ends in a cuff running from 0.005 above the elbow to 0.065 below
    // it.
    d.limb(lower, "Forearm" + s, rig::kLowerArm * a, kForearmRadius * b, k.bracers ? d.metal() : Paint(k.skin));
    if (k.bracers)
        d.part(lower, "Bracer" + s, Shape::Cylinder, {0, -0.15f * a, 0}, Vec3{0.115f, 0.15f, 0.115f} * b, k.trim);
    else if (!k.bareArms)
        d.part(lower, "Cuff" + s, Shape::Cylinder, {0, -0.03f, 0}, Vec3{0.112f, 0.07f, 0.112f} * b, d.tunic());
    // A fist round the grip (the hand socket), a little narrower than it is long.
    const Paint glove = k.gauntlets ? Shade(d.metal(), 0.9f) : Paint(k.skin);
    // Takes neither build nor arm length, so the fist is the same size on each figure.
    d.part(hand, "Fist" + s, Shape::Sphere, {0, -0.055f, 0.008f}, {0.075f, 0.108f, 0.095f}, glove);
    if (k.gauntlets)
        d.part(hand, "GauntletCuff" + s, Shape::Cylinder, {0, 0.01f, 0}, {0.115f, 0.06f, 0.115f}, d.metal());
}

void DressLeg(const Dresser& d, float side) {
    const FigureLook& k = d.look;
    const bool left = side < 0;
    const std::string s = left ? "L" : "R";
    const float l = k.body.legLength, b = d.b();
    const char* upper = left ? rig::LeftUpperLeg : rig::RightUpperLeg;
    const char* lower = left ? rig::LeftLowerLeg : rig::RightLowerLeg;
    const char* foot = left ? rig::LeftFoot : rig::RightFoot;
    d.limb(upper, "Thigh" + s, rig::kThigh * l, kThighRadius * b, d.trousers());
    d.limb(lower, "Shin" + s, rig::kShin * l, kShinRadius * b, d.trousers());
    d.part(lower, "Boot" + s, Shape::Cylinder, {0, -0.33f * l, 0.004f}, {0.15f * b, 0.2f * l, 0.155f * b}, k.boots);
    // At leg length 1 the greave covers -0.09 to -0.31 and overlaps the boot, which starts at
    // -0.23. Both are equally wide, but the greave sits 0.002 further forward, so it is the one
    // seen in front.
    if (k.greaves)
        d.part(lower, "Greave" + s, Shape::Cylinder, {0, -0.2f * l, 0.006f}, {0.15f * b, 0.22f * l, 0.155f * b},
               Shade(d.metal(), 0.9f));
    d.part(foot, "Foot" + s, Shape::Box, {0, -0.038f, 0.06f}, {0.105f * b, 0.078f, 0.26f}, k.boots);
}

}  // namespace content::figure
