#pragma once
// How a figure is dressed: the shapes of its body, head and gear, each
// parented to the joint it moves with (content/models/Figure.h says who wears
// what).
//
// The joints never show: every limb is a capsule whose round ends sit on the
// joints it spans, so at a bent elbow or knee the two ends are one ball of the
// larger limb's width, whatever the angle. A shoulder's and a hip's ball sits
// inside the yoke or the pelvis it turns in; the belly reaches into both the
// pelvis and the ribs, so a bow or a twist of the waist opens no gap.
#include <string>

#include "content/models/Figure.h"
#include "content/models/ModelParts.h"

namespace content::figure {

using models::Shape;

using Material = engine::MeshRenderer::Material;

// A colour and what it is made of: metal shines, cloth shows its weave, the
// rest (skin, leather, hair) is plain.
struct Paint {
    engine::Color color;
    Material material = Material::Plain;
    Paint(engine::Color c, Material m = Material::Plain) : color(c), material(m) {}  // NOLINT: a colour is a paint
};
inline Paint Metal(engine::Color c) { return {c, Material::Metal}; }
inline Paint Cloth(engine::Color c) { return {c, Material::Cloth}; }
inline Paint Gilt(engine::Color c) { return {c, Material::Gold}; }

inline engine::Color Shade(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Paint Shade(Paint p, float k) { return {Shade(p.color, k), p.material}; }
inline constexpr engine::Color kEye{0.08f, 0.06f, 0.05f, 1};
inline constexpr engine::Color kBone{0.92f, 0.88f, 0.76f, 1};
inline constexpr engine::Color kGold{0.92f, 0.74f, 0.24f, 1};

// Widths of the ordinary figure (build 1), metres: the limbs' radii at their
// joints and the head's size, about seven and a half heads tall in all.
inline constexpr float kUpperArmRadius = 0.058f, kForearmRadius = 0.05f;
inline constexpr float kThighRadius = 0.088f, kShinRadius = 0.066f;
inline constexpr float kHeadWidth = 0.195f, kHeadHeight = 0.235f, kHeadDepth = 0.215f;
inline constexpr float kHeadCentre = 0.125f;  // above the head joint (the top of the neck)

struct Dresser {
    const FigureLook& look;
    engine::GameObject& root;

    engine::GameObject& joint(const char* name) const { return *root.findDescendant(name); }
    engine::GameObject& part(const char* jointName, const std::string& name, Shape shape, engine::Vec3 at,
                             engine::Vec3 size, Paint paint, engine::Vec3 euler = {}) const {
        engine::GameObject& o = models::Part(joint(jointName), name, shape, at, size, paint.color, euler);
        o.getComponent<engine::MeshRenderer>()->material = paint.material;
        return o;
    }
    // A capsule from a joint down its bone, `length` long, its round ends
    // centred on the joint and on the bone's far end.
    engine::GameObject& limb(const char* jointName, const std::string& name, float length, float radius,
                             Paint paint) const {
        return part(jointName, name, Shape::Capsule, {0, -0.5f * length, 0},
                    {2 * radius, length + 2 * radius, 2 * radius}, paint);
    }
    // The look's colours as what they are made of.
    Paint metal() const { return {look.metal, look.metalMaterial}; }
    Paint tunic() const { return Cloth(look.tunic); }
    Paint trousers() const { return Cloth(look.trousers); }
    Paint accent() const { return Cloth(look.accent); }
    float b() const { return look.build; }
    float w() const { return look.body.shoulderWidth; }
    float t() const { return look.body.torsoLength; }
    // Whether the headgear hides the whole face (a closed helm or a mask).
    bool faceHidden() const;
};

void DressTorso(const Dresser& d);
void DressArm(const Dresser& d, float side);  // side: 1 right, -1 left
void DressLeg(const Dresser& d, float side);
void DressHead(const Dresser& d);

}  // namespace content::figure
