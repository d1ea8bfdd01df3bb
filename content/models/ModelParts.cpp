/*
 * Builds trees of plain shapes under a parent object. Group makes a placed, empty child; Part is a
 * Group with a mesh on it; Arc lays Parts end to end. ShopItem nests its groups so that turning,
 * leaning and the item's own parts do not disturb one another, and returns the innermost for the
 * caller to fill.
 */
#include "content/models/ModelParts.h"

#include <cmath>

#include "content/models/Turntable.h"

namespace content::models {

engine::GameObject& Part(engine::GameObject& parent, std::string name, Shape shape, engine::Vec3 position,
                         engine::Vec3 size, engine::Color color, engine::Vec3 euler) {
    engine::GameObject& o = Group(parent, std::move(name), position, euler);
    auto& mesh = o.addComponent<engine::MeshRenderer>();
    mesh.shape = shape;
    mesh.size = size;
    mesh.color = color;
    return o;
}

engine::GameObject& Group(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec3 euler) {
    engine::GameObject& o = parent.createChild(std::move(name));
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    return o;
}

// Each box is centred half a step ahead of `at` and stretched by its width times the turn in
// radians: for steps of 0.13, width 0.14 and 17 degrees, 0.13 + 0.14 * 0.297 gives about 0.172.
ArcEnd Arc(engine::GameObject& parent, const std::string& name, engine::Vec3 start, float startDegrees, int segments,
           float length, float turnDegrees, engine::Vec2 section, engine::Color color) {
    constexpr float kRad = 3.14159265f / 180.0f;
    engine::Vec3 at = start;
    float heading = startDegrees;
    for (int i = 0; i < segments; ++i) {
        engine::Vec3 dir{std::sin(heading * kRad), std::cos(heading * kRad), 0};
        // A box's own y turns to the heading when it is rolled the other way about z.
        // A little longer than the step, so the bend shows no gaps.
        Part(parent, name + std::to_string(i), Shape::Box, at + dir * (length * 0.5f),
             {section.x, length + section.x * std::fabs(turnDegrees) * kRad, section.y}, color, {0, 0, -heading});
        at = at + dir * length;
        heading += turnDegrees;
    }
    // The loop turns once more after the last box, so that turn is taken back: nine boxes of 17
    // degrees from 0 end at 136, not 153.
    return {at, heading - turnDegrees};
}

engine::GameObject& ShopItem(engine::GameObject& holder, std::string name, ShopDisplay display) {
    engine::GameObject& item = holder.createChild(std::move(name), false);
    Part(item, "Plinth", Shape::Cylinder, {0, 0.06f, 0}, {0.9f, 0.12f, 0.9f}, colour::Stone);
    Part(item, "PlinthTop", Shape::Cylinder, {0, 0.14f, 0}, {0.7f, 0.05f, 0.7f}, colour::DarkSteel);
    engine::GameObject& top = Group(item, "Turn", {0, 0.17f, 0});
    // Swaying, not spinning: a blade seen edge-on is a line.
    top.addComponent<Turntable>().swayDegrees = 30;
    engine::GameObject& lean = Group(top, "Display", {0, display.pivotHeight, 0});
    lean.transform().setLocalScale({display.scale, display.scale, display.scale});
    lean.transform().setLocalEulerAngles({0, 0, display.leanDegrees});
    // Undoes the pivot's lift: unleant and at scale 1 the item stands on the plinth, yet lean and
    // scale work about the pivot.
    return Group(lean, "Item", {0, -display.pivotHeight, 0});
}

}  // namespace content::models
