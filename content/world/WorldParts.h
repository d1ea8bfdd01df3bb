#pragma once
// The pieces the castle and the dungeon arena are built from. Every piece is a
// still shape (MeshRenderer with isStatic), so the window can batch the world
// into a few draws. What a fighter can touch is also solid: a static collider
// on the physics layer "Environment" of exactly the drawn size, so there are no
// invisible walls and nothing drawn can be walked through. Only what nobody can
// reach (roofs, banners, merlons on a parapet) or what lies flat on the ground
// (roads, rugs) is drawn without a collider.
//
// Positions are the piece's centre in its parent's frame, sizes full extents in
// metres; y is up, +z north. Round pieces are solid as 12-sided prisms, within
// a few centimetres of the drawn cylinder.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace content::world {

using Material = engine::MeshRenderer::Material;
using Shape = engine::MeshRenderer::Shape;

// What a surface is made of and its tint.
struct Look {
    Material material = Material::Stone;
    engine::Color color{0.62f, 0.6f, 0.56f, 1};
};

namespace look {
inline constexpr Look Wall{Material::Stone, {0.66f, 0.63f, 0.57f, 1}};      // the castle's pale stone
inline constexpr Look DarkStone{Material::Stone, {0.44f, 0.42f, 0.41f, 1}};  // plinths, paving, arches
inline constexpr Look Flagstones{Material::Stone, {0.55f, 0.53f, 0.5f, 1}};
inline constexpr Look Rock{Material::Stone, {0.47f, 0.43f, 0.38f, 1}};      // the cliffs
inline constexpr Look Grass{Material::Earth, {0.36f, 0.47f, 0.24f, 1}};
inline constexpr Look Dirt{Material::Earth, {0.52f, 0.43f, 0.3f, 1}};
inline constexpr Look Hedge{Material::Earth, {0.2f, 0.38f, 0.16f, 1}};
inline constexpr Look Timber{Material::Wood, {0.5f, 0.33f, 0.18f, 1}};
inline constexpr Look Crate{Material::Wood, {0.66f, 0.48f, 0.27f, 1}};      // light, so the climbable boxes stand out
inline constexpr Look DarkWood{Material::Wood, {0.3f, 0.2f, 0.12f, 1}};     // doors
inline constexpr Look RoofTiles{Material::Stone, {0.58f, 0.24f, 0.16f, 1}};
inline constexpr Look Slate{Material::Stone, {0.28f, 0.3f, 0.36f, 1}};
inline constexpr Look Gold{Material::Gold, {0.95f, 0.76f, 0.3f, 1}};
inline constexpr Look Iron{Material::Metal, {0.3f, 0.31f, 0.33f, 1}};
inline constexpr Look RedCloth{Material::Cloth, {0.72f, 0.12f, 0.1f, 1}};
inline constexpr Look BlueCloth{Material::Cloth, {0.16f, 0.26f, 0.62f, 1}};
inline constexpr Look Canvas{Material::Cloth, {0.86f, 0.8f, 0.66f, 1}};
inline constexpr Look Water{Material::Plain, {0.25f, 0.45f, 0.6f, 1}};
inline constexpr Look Flame{Material::Emissive, {1.0f, 0.62f, 0.22f, 1}};
}  // namespace look

// The physics layer of the walkable world (made on first use).
int EnvironmentLayer();
constexpr const char* kClimbableTag = "Climbable";
constexpr const char* kLadderTag = "Ladder";

// A box that is drawn and solid, turned about y by `yaw` degrees.
engine::GameObject& Block(engine::GameObject& parent, std::string name, engine::Vec3 center, engine::Vec3 size,
                          Look look, float yaw = 0);
// The same turned any way (ramps): euler angles in degrees.
engine::GameObject& TiltedBlock(engine::GameObject& parent, std::string name, engine::Vec3 center,
                                engine::Vec3 size, Look look, engine::Vec3 euler);
// A box the fighter climbs onto from its side (tagged "Climbable"): crates,
// low walls, a flat roof reached from a stack of crates.
engine::GameObject& Ledge(engine::GameObject& parent, std::string name, engine::Vec3 center, engine::Vec3 size,
                          Look look, float yaw = 0);
// An upright round pillar, tower or trunk standing on `base`.
engine::GameObject& Column(engine::GameObject& parent, std::string name, engine::Vec3 base, float diameter,
                           float height, Look look);
// Drawn only: out of reach or flat on the ground.
engine::GameObject& Decor(engine::GameObject& parent, std::string name, Shape shape, engine::Vec3 center,
                          engine::Vec3 size, Look look, engine::Vec3 euler = {});

// A ladder up a wall face. `foot` is the middle of its foot on the ground
// against the wall, `yaw` turns its forward (+z) away from the wall, towards
// the climber; `height` is the top of the climb above the foot (the walkway).
// Its trigger box covers the ladder's face from the ground to that top.
engine::GameObject& Ladder(engine::GameObject& parent, std::string name, engine::Vec3 foot, float yaw, float height);
// A torch on a bracket or a brazier's flame: a glowing shape and a point light.
engine::GameObject& Torch(engine::GameObject& parent, std::string name, engine::Vec3 at, float range = 9.0f);
// A banner hanging from `top`, facing along the parent's +z turned by `yaw`.
engine::GameObject& Banner(engine::GameObject& parent, std::string name, engine::Vec3 top, float yaw, Look cloth,
                           float length = 3.2f);
// A roof pitched at 45 degrees over a building `width` deep (z) and `length`
// long (x) whose walls end at `centerAtEaves`: a square beam turned about its
// length, the lower half hidden in the building, its ends the gables (set a
// hair inside the gable walls so the two never draw in the same plane).
engine::GameObject& PitchedRoof(engine::GameObject& building, engine::Vec3 centerAtEaves, float length, float width,
                                Look look);
// A tree: a trunk (solid) and a crown (drawn only, above head height).
engine::GameObject& Tree(engine::GameObject& parent, std::string name, engine::Vec3 base, float height);

// A fresh group to put pieces under.
engine::GameObject& Group(engine::GameObject& parent, std::string name, engine::Vec3 position = {}, float yaw = 0);

}  // namespace content::world
