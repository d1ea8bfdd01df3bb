// The head of a figure: a skull and jaw with eyes, brows, nose and ears, hair
// or a beard, and the headgear that tells the figure apart. Open helms sit on
// the crown and leave the face bare; closed ones stand in for the head.
#include <cmath>

#include "content/models/FigureDresser.h"

namespace content::figure {

using engine::Color;
using engine::Vec3;
namespace rig = engine::rig;

namespace {

// Builds the bare head that open headgear is then laid over. Depths are tuned so that features
// break the skull's surface: beside the nose the skull lies at about z 0.103 and the eye's front
// at 0.108, so 0.005 of the eye shows. Moving or resizing the skull means moving these too.
void Face(const Dresser& d, bool ears) {
    const FigureLook& k = d.look;
    const Color skin = k.skin;
    d.part(rig::Head, "Skull", Shape::Sphere, {0, kHeadCentre, 0.005f}, {kHeadWidth, kHeadHeight, kHeadDepth}, skin);
    // The jaw comes forward of the skull to a chin.
    d.part(rig::Head, "Jaw", Shape::Sphere, {0, 0.06f, 0.03f}, {0.15f, 0.12f, 0.16f}, skin);
    d.part(rig::Head, "Nose", Shape::Box, {0, 0.105f, 0.108f}, {0.03f, 0.05f, 0.04f}, Shade(skin, 0.92f));
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        d.part(rig::Head, left ? "EyeL" : "EyeR", Shape::Sphere, {0.04f * side, 0.135f, 0.098f},
               {0.028f, 0.028f, 0.02f}, kEye);
        // Brows take the hair colour, so a bald figure's hair colour still matters. The roll
        // changes sign with the side, which drops the outer end of each brow.
        d.part(rig::Head, left ? "BrowL" : "BrowR", Shape::Box, {0.042f * side, 0.16f, 0.103f},
               {0.05f, 0.014f, 0.02f}, Shade(k.hair, 0.85f), {0, 0, -4 * side});
        if (ears)
            d.part(rig::Head, left ? "EarL" : "EarR", Shape::Sphere, {0.096f * side, 0.115f, -0.005f},
                   {0.03f, 0.06f, 0.045f}, Shade(skin, 0.95f));
    }
    // The beard's front, at 0.12, would hide a mouth ending at 0.111, so only one of the two is
    // built. The tip is a cone turned upside down, its wide end inside the beard and its point at
    // -0.08.
    if (k.beard) {
        d.part(rig::Head, "Beard", Shape::Sphere, {0, 0.045f, 0.055f}, {0.17f, 0.14f, 0.13f}, k.hair);
        d.part(rig::Head, "BeardTip", Shape::Cone, {0, -0.03f, 0.08f}, {0.1f, 0.1f, 0.06f}, k.hair, {180, 0, 0});
    } else {
        d.part(rig::Head, "Mouth", Shape::Box, {0, 0.058f, 0.106f}, {0.045f, 0.01f, 0.01f}, Shade(skin, 0.6f));
    }
}

// Set back so that its front, at 0.103, stays behind the forehead and the face is left clear. top
// is the height of its centre: a lower value tucks the hair under a hat.
void Hair(const Dresser& d, float top = 0.16f) {
    d.part(rig::Head, "Hair", Shape::Sphere, {0, top, -0.012f}, {0.21f, 0.19f, 0.23f}, d.look.hair);
}

// A dome over the crown that leaves the face from the brow down bare.
void Dome(const Dresser& d, const char* name, Paint c, float top = 0.175f, Vec3 size = {0.235f, 0.23f, 0.25f}) {
    // With the default depth the front is at -0.02 + 0.125 = 0.105, just behind the skull's
    // 0.1125. A deeper dome or a smaller setback would start to cover the face.
    d.part(rig::Head, name, Shape::Sphere, {0, top, -0.02f}, size, c);
}

// A closed can that replaces the whole head, from -0.0125 up to the top plate. The slit is no
// opening but a thin box standing about 0.005 out of the front, so its colour alone decides
// whether the helm looks dark or lit within.
void GreatHelm(const Dresser& d, Paint metal, Color slit) {
    d.part(rig::Head, "Helm", Shape::Cylinder, {0, 0.125f, 0.005f}, {0.235f, 0.275f, 0.245f}, metal);
    d.part(rig::Head, "HelmTop", Shape::Cylinder, {0, 0.265f, 0.005f}, {0.2f, 0.025f, 0.21f}, Shade(metal, 0.85f));
    d.part(rig::Head, "EyeSlit", Shape::Box, {0, 0.14f, 0.128f}, {0.16f, 0.022f, 0.01f}, slit);
    // Shading the bare colour drops the metal material, so this line is plain and dull; the top
    // plate, shaded as a Paint, keeps its shine.
    d.part(rig::Head, "BreathLine", Shape::Box, {0, 0.06f, 0.128f}, {0.02f, 0.08f, 0.01f}, Shade(metal.color, 0.45f));
}

// Runs after Face, or in its place when the face is hidden; those cases have to build a complete
// head themselves. A headgear without a case here adds nothing but the optional plume.
void DressHeadgear(const Dresser& d) {
    const FigureLook& k = d.look;
    switch (k.headgear) {
        case Headgear::Hair: Hair(d); break;
        case Headgear::Headband:
            Hair(d);
            d.part(rig::Head, "Band", Shape::Cylinder, {0, 0.178f, -0.008f}, {0.215f, 0.035f, 0.235f}, d.accent());
            d.part(rig::Head, "BandTail", Shape::Box, {0.03f, 0.12f, -0.125f}, {0.035f, 0.13f, 0.02f}, d.accent(),
                   {0, 0, -18});
            break;
        case Headgear::Bald: break;
        case Headgear::GreatHelm: GreatHelm(d, d.metal(), kEye); break;
        case Headgear::TemplarHelm:
            GreatHelm(d, d.metal(), kEye);
            d.part(rig::Head, "CrossUp", Shape::Box, {0, 0.19f, 0.129f}, {0.03f, 0.1f, 0.01f}, k.accent);
            d.part(rig::Head, "CrossBar", Shape::Box, {0, 0.19f, 0.129f}, {0.1f, 0.03f, 0.01f}, k.accent);
            break;
        case Headgear::DarkHornedHelm:
            GreatHelm(d, d.metal(), k.accent);
            // The roll is the negative of the side, so each horn's point leans outwards: for side
            // 1, -32 degrees tips it towards +x.
            for (float side : {-1.0f, 1.0f})
                d.part(rig::Head, side < 0 ? "HornL" : "HornR", Shape::Cone, {0.13f * side, 0.28f, 0},
                       {0.055f, 0.22f, 0.055f}, Color{0.3f, 0.28f, 0.26f, 1}, {0, 0, -32 * side});
            break;
        case Headgear::CrestedHelm:
            Dome(d, "Helm", d.metal());
            for (float side : {-1.0f, 1.0f})
                d.part(rig::Head, side < 0 ? "CheekL" : "CheekR", Shape::Box, {0.083f * side, 0.07f, 0.06f},
                       {0.035f, 0.12f, 0.08f}, d.metal(), {0, 0, -6 * side});
            d.part(rig::Head, "Crest", Shape::Sphere, {0, 0.29f, -0.03f}, {0.05f, 0.17f, 0.32f}, k.accent);
            break;
        case Headgear::Kabuto:
            // The face is built under this helm, so the half mask only has to cover its lower
            // part: it spans 0.015 to 0.095 in height and reaches z 0.125, in front of the mouth
            // at 0.111.
            Dome(d, "Dome", d.metal(), 0.19f, {0.245f, 0.2f, 0.26f});
            d.part(rig::Head, "Brim", Shape::Cylinder, {0, 0.165f, -0.02f}, {0.34f, 0.025f, 0.32f},
                   Shade(d.metal(), 0.8f));
            for (float side : {-1.0f, 1.0f})
                d.part(rig::Head, side < 0 ? "CrescentL" : "CrescentR", Shape::Box, {0.06f * side, 0.28f, 0.1f},
                       {0.025f, 0.15f, 0.012f}, Gilt(k.accent), {0, 0, -38 * side});
            // A lacquered half mask over the mouth and chin.
            d.part(rig::Head, "Mask", Shape::Box, {0, 0.055f, 0.1f}, {0.14f, 0.08f, 0.05f}, Shade(d.metal(), 0.55f));
            break;
        case Headgear::Hood:
            d.part(rig::Head, "Hood", Shape::Sphere, {0, 0.13f, -0.02f}, {0.25f, 0.285f, 0.26f}, d.metal());
            // Layered from back to front: the hood ends at z 0.11, this dark oval at 0.12 and the
            // eyes at 0.125. Without the oval the hood would look like a closed ball.
            d.part(rig::Head, "HoodShadow", Shape::Sphere, {0, 0.105f, 0.085f}, {0.16f, 0.18f, 0.07f},
                   Color{0.05f, 0.05f, 0.05f, 1});
            for (float side : {-1.0f, 1.0f})
                d.part(rig::Head, side < 0 ? "GlowL" : "GlowR", Shape::Sphere, {0.038f * side, 0.13f, 0.115f},
                       {0.03f, 0.022f, 0.02f}, k.accent);
            d.part(rig::Head, "HoodTip", Shape::Cone, {0, 0.25f, -0.1f}, {0.13f, 0.14f, 0.13f}, d.metal(), {-40, 0, 0});
            break;
        case Headgear::MailCoif:
            // Round the face and under the chin; the face shows in front of it.
            d.part(rig::Head, "Coif", Shape::Sphere, {0, 0.13f, -0.03f}, {0.235f, 0.27f, 0.245f}, d.metal());
            d.part(rig::Head, "CoifCollar", Shape::Cylinder, {0, -0.03f, -0.01f}, {0.2f, 0.09f, 0.2f},
                   Shade(d.metal(), 0.85f));
            break;
        case Headgear::NinjaMask:
            // Shares the skull's centre but is larger all round, and stands in for it. The skin
            // strip reaches 0.121 against the wrap's 0.1175, and the eyes 0.124, so each layer
            // shows over the last.
            d.part(rig::Head, "Wrap", Shape::Sphere, {0, kHeadCentre, 0}, {0.215f, 0.255f, 0.235f}, d.metal());
            d.part(rig::Head, "EyeBand", Shape::Box, {0, 0.135f, 0.111f}, {0.13f, 0.04f, 0.02f}, k.skin);
            for (float side : {-1.0f, 1.0f})
                d.part(rig::Head, side < 0 ? "EyeL" : "EyeR", Shape::Sphere, {0.035f * side, 0.135f, 0.119f},
                       {0.025f, 0.022f, 0.01f}, kEye);
            d.part(rig::Head, "Band", Shape::Cylinder, {0, 0.18f, 0}, {0.225f, 0.035f, 0.245f}, d.accent());
            d.part(rig::Head, "BandTailL", Shape::Box, {-0.03f, 0.1f, -0.13f}, {0.03f, 0.16f, 0.015f}, d.accent(),
                   {0, 0, 14});
            d.part(rig::Head, "BandTailR", Shape::Box, {0.03f, 0.1f, -0.13f}, {0.03f, 0.16f, 0.015f}, d.accent(),
                   {0, 0, -14});
            break;
        case Headgear::HornedHelm:
            Dome(d, "Helm", d.metal(), 0.18f, {0.23f, 0.2f, 0.245f});
            d.part(rig::Head, "Rim", Shape::Cylinder, {0, 0.165f, -0.012f}, {0.232f, 0.03f, 0.248f},
                   Shade(d.metal(), 0.75f));
            d.part(rig::Head, "NoseGuard", Shape::Box, {0, 0.125f, 0.117f}, {0.025f, 0.085f, 0.015f}, d.metal());
            for (float side : {-1.0f, 1.0f})
                d.part(rig::Head, side < 0 ? "HornL" : "HornR", Shape::Cone, {0.13f * side, 0.23f, -0.01f},
                       {0.06f, 0.21f, 0.06f}, kBone, {0, 0, -52 * side});
            break;
        case Headgear::KettleHat:
            // Lowered from 0.16 so that the hair's top, 0.15 + 0.095 = 0.245, stays inside the
            // hat, whose top is at 0.275.
            Hair(d, 0.15f);
            Dome(d, "Kettle", d.metal(), 0.2f, {0.22f, 0.15f, 0.235f});
            d.part(rig::Head, "KettleBrim", Shape::Cylinder, {0, 0.19f, -0.01f}, {0.36f, 0.02f, 0.37f},
                   Shade(d.metal(), 0.85f));
            break;
        case Headgear::PlumedHelm:
            Dome(d, "Morion", d.metal(), 0.2f, {0.225f, 0.17f, 0.245f});
            d.part(rig::Head, "MorionBrim", Shape::Cylinder, {0, 0.18f, -0.015f}, {0.3f, 0.02f, 0.34f},
                   Shade(d.metal(), 0.85f));
            d.part(rig::Head, "MorionComb", Shape::Box, {0, 0.28f, -0.015f}, {0.025f, 0.07f, 0.21f}, d.metal());
            // Part of this helm itself, so a look wearing it gets a plume without setting the
            // plume flag.
            d.part(rig::Head, "Plume", Shape::Sphere, {0, 0.35f, -0.07f}, {0.06f, 0.19f, 0.12f}, k.accent,
                   {-25, 0, 0});
            break;
        case Headgear::RoyalHelm:
            GreatHelm(d, d.metal(), kEye);
            d.part(rig::Head, "RoyalCrest", Shape::Sphere, {0, 0.31f, -0.01f}, {0.045f, 0.12f, 0.26f}, k.accent);
            d.part(rig::Head, "Circlet", Shape::Cylinder, {0, 0.225f, 0.005f}, {0.245f, 0.035f, 0.255f}, Gilt(kGold));
            break;
        case Headgear::Crown:
            Hair(d);
            d.part(rig::Head, "CrownBand", Shape::Cylinder, {0, 0.225f, -0.01f}, {0.215f, 0.065f, 0.235f}, Gilt(kGold));
            for (int i = 0; i < 5; ++i) {
                // Five points a fifth of a turn apart, from the front round: sine gives x and
                // cosine z, so point 0 is at z 0.095 above the jewel and point 1, at 72 degrees,
                // is at x 0.09, z 0.022. The radii are a little smaller than the band's, which
                // keeps the points standing on it.
                float a = static_cast<float>(i) * 72.0f * 3.14159265f / 180.0f;
                Vec3 at{0.095f * std::sin(a), 0.28f, -0.01f + 0.105f * std::cos(a)};
                d.part(rig::Head, "CrownPoint" + std::to_string(i), Shape::Cone, at, {0.045f, 0.07f, 0.045f}, Gilt(kGold));
            }
            d.part(rig::Head, "CrownJewel", Shape::Sphere, {0, 0.225f, 0.11f}, {0.045f, 0.045f, 0.025f}, k.accent);
            break;
    }
    // Independent of the headgear, and set slightly to one side.
    if (k.plume)
        d.part(rig::Head, "Plume", Shape::Sphere, {0.04f, 0.34f, -0.025f}, {0.06f, 0.2f, 0.17f}, k.accent,
               {-15, 0, 0});
}

// Helms that cover the ears; the others show them.
bool CoversEars(Headgear h) {
    // Asked only for headgear that leaves the face showing. A new headgear falls to the default
    // and loses its ears unless it is listed here.
    switch (h) {
        case Headgear::Hair:
        case Headgear::Headband:
        case Headgear::Bald:
        case Headgear::KettleHat:
        case Headgear::PlumedHelm:
        case Headgear::Crown:
        case Headgear::HornedHelm: return false;
        default: return true;
    }
}

}  // namespace

// Has to list exactly the headgear whose case in DressHeadgear builds a whole head. One listed
// wrongly leaves a figure without a skull; one left out puts a face inside or through its helm.
bool Dresser::faceHidden() const {
    switch (look.headgear) {
        case Headgear::GreatHelm:
        case Headgear::TemplarHelm:
        case Headgear::DarkHornedHelm:
        case Headgear::RoyalHelm:
        case Headgear::Hood:
        case Headgear::NinjaMask: return true;
        default: return false;
    }
}

// Skipping Face also keeps part names single: the ninja mask makes its own EyeL and EyeR.
void DressHead(const Dresser& d) {
    if (!d.faceHidden()) Face(d, !CoversEars(d.look.headgear));
    DressHeadgear(d);
}

}  // namespace content::figure
