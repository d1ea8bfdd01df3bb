#include <iterator>
#include <string>

#include "content/models/ModelParts.h"
#include "content/models/ShopModels.h"
#include "engine/ui/Animator.h"

namespace content {

using namespace models;
using engine::Color;
using engine::GameObject;

namespace {

enum class Headgear { Cap, KnightHelm, Hood, HornedHelm, NinjaWrap };

struct FighterLook {
    const char* name;  // object name
    Color tunic, trousers, skin, trim;
    Headgear headgear;
};

constexpr Color kSkin{0.93f, 0.76f, 0.62f, 1};
constexpr Color kSkinTan{0.72f, 0.52f, 0.38f, 1};
constexpr Color kPlain{0.55f, 0.55f, 0.57f, 1};
constexpr Color kPlainDark{0.35f, 0.35f, 0.37f, 1};

// The four who can be bought look nothing alike; the slots never offered share a plain figure.
constexpr FighterLook kLooks[] = {
    {"DiMaggio", {0.18f, 0.3f, 0.72f, 1}, {0.25f, 0.25f, 0.3f, 1}, kSkin, colour::Red, Headgear::KnightHelm},
    {"Fighter1", kPlain, kPlainDark, kSkin, kPlainDark, Headgear::Cap},
    {"Fighter2", kPlain, kPlainDark, kSkin, kPlainDark, Headgear::Cap},
    {"Fighter3", kPlain, kPlainDark, kSkin, kPlainDark, Headgear::Cap},
    {"Fajita", {0.82f, 0.4f, 0.1f, 1}, {0.4f, 0.26f, 0.14f, 1}, kSkinTan, {0.45f, 0.1f, 0.08f, 1}, Headgear::Hood},
    {"Fighter5", kPlain, kPlainDark, kSkin, kPlainDark, Headgear::Cap},
    {"Fighter6", kPlain, kPlainDark, kSkin, kPlainDark, Headgear::Cap},
    {"Ziggy", {0.2f, 0.5f, 0.22f, 1}, {0.32f, 0.22f, 0.14f, 1}, kSkin, {0.85f, 0.45f, 0.15f, 1}, Headgear::HornedHelm},
    {"Fiji", {0.12f, 0.12f, 0.14f, 1}, {0.1f, 0.1f, 0.12f, 1}, kSkinTan, colour::Red, Headgear::NinjaWrap},
    {"Fighter9", kPlain, kPlainDark, kSkin, kPlainDark, Headgear::Cap},
    {"Fighter10", kPlain, kPlainDark, kSkin, kPlainDark, Headgear::Cap},
};
static_assert(std::size(kLooks) == 11, "one look per fighter slot");

void BuildHeadgear(GameObject& f, const FighterLook& look) {
    switch (look.headgear) {
        case Headgear::Cap:
            Part(f, "Cap", Shape::Sphere, {0, 1.76f, 0.02f}, {0.32f, 0.18f, 0.32f}, look.trousers);
            break;
        case Headgear::KnightHelm:
            Part(f, "Helm", Shape::Cylinder, {0, 1.74f, 0}, {0.34f, 0.3f, 0.34f}, colour::Steel);
            Part(f, "HelmTop", Shape::Sphere, {0, 1.89f, 0}, {0.34f, 0.14f, 0.34f}, colour::Steel);
            Part(f, "Visor", Shape::Box, {0, 1.71f, -0.17f}, {0.22f, 0.035f, 0.02f}, colour::Black);
            Part(f, "Crest", Shape::Box, {0, 1.99f, 0.02f}, {0.05f, 0.14f, 0.3f}, look.trim);
            Part(f, "PauldronL", Shape::Sphere, {-0.3f, 1.44f, 0}, {0.2f, 0.14f, 0.22f}, colour::Steel);
            Part(f, "PauldronR", Shape::Sphere, {0.3f, 1.44f, 0}, {0.2f, 0.14f, 0.22f}, colour::Steel);
            break;
        case Headgear::Hood:
            Part(f, "Hood", Shape::Sphere, {0, 1.73f, 0.08f}, {0.38f, 0.38f, 0.34f}, look.trim);
            Part(f, "HoodTip", Shape::Cone, {0, 1.92f, 0.1f}, {0.2f, 0.22f, 0.2f}, look.trim, {30, 0, 0});
            Part(f, "Cape", Shape::Box, {0, 1.1f, 0.2f}, {0.52f, 0.86f, 0.04f}, look.trim, {-6, 0, 0});
            break;
        case Headgear::HornedHelm:
            Part(f, "Helm", Shape::Sphere, {0, 1.76f, 0}, {0.35f, 0.24f, 0.35f}, colour::DarkSteel);
            Part(f, "HornL", Shape::Cone, {-0.2f, 1.86f, 0}, {0.08f, 0.24f, 0.08f}, {0.92f, 0.88f, 0.76f, 1},
                 {0, 0, 40});
            Part(f, "HornR", Shape::Cone, {0.2f, 1.86f, 0}, {0.08f, 0.24f, 0.08f}, {0.92f, 0.88f, 0.76f, 1},
                 {0, 0, -40});
            Part(f, "Beard", Shape::Cone, {0, 1.5f, -0.12f}, {0.2f, 0.24f, 0.1f}, look.trim, {180, 0, 0});
            Part(f, "Fur", Shape::Capsule, {0, 1.46f, 0}, {0.56f, 0.16f, 0.34f}, {0.45f, 0.36f, 0.26f, 1}, {0, 0, 90});
            break;
        case Headgear::NinjaWrap:
            Part(f, "Wrap", Shape::Sphere, {0, 1.7f, 0.01f}, {0.32f, 0.34f, 0.32f}, look.tunic);
            Part(f, "EyeSlit", Shape::Box, {0, 1.71f, -0.15f}, {0.2f, 0.06f, 0.02f}, look.skin);
            Part(f, "Band", Shape::Cylinder, {0, 1.78f, 0}, {0.33f, 0.05f, 0.33f}, look.trim);
            Part(f, "BandTailL", Shape::Box, {-0.04f, 1.68f, 0.18f}, {0.04f, 0.22f, 0.02f}, look.trim, {0, 0, 15});
            Part(f, "BandTailR", Shape::Box, {0.04f, 1.68f, 0.18f}, {0.04f, 0.22f, 0.02f}, look.trim, {0, 0, -15});
            Part(f, "Sash", Shape::Box, {0, 1.2f, -0.01f}, {0.08f, 0.62f, 0.32f}, look.trim, {0, 0, 35});
            break;
    }
}

GameObject& BuildFighter(GameObject& holder, const FighterLook& look) {
    GameObject& f = Group(holder, look.name);
    auto& animator = f.addComponent<engine::Animator>();
    animator.clip = engine::Animator::Clip::Present;
    animator.setBool("isMenuPlay", false);

    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "L" : "R";
        Part(f, "Leg" + s, Shape::Capsule, {0.12f * side, 0.47f, 0}, {0.17f, 0.86f, 0.17f}, look.trousers);
        Part(f, "Boot" + s, Shape::Box, {0.12f * side, 0.07f, -0.04f}, {0.19f, 0.14f, 0.28f}, colour::Leather);
        Part(f, "Arm" + s, Shape::Capsule, {0.33f * side, 1.16f, 0}, {0.13f, 0.6f, 0.13f}, look.tunic,
             {0, 0, 8 * side});
        Part(f, "Hand" + s, Shape::Sphere, {0.37f * side, 0.84f, 0}, {0.12f, 0.12f, 0.12f}, look.skin);
    }
    Part(f, "Body", Shape::Capsule, {0, 1.2f, 0}, {0.46f, 0.72f, 0.3f}, look.tunic);
    Part(f, "Belt", Shape::Box, {0, 0.93f, 0}, {0.47f, 0.08f, 0.32f}, colour::Leather);
    Part(f, "Buckle", Shape::Box, {0, 0.93f, -0.165f}, {0.08f, 0.07f, 0.02f}, colour::Gold);
    Part(f, "Neck", Shape::Cylinder, {0, 1.55f, 0}, {0.12f, 0.08f, 0.12f}, look.skin);
    Part(f, "Head", Shape::Sphere, {0, 1.69f, 0}, {0.3f, 0.32f, 0.3f}, look.skin);
    BuildHeadgear(f, look);
    f.setActive(false);
    return f;
}

}  // namespace

GameObject& BuildFighterModels(GameObject& parent) {
    GameObject& holder = Group(parent, "Models");
    for (const FighterLook& look : kLooks) BuildFighter(holder, look);
    return holder;
}

}  // namespace content
