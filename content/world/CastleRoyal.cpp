// The royal gate wall, 7 m high, across the castle north of the courtyard.
// The royal gate stands west of the middle between two tall towers with
// golden roofs and blue banners. East of the gate the wall's walkway (4 m wide,
// a parapet on the courtyard side) is reached by a ladder from the courtyard;
// at its west end a landing and a long ramp lead down into the golden royal
// area behind it. Through the royal gate lies the royal forecourt: the prison
// of the royal prisoners, the priest's chapel with its bell tower and, by it,
// the hatch of the castle's secret room.
#include <cmath>
#include <string>

#include "content/world/CastleParts.h"
#include "content/world/CastlePlan.h"
#include "content/world/WorldParts.h"

namespace content::world {

namespace {

using engine::Vec3;
using namespace plan;

constexpr float kPi = 3.14159265f;
constexpr float kWallMid = (kRoyalWallSouth + kRoyalWallNorth) / 2;
constexpr float kWallDepth = kRoyalWallNorth - kRoyalWallSouth;

void RoyalGate(engine::GameObject& wall) {
    engine::GameObject& gate = Group(wall, "RoyalGate", {kRoyalGateX, 0, kWallMid});
    const float towerHalf = 3;
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "West" : "East";
        const float x = side * (kRoyalGateHalfWidth + towerHalf);
        Block(gate, s + "Tower", {x, 6, 0}, {2 * towerHalf, 12, 7}, look::Wall);
        Decor(gate, s + "TowerRoof", Shape::Cone, {x, 14.5f, 0}, {7.4f, 5, 7.4f}, look::Gold);
        Banner(gate, s + "BannerSouth", {x, 10.5f, -3.55f}, 180, look::BlueCloth, 4.2f);
        Banner(gate, s + "BannerNorth", {x, 10.5f, 3.55f}, 0, look::BlueCloth, 4.2f);
        Torch(gate, s + "TorchSouth", {side * (kRoyalGateHalfWidth + 0.6f), 3.6f, -3.8f});
        // The leaves stand open, swung into the forecourt.
        Block(gate, s + "Leaf", {side * (kRoyalGateHalfWidth - 0.15f), 2.5f, 5.4f}, {0.3f, 5, 3.8f}, look::DarkWood);
        Decor(gate, s + "LeafStuds", Shape::Box, {side * (kRoyalGateHalfWidth - 0.32f), 2.5f, 5.4f},
              {0.04f, 4.2f, 3.2f}, look::Gold);
    }
    Block(gate, "Arch", {0, 7, 0}, {2 * kRoyalGateHalfWidth, 3, 7}, look::DarkStone);
    Decor(gate, "ArchTrimSouth", Shape::Box, {0, 8.2f, -3.55f}, {2 * kRoyalGateHalfWidth + 0.2f, 0.35f, 0.1f}, look::Gold);
    Decor(gate, "ArchTrimNorth", Shape::Box, {0, 8.2f, 3.55f}, {2 * kRoyalGateHalfWidth + 0.2f, 0.35f, 0.1f}, look::Gold);
}

// Down from the walkway into the golden royal area: a landing level with the
// walkway, then a ramp of about 27 degrees falling east along the wall. The
// ramp is a thick block sunk into the ground, so nothing opens under it; its
// back face is hidden in the landing.
void StairsToGoldenArea(engine::GameObject& wall) {
    constexpr float top = kRoyalWallHeight, landingWest = 10.5f, rampTop = 14, rampFoot = 28, width = 3.5f;
    const float z = kRoyalWallNorth + width / 2;
    Block(wall, "Landing", {(landingWest + rampTop) / 2, top / 2, z}, {rampTop - landingWest, top, width},
          look::DarkStone);
    const float run = rampFoot - rampTop, slope = std::atan2(top, run);
    const float length = std::hypot(run, top), thickness = top / std::cos(slope);
    // The block's centre sits half its thickness below the middle of its top face.
    const Vec3 topMiddle{(rampTop + rampFoot) / 2, top / 2, z};
    const Vec3 blockUp{std::sin(slope), std::cos(slope), 0};
    Block(wall, "Ramp", topMiddle - blockUp * (thickness / 2), {length, thickness, width}, look::DarkStone)
        .transform()
        .setLocalEulerAngles({0, 0, -slope * 180 / kPi});
}

void Forecourt(engine::GameObject& quarter) {
    engine::GameObject& forecourt = Group(quarter, "RoyalForecourt");
    const float width = kDividerWest - kWestInner, depth = kNorthInner - kRoyalWallNorth;
    Decor(forecourt, "Paving", Shape::Box, {(kWestInner + kDividerWest) / 2, 0.01f, kRoyalWallNorth + depth / 2},
          {width, 0.02f, depth}, look::Flagstones);

    engine::GameObject& prison = Group(forecourt, "Prison", {-39, 0, 50});
    Block(prison, "Body", {0, 3, 0}, {14, 6, 12}, look::DarkStone);
    PitchedRoof(prison, {0, 6, 0}, 14, 12, look::Slate);
    Decor(prison, "Door", Shape::Box, {0, 1.4f, -6.03f}, {1.8f, 2.8f, 0.05f}, look::Iron);
    Decor(prison, "BarsWest", Shape::Box, {-4.5f, 3.6f, -6.03f}, {1.3f, 1.0f, 0.05f}, look::Iron);
    Decor(prison, "BarsEast", Shape::Box, {4.5f, 3.6f, -6.03f}, {1.3f, 1.0f, 0.05f}, look::Iron);
    Torch(prison, "DoorTorch", {1.6f, 3.2f, -6.25f});

    engine::GameObject& chapel = Group(forecourt, "Chapel", {-16, 0, 51});
    Block(chapel, "Body", {0, 3.5f, 0}, {12, 7, 10}, look::Wall);
    PitchedRoof(chapel, {0, 7, 0}, 12, 10, look::RoofTiles);
    Block(chapel, "BellTower", {5, 6.5f, -5}, {3, 13, 3}, look::Wall);
    Decor(chapel, "BellTowerRoof", Shape::Cone, {5, 15, -5}, {3.8f, 4, 3.8f}, look::RoofTiles);
    Decor(chapel, "Door", Shape::Box, {-1, 1.5f, -5.03f}, {2, 3, 0.05f}, look::DarkWood);
    Decor(chapel, "Window", Shape::Cylinder, {-1, 4.9f, -5.03f}, {1.4f, 0.05f, 1.4f}, look::Gold, {90, 0, 0});
    Torch(chapel, "DoorTorch", {1.0f, 3.2f, -5.25f});
    // The hatch down to the secret room, beside the chapel.
    Decor(forecourt, "SecretRoomHatch", Shape::Box, {-24.5f, 0.03f, 47}, {1.6f, 0.04f, 1.3f}, look::DarkWood);
    Decor(forecourt, "HatchRing", Shape::Cylinder, {-24.5f, 0.06f, 47}, {0.3f, 0.03f, 0.3f}, look::Iron);

    // A golden king on a plinth in the middle, to steer by.
    Block(forecourt, "StatuePlinth", {-26, 0.8f, 34}, {2.4f, 1.6f, 2.4f}, look::DarkStone);
    Decor(forecourt, "Statue", Shape::Capsule, {-26, 2.8f, 34}, {0.9f, 2.4f, 0.9f}, look::Gold);
    Torch(forecourt, "WallTorchWest", {-32, 3.6f, kRoyalWallNorth + 0.25f});
    Torch(forecourt, "WallTorchEast", {0, 3.6f, kRoyalWallNorth + 0.25f});
    Ledge(forecourt, "Crate", {-4, 0.5f, 30}, {1.1f, 1.0f, 1.1f}, look::Crate, 18);
    Column(forecourt, "Barrel", {-44, 0, 28}, 0.8f, 1.0f, look::Timber);
}

}  // namespace

void BuildRoyalQuarter(engine::GameObject& castle) {
    engine::GameObject& quarter = Group(castle, "RoyalQuarter");
    engine::GameObject& wall = Group(quarter, "RoyalGateWall");
    const float h = kRoyalWallHeight;
    const float westEnd = kRoyalGateX - kRoyalGateHalfWidth - 6, eastStart = kRoyalGateX + kRoyalGateHalfWidth + 6;
    Block(wall, "WestSection", {(kWestInner + westEnd) / 2, h / 2, kWallMid}, {westEnd - kWestInner, h, kWallDepth},
          look::Wall);
    Block(wall, "EastSection", {(eastStart + kEastInner) / 2, h / 2, kWallMid}, {kEastInner - eastStart, h, kWallDepth},
          look::Wall);
    // Parapets on the courtyard side; the one east of the gate opens where the ladder arrives.
    const float parapetZ = kRoyalWallSouth + 0.3f, parapetY = h + 0.6f;
    const float ladderX = kRoyalWallLadderFoot.x, gap = 0.8f, towerFace = 46;
    Block(wall, "WestParapet", {(kWestInner + westEnd) / 2, parapetY, parapetZ}, {westEnd - kWestInner, 1.2f, 0.6f},
          look::Wall);
    Block(wall, "ParapetWestOfLadder", {(eastStart + ladderX - gap) / 2, parapetY, parapetZ},
          {ladderX - gap - eastStart, 1.2f, 0.6f}, look::Wall);
    Block(wall, "ParapetEastOfLadder", {(ladderX + gap + towerFace) / 2, parapetY, parapetZ},
          {towerFace - ladderX - gap, 1.2f, 0.6f}, look::Wall);
    Decor(wall, "GoldTrim", Shape::Box, {(eastStart + kEastInner) / 2, h - 0.3f, kRoyalWallSouth - 0.03f},
          {kEastInner - eastStart, 0.25f, 0.05f}, look::Gold);
    RoyalGate(wall);
    Ladder(wall, "RoyalWallLadder", kRoyalWallLadderFoot, 180, h);
    Torch(wall, "LadderTorch", kRoyalWallLadderFoot + Vec3{2.2f, 3.4f, -0.25f});
    Torch(wall, "CourtyardTorch", {8, 3.6f, kRoyalWallSouth - 0.25f});
    StairsToGoldenArea(wall);

    // Between the forecourt and the golden royal area, higher than the walkway.
    Block(quarter, "DividerWall", {(kDividerWest + kDividerEast) / 2, 4.5f, (kRoyalWallNorth + kNorthInner) / 2},
          {kDividerEast - kDividerWest, 9, kNorthInner - kRoyalWallNorth}, look::Wall);
    Decor(quarter, "DividerTrim", Shape::Box, {(kDividerWest + kDividerEast) / 2, 9.1f, (kRoyalWallNorth + kNorthInner) / 2},
          {kDividerEast - kDividerWest + 0.2f, 0.2f, kNorthInner - kRoyalWallNorth}, look::Gold);
    Forecourt(quarter);
}

}  // namespace content::world
