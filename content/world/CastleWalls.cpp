// The outer walls: 6 m of pale stone with a walkway on top and a parapet on
// the outer edge (1.3 m, too high to jump), blue-roofed towers at the corners
// and red-roofed ones where the royal gate wall meets them, and the castle gate
// in the south wall between two square towers with red banners. The east
// wall's walkway is 5 m wide, a place to fight on; its ladder stands in the
// courtyard by the archive.
#include <string>

#include "content/world/CastleParts.h"
#include "content/world/CastlePlan.h"
#include "content/world/WorldParts.h"

namespace content::world {

namespace {

using engine::Vec3;
using namespace plan;

constexpr float kParapet = 1.3f, kParapetThickness = 0.6f;
constexpr float kParapetY = kWallHeight + kParapet / 2;

// Merlons along a parapet, drawn only: they stand on it, above anyone's reach.
void Merlons(engine::GameObject& group, const std::string& name, Vec3 from, Vec3 to, float spacing, bool alongX) {
    const Vec3 span = to - from;
    const int count = static_cast<int>(span.length() / spacing);
    const Vec3 size = alongX ? Vec3{1.2f, 0.7f, kParapetThickness} : Vec3{kParapetThickness, 0.7f, 1.2f};
    for (int i = 0; i <= count; ++i) {
        Vec3 at = from + span * (static_cast<float>(i) / static_cast<float>(count));
        Decor(group, name + std::to_string(i), Shape::Box, {at.x, kWallHeight + kParapet + 0.35f, at.z}, size,
              look::Wall);
    }
}

void RoundTower(engine::GameObject& group, const std::string& name, Vec3 base, float diameter, float height, Look roof) {
    engine::GameObject& tower = Group(group, name, base);
    Column(tower, "Body", {}, diameter, height, look::Wall);
    Decor(tower, "Ring", Shape::Cylinder, {0, height - 0.4f, 0}, {diameter + 0.6f, 0.8f, diameter + 0.6f},
          look::DarkStone);
    Decor(tower, "Roof", Shape::Cone, {0, height + 3.2f, 0}, {diameter + 1.4f, 6.4f, diameter + 1.4f}, roof);
}

void CastleGate(engine::GameObject& walls) {
    engine::GameObject& gate = Group(walls, "CastleGate", {0, 0, -60});
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "West" : "East";
        const float x = side * (kGateHalfWidth + 3.5f);
        Block(gate, s + "GateTower", {x, 5.5f, 0}, {7, 11, 7}, look::Wall);
        int merlon = 0;
        for (float dx : {-2.8f, 2.8f})
            for (float dz : {-2.8f, 2.8f})
                Decor(gate, s + "TowerMerlon" + std::to_string(merlon++), Shape::Box, {x + dx, 11.6f, dz},
                      {1.4f, 1.2f, 1.4f}, look::Wall);
        Banner(gate, s + "Banner", {x, 10, -3.55f}, 180, look::RedCloth, 4.2f);
        Torch(gate, s + "TorchOutside", {side * (kGateHalfWidth + 0.6f), 3.4f, -3.8f});
        Torch(gate, s + "TorchInside", {side * (kGateHalfWidth + 5.5f), 3.4f, 3.8f});
        // The gate's leaves stand swung open against the wall inside, clear of the passage.
        Block(gate, s + "GateLeaf", {side * (kGateHalfWidth + 1.9f), 2.25f, 3.65f}, {3.6f, 4.5f, 0.3f}, look::DarkWood);
    }
    Block(gate, "Arch", {0, 6.5f, 0}, {2 * kGateHalfWidth, 3, 7}, look::DarkStone);
    Decor(gate, "Portcullis", Shape::Box, {0, 4.35f, -3.0f}, {2 * kGateHalfWidth - 0.2f, 1.3f, 0.2f}, look::Iron);
}

}  // namespace

void BuildOuterWalls(engine::GameObject& castle) {
    engine::GameObject& walls = Group(castle, "OuterWalls");
    const float y = kWallHeight / 2;
    const float southLength = 50 - (kGateHalfWidth + 7);
    const float southMid = 50 - southLength / 2;
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "West" : "East";
        Block(walls, "SouthWall" + s, {side * southMid, y, -60}, {southLength, kWallHeight, 3}, look::Wall);
        Block(walls, "SouthParapet" + s, {side * southMid, kParapetY, kSouthOuter + kParapetThickness / 2},
              {southLength, kParapet, kParapetThickness}, look::Wall);
        Merlons(walls, "SouthMerlon" + s, {side * 48, 0, kSouthOuter + 0.3f}, {side * 12, 0, kSouthOuter + 0.3f}, 3,
                true);
    }
    Block(walls, "WestWall", {-50, y, 0}, {3, kWallHeight, 116}, look::Wall);
    Block(walls, "WestParapet", {-51.2f, kParapetY, 0}, {kParapetThickness, kParapet, 116}, look::Wall);
    // The east wall is the broad one: its walkway is fought on.
    Block(walls, "EastWall", {50, y, 0}, {5, kWallHeight, 116}, look::Wall);
    Block(walls, "EastParapet", {52.2f, kParapetY, 0}, {kParapetThickness, kParapet, 116}, look::Wall);
    Merlons(walls, "EastMerlon", {52.2f, 0, -54}, {52.2f, 0, 15}, 3, false);
    Block(walls, "NorthWall", {0, y, 60}, {100, kWallHeight, 3}, look::Wall);
    Block(walls, "NorthParapet", {0, kParapetY, 61.2f}, {100, kParapet, kParapetThickness}, look::Wall);

    for (float x : {-50.0f, 50.0f})
        for (float z : {-60.0f, 60.0f})
            RoundTower(walls, std::string(z < 0 ? "South" : "North") + (x < 0 ? "West" : "East") + "Tower",
                       {x, 0, z}, 9, 13, look::Slate);
    // Where the royal gate wall meets the outer walls; they end both walkways.
    RoundTower(walls, "RoyalWestTower", {-50, 0, 20}, 8, 13, look::RoofTiles);
    RoundTower(walls, "RoyalEastTower", {50, 0, 20}, 8, 13, look::RoofTiles);

    CastleGate(walls);
    Ladder(walls, "EastWallLadder", kEastWallLadderFoot, -90, kWallHeight);
    Torch(walls, "LadderTorch", kEastWallLadderFoot + Vec3{-0.2f, 3.2f, 2.2f});
}

}  // namespace content::world
