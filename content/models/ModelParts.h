#pragma once
// Small builders for the shop models: each model is a tree of simple shaded
// shapes (engine::MeshRenderer). The shop camera looks along +z, so a model's
// front faces -z; +y is up. Boxes, cylinders, capsules and cones stand along y
// (a cone's point up) unless rotated; `euler` is in degrees.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace content::models {

using Shape = engine::MeshRenderer::Shape;

engine::GameObject& Part(engine::GameObject& parent, std::string name, Shape shape, engine::Vec3 position,
                         engine::Vec3 size, engine::Color color, engine::Vec3 euler = {});
// An empty object to group parts under.
engine::GameObject& Group(engine::GameObject& parent, std::string name, engine::Vec3 position = {},
                          engine::Vec3 euler = {});

// A blade bent along an arc in the x-y plane: `segments` boxes of `length` each,
// starting at `start` heading `startDegrees` from +y towards +x and turning by
// `turnDegrees` per box. Returns the point where it ends and its heading then.
struct ArcEnd {
    engine::Vec3 point;
    float degrees;
};
ArcEnd Arc(engine::GameObject& parent, const std::string& name, engine::Vec3 start, float startDegrees, int segments,
           float length, float turnDegrees, engine::Vec2 section, engine::Color color);

// One item of a weapon shop: a hidden object `name` under the holder with a
// stone plinth and a turning top; returns the top, where the item's parts go.
// How a shop's item stands on its plinth: grown by `scale` and leant over by
// `leanDegrees` (in the plane it faces the player with) about a point
// `pivotHeight` above the plinth, so a long blade lies across the stage.
struct ShopDisplay {
    float scale = 1;
    float leanDegrees = 0;
    float pivotHeight = 0;
};
engine::GameObject& ShopItem(engine::GameObject& holder, std::string name, ShopDisplay display = {});

namespace colour {
inline constexpr engine::Color Steel{0.76f, 0.78f, 0.82f, 1};
inline constexpr engine::Color DarkSteel{0.42f, 0.44f, 0.48f, 1};
inline constexpr engine::Color Bronze{0.72f, 0.5f, 0.24f, 1};
inline constexpr engine::Color Gold{0.9f, 0.72f, 0.22f, 1};
inline constexpr engine::Color Leather{0.36f, 0.22f, 0.12f, 1};
inline constexpr engine::Color Wood{0.5f, 0.33f, 0.18f, 1};
inline constexpr engine::Color Black{0.1f, 0.1f, 0.11f, 1};
inline constexpr engine::Color Red{0.7f, 0.12f, 0.1f, 1};
inline constexpr engine::Color Stone{0.38f, 0.36f, 0.38f, 1};
}  // namespace colour

}  // namespace content::models
