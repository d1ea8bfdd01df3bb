#include <cmath>
#include <string>

#include "content/models/ModelParts.h"
#include "content/models/ShopModels.h"

namespace content {

using namespace models;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kRad = 3.14159265f / 180.0f;
// Flat pieces face the camera: a cylinder rolled a quarter turn about x is a disc in the x-y plane.
constexpr Vec3 kFacing{90, 0, 0};

// A point of a throwing star: a flat cone at `radius` from the centre, pointing outwards at `degrees`.
void StarPoint(GameObject& star, const std::string& name, float degrees, float radius, Vec3 size, Color color) {
    Vec3 dir{std::sin(degrees * kRad), std::cos(degrees * kRad), 0};
    Part(star, name, Shape::Cone, dir * radius, size, color, {0, 0, -degrees});
}

// A thin iron rod from the stand up to an item that does not stand on its own.
void Post(GameObject& t, float height) {
    Part(t, "Post", Shape::Cylinder, {0, height * 0.5f, 0.03f}, {0.04f, height, 0.04f}, colour::DarkSteel);
}

void Kunais(GameObject& t) {
    // Three throwing knives fanned out like a hand of cards.
    Post(t, 0.3f);
    const float fan[] = {-24, 0, 24};
    for (int i = 0; i < 3; ++i) {
        GameObject& k = Group(t, "Kunai" + std::to_string(i), {0, 0.25f, 0}, {0, 0, fan[i]});
        Part(k, "Ring", Shape::Cylinder, {0, 0.06f, 0}, {0.12f, 0.02f, 0.12f}, colour::DarkSteel, kFacing);
        Part(k, "Handle", Shape::Cylinder, {0, 0.32f, 0}, {0.045f, 0.4f, 0.045f}, colour::Leather);
        Part(k, "Heel", Shape::Cone, {0, 0.57f, 0}, {0.13f, 0.1f, 0.03f}, colour::DarkSteel, {180, 0, 0});
        Part(k, "Blade", Shape::Cone, {0, 0.82f, 0}, {0.13f, 0.4f, 0.03f}, colour::DarkSteel);
    }
}

void HiraStar(GameObject& t) {
    // A flat eight-pointed star: long points between short ones.
    Post(t, 0.85f);
    GameObject& star = Group(t, "Star", {0, 0.85f, 0});
    Part(star, "Hub", Shape::Cylinder, {}, {0.3f, 0.03f, 0.3f}, colour::Steel, kFacing);
    Part(star, "Hole", Shape::Cylinder, {0, 0, -0.01f}, {0.08f, 0.035f, 0.08f}, colour::Black, kFacing);
    for (int i = 0; i < 8; ++i) {
        bool longPoint = i % 2 == 0;
        StarPoint(star, "Point" + std::to_string(i), 45.0f * static_cast<float>(i), longPoint ? 0.3f : 0.2f,
                  {0.14f, longPoint ? 0.36f : 0.2f, 0.025f}, colour::Steel);
    }
}

void JujiKen(GameObject& t) {
    // A cross of four straight arms, each with a spear point, round a ringed centre.
    Post(t, 0.85f);
    GameObject& cross = Group(t, "Cross", {0, 0.85f, 0});
    Part(cross, "Ring", Shape::Cylinder, {}, {0.24f, 0.04f, 0.24f}, colour::Gold, kFacing);
    Part(cross, "Hole", Shape::Cylinder, {0, 0, -0.01f}, {0.09f, 0.045f, 0.09f}, colour::Black, kFacing);
    for (int i = 0; i < 4; ++i) {
        float degrees = 90.0f * static_cast<float>(i);
        Vec3 dir{std::sin(degrees * kRad), std::cos(degrees * kRad), 0};
        Part(cross, "Arm" + std::to_string(i), Shape::Box, dir * 0.24f, {0.09f, 0.26f, 0.025f}, colour::DarkSteel,
             {0, 0, -degrees});
        StarPoint(cross, "Point" + std::to_string(i), degrees, 0.45f, {0.13f, 0.2f, 0.025f}, colour::Steel);
    }
}

void GreatShield(GameObject& t) {
    // A round wooden shield with an iron rim and boss.
    Post(t, 0.4f);
    GameObject& s = Group(t, "Shield", {0, 0.62f, 0});
    Part(s, "Rim", Shape::Cylinder, {0, 0, 0.012f}, {1.06f, 0.05f, 1.06f}, colour::DarkSteel, kFacing);
    Part(s, "Face", Shape::Cylinder, {}, {1.0f, 0.06f, 1.0f}, colour::Wood, kFacing);
    for (int i = -2; i <= 2; ++i)
        Part(s, "Seam" + std::to_string(i + 2), Shape::Box, {0.18f * static_cast<float>(i), 0, -0.032f},
             {0.015f, 0.9f - 0.1f * static_cast<float>(i * i), 0.006f}, colour::Leather);
    Part(s, "BandH", Shape::Box, {0, 0, -0.034f}, {0.96f, 0.06f, 0.008f}, colour::DarkSteel);
    Part(s, "Boss", Shape::Sphere, {0, 0, -0.05f}, {0.24f, 0.24f, 0.12f}, colour::Steel);
}

void NordStromShield(GameObject& t) {
    // A tall kite shield, blue with a gold cross.
    constexpr Color kField{0.14f, 0.28f, 0.6f, 1};
    Post(t, 0.9f);
    GameObject& s = Group(t, "Shield");
    Part(s, "Upper", Shape::Box, {0, 1.12f, 0}, {0.72f, 0.56f, 0.06f}, kField);
    Part(s, "Lower", Shape::Cone, {0, 0.52f, 0}, {0.72f, 0.64f, 0.06f}, kField, {180, 0, 0});
    Part(s, "RimTop", Shape::Box, {0, 1.41f, 0}, {0.76f, 0.05f, 0.07f}, colour::Steel);
    Part(s, "CrossUpright", Shape::Box, {0, 0.98f, -0.034f}, {0.09f, 0.76f, 0.008f}, colour::Gold);
    Part(s, "CrossBar", Shape::Box, {0, 1.1f, -0.034f}, {0.56f, 0.09f, 0.008f}, colour::Gold);
    Part(s, "Stud", Shape::Sphere, {0, 1.1f, -0.045f}, {0.1f, 0.1f, 0.05f}, colour::Steel);
}

}  // namespace

GameObject& BuildShurikenModels(GameObject& parent) {
    GameObject& holder = Group(parent, "Models");
    Kunais(ShopItem(holder, "Kunais", {1.3f}));
    HiraStar(ShopItem(holder, "Hira", {1.3f}));
    JujiKen(ShopItem(holder, "JujiKen", {1.3f}));
    return holder;
}

GameObject& BuildShieldModels(GameObject& parent) {
    GameObject& holder = Group(parent, "Models");
    GreatShield(ShopItem(holder, "GreatShield", {1.15f}));
    NordStromShield(ShopItem(holder, "NordStromShield", {1.15f}));
    return holder;
}

}  // namespace content
