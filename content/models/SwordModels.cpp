/*
 * Builds the shop's swords from boxes, cylinders, spheres and cones. Two tables drive it:
 * kSimpleSwords pairs a name with a building function, while kKatanas holds measurements for one
 * shared Katana function. BuildSimpleSword and BuildKatana build one row into a given object, and
 * the two Models builders put every row on its own stand in table order. Row order is thus the
 * index callers use, and must stay the same as the shop's. Part positions are centres, so an
 * upright piece covers its y plus or minus half its height.
 */
#include <iterator>

#include "content/models/ModelParts.h"
#include "content/models/ShopModels.h"

namespace content {

using namespace models;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// Swords stand on their pommels, point up, the flat of the blade to the camera.

void Broadsword(GameObject& t) {
    Part(t, "Pommel", Shape::Sphere, {0, 0.06f, 0}, {0.11f, 0.11f, 0.11f}, colour::DarkSteel);
    Part(t, "Grip", Shape::Cylinder, {0, 0.23f, 0}, {0.055f, 0.26f, 0.055f}, colour::Leather);
    Part(t, "Guard", Shape::Box, {0, 0.38f, 0}, {0.44f, 0.05f, 0.07f}, colour::DarkSteel);
    // Spans 0.4 to 1.6 (centre 1.0, length 1.2): it starts inside the guard, which ends at 0.405,
    // and the tip takes over at 1.6. Change the length and both centres must move.
    Part(t, "Blade", Shape::Box, {0, 1.0f, 0}, {0.15f, 1.2f, 0.025f}, colour::Steel);
    // Its front lies at z -0.017, past the blade's -0.0125, so it shows instead of sinking into
    // the steel.
    Part(t, "Fuller", Shape::Box, {0, 0.95f, -0.014f}, {0.035f, 1.0f, 0.006f}, colour::DarkSteel);
    Part(t, "Tip", Shape::Cone, {0, 1.67f, 0}, {0.15f, 0.14f, 0.025f}, colour::Steel);
}

void Spartan(GameObject& t) {
    // A short leaf-shaped blade on a bronze hilt.
    Part(t, "Pommel", Shape::Cylinder, {0, 0.05f, 0}, {0.12f, 0.05f, 0.12f}, colour::Bronze);
    Part(t, "Grip", Shape::Cylinder, {0, 0.2f, 0}, {0.05f, 0.24f, 0.05f}, colour::Wood);
    Part(t, "Guard", Shape::Box, {0, 0.34f, 0}, {0.22f, 0.06f, 0.08f}, colour::Bronze);
    Part(t, "BladeNeck", Shape::Box, {0, 0.52f, 0}, {0.09f, 0.3f, 0.025f}, colour::Steel);
    Part(t, "BladeBelly", Shape::Box, {0, 0.86f, 0}, {0.15f, 0.4f, 0.025f}, colour::Steel);
    // Upside down, its wide end at 0.67 meets the belly and it narrows down over the neck, easing
    // 0.15 into 0.09.
    Part(t, "BladeWaist", Shape::Cone, {0, 0.62f, 0}, {0.15f, 0.1f, 0.025f}, colour::Steel, {180, 0, 0});
    Part(t, "Tip", Shape::Cone, {0, 1.23f, 0}, {0.15f, 0.34f, 0.025f}, colour::Steel);
    Part(t, "Rib", Shape::Box, {0, 0.9f, -0.014f}, {0.02f, 0.62f, 0.006f}, colour::Bronze);
}

void Claymore(GameObject& t) {
    // A long two-handed grip and quillons that slant up towards the blade.
    Part(t, "Pommel", Shape::Sphere, {0, 0.06f, 0}, {0.1f, 0.1f, 0.1f}, colour::DarkSteel);
    Part(t, "Grip", Shape::Cylinder, {0, 0.3f, 0}, {0.05f, 0.42f, 0.05f}, colour::Leather);
    // Rolled so that the outer end rises: 0.15 along at 22 degrees puts it near x -0.29, y 0.62,
    // where the quatrefoil sits.
    Part(t, "QuillonL", Shape::Box, {-0.15f, 0.56f, 0}, {0.3f, 0.04f, 0.05f}, colour::DarkSteel, {0, 0, -22});
    Part(t, "QuillonR", Shape::Box, {0.15f, 0.56f, 0}, {0.3f, 0.04f, 0.05f}, colour::DarkSteel, {0, 0, 22});
    for (float side : {-1.0f, 1.0f})
        Part(t, side < 0 ? "QuatrefoilL" : "QuatrefoilR", Shape::Sphere, {0.29f * side, 0.62f, 0},
             {0.07f, 0.07f, 0.07f}, colour::DarkSteel);
    Part(t, "Blade", Shape::Box, {0, 1.17f, 0}, {0.12f, 1.16f, 0.022f}, colour::Steel);
    Part(t, "Tip", Shape::Cone, {0, 1.81f, 0}, {0.12f, 0.12f, 0.022f}, colour::Steel);
}

void Khopesh(GameObject& t) {
    // A straight bronze neck that bends into a sickle.
    Part(t, "Pommel", Shape::Sphere, {0, 0.05f, 0}, {0.09f, 0.09f, 0.09f}, colour::Bronze);
    Part(t, "Grip", Shape::Cylinder, {0, 0.22f, 0}, {0.05f, 0.3f, 0.05f}, colour::Wood);
    Part(t, "Guard", Shape::Box, {0, 0.39f, 0}, {0.12f, 0.04f, 0.06f}, colour::Bronze);
    Part(t, "Neck", Shape::Box, {0, 0.6f, 0}, {0.06f, 0.38f, 0.025f}, colour::Bronze);
    // Starts at 0.78, just inside the neck's end at 0.79. The last box heads 8 * 17 = 136 degrees,
    // past level, so the sickle hooks back down.
    ArcEnd end = Arc(t, "Sickle", {0, 0.78f, 0}, 0, 9, 0.13f, 17, {0.14f, 0.025f}, colour::Bronze);
    Part(t, "Point", Shape::Cone, end.point, {0.13f, 0.1f, 0.025f}, colour::Bronze, {0, 0, -end.degrees});
}

void GreatSword(GameObject& t) {
    Part(t, "Pommel", Shape::Sphere, {0, 0.06f, 0}, {0.13f, 0.13f, 0.13f}, colour::Gold);
    Part(t, "Grip", Shape::Cylinder, {0, 0.28f, 0}, {0.065f, 0.36f, 0.065f}, colour::Red);
    Part(t, "Guard", Shape::Box, {0, 0.49f, 0}, {0.62f, 0.07f, 0.09f}, colour::Gold);
    Part(t, "GuardGem", Shape::Sphere, {0, 0.49f, -0.05f}, {0.07f, 0.07f, 0.03f}, colour::Red);
    Part(t, "Ricasso", Shape::Box, {0, 0.58f, 0}, {0.12f, 0.12f, 0.03f}, colour::DarkSteel);
    Part(t, "Blade", Shape::Box, {0, 1.09f, 0}, {0.21f, 0.9f, 0.03f}, colour::Steel);
    Part(t, "Fuller", Shape::Box, {0, 1.05f, -0.017f}, {0.05f, 0.76f, 0.006f}, colour::DarkSteel);
    Part(t, "Tip", Shape::Cone, {0, 1.64f, 0}, {0.21f, 0.2f, 0.03f}, colour::Steel);
}

struct KatanaLook {
    const char* name;
    float bladeLength;
    float curveDegrees;  // over the whole blade
    Color wrap, tsuba;
    bool squareTsuba;
};

constexpr KatanaLook kKatanas[] = {
    {"ZS9494Shot", 0.8f, 10, colour::Black, colour::Gold, false},
    {"ZS9494Long", 1.3f, 12, colour::Black, colour::DarkSteel, false},
    {"ChisaKatana", 1.0f, 14, colour::Red, colour::Bronze, false},
    {"OKatana", 1.35f, 18, {0.92f, 0.9f, 0.84f, 1}, colour::Gold, true},
};

void Katana(GameObject& t, const KatanaLook& k) {
    Part(t, "Kashira", Shape::Cylinder, {0, 0.04f, 0}, {0.06f, 0.04f, 0.05f}, colour::DarkSteel);
    Part(t, "Tsuka", Shape::Cylinder, {0, 0.24f, 0}, {0.05f, 0.36f, 0.04f}, k.wrap);
    // The diamond wrap of the grip.
    for (int i = 0; i < 4; ++i)
        Part(t, "Wrap" + std::to_string(i), Shape::Box, {0, 0.1f + 0.09f * static_cast<float>(i), -0.021f},
             {0.035f, 0.035f, 0.006f}, colour::Gold, {0, 0, 45});
    if (k.squareTsuba)
        Part(t, "Tsuba", Shape::Box, {0, 0.43f, 0}, {0.17f, 0.025f, 0.17f}, k.tsuba);
    else
        Part(t, "Tsuba", Shape::Cylinder, {0, 0.43f, 0}, {0.17f, 0.025f, 0.17f}, k.tsuba);
    Part(t, "Habaki", Shape::Box, {0, 0.47f, 0}, {0.05f, 0.05f, 0.03f}, colour::Gold);
    constexpr int kSegments = 10;
    // For OKatana this makes ten boxes of 0.135, each turned 1.8 degrees more than the one before.
    // The first stands upright, so the last leans 16.2 degrees, not the full 18.
    ArcEnd end = Arc(t, "Blade", {0, 0.49f, 0}, 0, kSegments, k.bladeLength / kSegments, k.curveDegrees / kSegments,
                     {0.045f, 0.018f}, colour::Steel);
    // Half the cone is 0.035, so a lift of 0.03 keeps its base just inside the last box and leaves
    // no gap.
    Part(t, "Kissaki", Shape::Cone, end.point + Vec3{0, 0.03f, 0}, {0.045f, 0.07f, 0.018f}, colour::Steel,
         {0, 0, -end.degrees});
}

struct SimpleSwordLook {
    const char* name;
    void (*build)(GameObject&);
};

constexpr SimpleSwordLook kSimpleSwords[] = {
    {"Broadsword", Broadsword}, {"Spartan", Spartan}, {"Claymore", Claymore},
    {"Khopesh", Khopesh},       {"GreatSword", GreatSword},
};

}  // namespace

void BuildSimpleSword(GameObject& into, int index) {
    // The remainder keeps the lookup inside the table: 5 gives Broadsword again. A negative index
    // turns into a huge size_t first, so -1 also gives Broadsword, not GreatSword.
    const auto& look = kSimpleSwords[static_cast<size_t>(index) % std::size(kSimpleSwords)];
    look.build(into);
}

void BuildKatana(GameObject& into, int index) {
    // Wraps at four, so 4 gives the first katana. The row's name plays no part here;
    // BuildKatanaModels uses it for the shop item.
    Katana(into, kKatanas[static_cast<size_t>(index) % std::size(kKatanas)]);
}

// A blade stands on its pommel at its full height, its flat to the player.
constexpr ShopDisplay kBladeOnShow{};

GameObject& BuildSimpleSwordModels(GameObject& parent) {
    GameObject& holder = Group(parent, "Models");
    // ShopItem returns the inner group on the stand, so a builder's y of 0 is just above the
    // plinth's top, not the holder's origin.
    for (const SimpleSwordLook& s : kSimpleSwords) s.build(ShopItem(holder, s.name, kBladeOnShow));
    return holder;
}

GameObject& BuildKatanaModels(GameObject& parent) {
    GameObject& holder = Group(parent, "Models");
    for (const KatanaLook& k : kKatanas) Katana(ShopItem(holder, k.name, kBladeOnShow), k);
    return holder;
}

}  // namespace content
