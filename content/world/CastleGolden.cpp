// The golden royal area: a walled garden east of the royal forecourt, behind
// the royal gate wall, entered only over that wall. Golden paving, a fountain
// with a golden spout, hedges, a pavilion under a golden roof and, filling the
// north of it, the king's hall: a high hall under a golden roof, its door to
// the garden, pillars with torches down both sides and the throne on a dais.
#include <cmath>
#include <string>

#include "content/world/CastleParts.h"
#include "content/world/CastlePlan.h"
#include "content/world/WorldParts.h"

namespace content::world {

namespace {

using engine::Vec3;
using namespace plan;

constexpr Look kGoldenPaving{Material::Stone, {0.74f, 0.66f, 0.5f, 1}};

// The hall fills the corner of the outer walls: its south and west walls are
// its own, the castle's north and east walls its back and side.
constexpr float kHallSouth = 42, kHallWest = 12, kHallHeight = 9;
constexpr float kHallMidX = (kHallWest + kEastInner) / 2, kHallMidZ = (kHallSouth + kNorthInner) / 2;
constexpr float kDoorHalf = 2.5f;

void Garden(engine::GameObject& area) {
    engine::GameObject& fountain = Group(area, "Fountain", {28, 0, 32});
    Column(fountain, "Basin", {}, 5, 0.7f, look::DarkStone);
    Decor(fountain, "Water", Shape::Cylinder, {0, 0.715f, 0}, {4.4f, 0.03f, 4.4f}, look::Water);
    Column(fountain, "Spout", {}, 0.7f, 2.4f, look::Gold);
    Decor(fountain, "SpoutTop", Shape::Sphere, {0, 2.5f, 0}, {0.9f, 0.9f, 0.9f}, look::Gold);

    Block(area, "HedgeWest", {16, 0.7f, 34}, {1.2f, 1.4f, 7}, look::Hedge);
    Block(area, "HedgeEast", {40, 0.7f, 36}, {1.2f, 1.4f, 6}, look::Hedge);

    engine::GameObject& pavilion = Group(area, "Pavilion", {41, 0, 27});
    Block(pavilion, "Floor", {0, 0.125f, 0}, {4.6f, 0.25f, 4.6f}, look::DarkStone);
    int n = 0;
    for (float x : {-1.9f, 1.9f})
        for (float z : {-1.9f, 1.9f}) Column(pavilion, "Pillar" + std::to_string(n++), {x, 0.25f, z}, 0.35f, 3.4f, look::Wall);
    Decor(pavilion, "Roof", Shape::Cone, {0, 0.25f + 3.4f + 1.3f, 0}, {6, 2.6f, 6}, look::Gold);
}

void KingsHall(engine::GameObject& area) {
    engine::GameObject& hall = Group(area, "KingsHall");
    const float doorX = kHallMidX, h = kHallHeight;
    const float westPiece = doorX - kDoorHalf - kHallWest, eastPiece = kEastInner - doorX - kDoorHalf;
    Block(hall, "SouthWallWest", {kHallWest + westPiece / 2, h / 2, kHallSouth + 0.5f}, {westPiece, h, 1}, look::Wall);
    Block(hall, "SouthWallEast", {kEastInner - eastPiece / 2, h / 2, kHallSouth + 0.5f}, {eastPiece, h, 1}, look::Wall);
    Block(hall, "DoorLintel", {doorX, 7, kHallSouth + 0.5f}, {2 * kDoorHalf, 4, 1}, look::Wall);
    Decor(hall, "DoorTrim", Shape::Box, {doorX, 5.2f, kHallSouth - 0.05f}, {2 * kDoorHalf + 0.4f, 0.4f, 0.1f}, look::Gold);
    const float depth = kNorthInner - kHallSouth;
    Block(hall, "WestWall", {kHallWest + 0.5f, h / 2, kHallMidZ}, {1, h, depth}, look::Wall);
    // The castle's walls are 6 m; the hall's back and side go on up to its roof.
    Block(hall, "BackWallTop", {kHallMidX, 7.5f, 60}, {kEastInner - kHallWest, 3, 3}, look::Wall);
    Block(hall, "SideWallTop", {50, 7.5f, kHallMidZ}, {5, 3, depth}, look::Wall);
    Block(hall, "Ceiling", {kHallMidX, h + 0.2f, kHallMidZ}, {kEastInner - kHallWest, 0.4f, depth}, look::DarkWood);
    // A golden roof pitched at 45 degrees, ridge east-west, its gables filled.
    const float halfDepth = depth / 2, slab = halfDepth * std::sqrt(2.0f), eaves = h + 0.4f;
    for (float side : {-1.0f, 1.0f})
        Decor(hall, side < 0 ? "RoofSouth" : "RoofNorth", Shape::Box,
              {kHallMidX, eaves + halfDepth / 2, kHallMidZ + side * halfDepth / 2},
              {kEastInner - kHallWest + 1, 0.3f, slab + 0.4f}, look::Gold, {side * 45, 0, 0});
    for (float x : {kHallWest + 0.5f, kEastInner + 0.5f})
        Decor(hall, x < kHallMidX ? "GableWest" : "GableEast", Shape::Box, {x, eaves, kHallMidZ},
              {0.9f, slab, slab}, look::Wall, {45, 0, 0});

    // Inside: a rug to the dais, the throne, pillars with torches, banners.
    Decor(hall, "Rug", Shape::Box, {doorX, 0.015f, 48.5f}, {3, 0.03f, 11}, look::RedCloth);
    Block(hall, "Dais", {doorX, 0.15f, 56.25f}, {10, 0.3f, 4.5f}, look::DarkStone);
    Block(hall, "ThroneSeat", {doorX, 0.75f, 57.3f}, {1.8f, 0.9f, 1.2f}, look::Gold);
    Block(hall, "ThroneBack", {doorX, 1.9f, 58.2f}, {1.8f, 3.2f, 0.5f}, look::Gold);
    int n = 0;
    for (float x : {19.0f, 40.5f})
        for (float z : {47.5f, 53.5f}) {
            const std::string name = "Pillar" + std::to_string(n++);
            Column(hall, name, {x, 0, z}, 1, h, look::Wall);
            Torch(hall, name + "Torch", {x + (x < doorX ? 0.7f : -0.7f), 3.2f, z}, 10);
        }
    for (float x : {doorX - 4, doorX + 4}) {
        const std::string side = x < doorX ? "West" : "East";
        Column(hall, "Brazier" + side, {x, 0.3f, 56.5f}, 0.7f, 0.9f, look::Iron);
        Torch(hall, "BrazierFlame" + side, {x, 1.4f, 56.5f}, 9);
        Banner(hall, "Banner" + side, {x - (x < doorX ? 3.5f : -3.5f), 8, kNorthInner - 0.05f}, 180, look::RedCloth, 5);
    }
    Torch(hall, "DoorTorchWest", {doorX - kDoorHalf - 0.7f, 3.6f, kHallSouth - 0.25f});
    Torch(hall, "DoorTorchEast", {doorX + kDoorHalf + 0.7f, 3.6f, kHallSouth - 0.25f});
}

}  // namespace

void BuildGoldenArea(engine::GameObject& castle) {
    engine::GameObject& area = Group(castle, "GoldenRoyalArea");
    const float width = kEastInner - kDividerEast, depth = kNorthInner - kRoyalWallNorth;
    Decor(area, "Paving", Shape::Box, {(kDividerEast + kEastInner) / 2, 0.01f, kRoyalWallNorth + depth / 2},
          {width, 0.02f, depth}, kGoldenPaving);
    Garden(area);
    KingsHall(area);
}

}  // namespace content::world
