// The courtyard between the castle gate and the royal gate wall. The king's way
// runs paved from the gate north to the well, then bends north-west to the
// royal gate; red banners line it. West of the gate stands the stable, whose
// flat roof is reached over two wooden boxes; further on the lock-up, the stone
// house where the captains plan; on the east side the archive, an open hall
// that keeps the Magna Carta, near the east wall's ladder.
#include <cmath>
#include <string>

#include "content/world/CastleParts.h"
#include "content/world/CastlePlan.h"
#include "content/world/WorldParts.h"

namespace content::world {

namespace {

using engine::Vec3;
using namespace plan;

constexpr float kDegrees = 180.0f / 3.14159265f;

void Stable(engine::GameObject& yard) {
    // Against the south wall west of the gate; its roof is a ledge at 3.5 m.
    engine::GameObject& stable = Group(yard, "Stable", {-18, 0, -54.25f});
    Ledge(stable, "Body", {0, 1.75f, 0}, {12, 3.5f, 8.5f}, look::Timber);
    Decor(stable, "Door", Shape::Box, {0, 1.3f, 4.27f}, {2.6f, 2.6f, 0.05f}, look::DarkWood);
    Decor(stable, "Beam", Shape::Box, {0, 3.3f, 4.28f}, {12.1f, 0.3f, 0.06f}, look::DarkWood);
    // Up from the ground: a box 1 m high, then a stack 2 m high, then the roof.
    Ledge(stable, "StackedBoxes", {6.65f, 1.0f, 1.9f}, {1.3f, 2.0f, 1.3f}, look::Crate);
    Decor(stable, "StackSeam", Shape::Box, {6.65f, 1.0f, 1.9f}, {1.34f, 0.06f, 1.34f}, look::DarkWood);
    Ledge(stable, "WoodenBox", {7.9f, 0.5f, 1.9f}, {1.2f, 1.0f, 1.2f}, look::Crate);
    Column(stable, "BarrelA", {-7.2f, 0, 3.2f}, 0.8f, 1.0f, look::Timber);
    Column(stable, "BarrelB", {-8.1f, 0, 2.4f}, 0.8f, 1.0f, look::Timber);
    Torch(stable, "DoorTorch", {1.9f, 2.9f, 4.45f});
}

void LockUp(engine::GameObject& courtyard) {
    engine::GameObject& lockUp = Group(courtyard, "LockUp", {-36, 0, -25});
    Block(lockUp, "Body", {0, 2.5f, 0}, {12, 5, 10}, look::Wall);
    PitchedRoof(lockUp, {0, 5, 0}, 12, 10, look::RoofTiles);
    Decor(lockUp, "Door", Shape::Box, {6.03f, 1.3f, 0}, {0.05f, 2.6f, 1.8f}, look::DarkWood);
    Decor(lockUp, "BarsNorth", Shape::Box, {6.03f, 3, -3}, {0.05f, 0.9f, 1.3f}, look::Iron);
    Decor(lockUp, "BarsSouth", Shape::Box, {6.03f, 3, 3}, {0.05f, 0.9f, 1.3f}, look::Iron);
    Torch(lockUp, "DoorTorch", {6.25f, 3.2f, -1.6f});
    Column(lockUp, "Barrel", {7.6f, 0, 4.2f}, 0.8f, 1.0f, look::Timber);
    Ledge(lockUp, "Crate", {7.4f, 0.5f, -4.4f}, {1.1f, 1.0f, 1.1f}, look::Crate, 15);
}

void Archive(engine::GameObject& courtyard) {
    // An open hall, 12 x 12 m outside, its door (3 m) on the west side.
    engine::GameObject& archive = Group(courtyard, "Archive", {36, 0, -10});
    const float h = 5, t = 0.8f;
    Block(archive, "NorthWall", {0, h / 2, 6 - t / 2}, {12, h, t}, look::Wall);
    Block(archive, "SouthWall", {0, h / 2, -6 + t / 2}, {12, h, t}, look::Wall);
    Block(archive, "EastWall", {6 - t / 2, h / 2, 0}, {t, h, 12 - 2 * t}, look::Wall);
    const float doorHalf = 1.5f, piece = 6 - t - doorHalf;
    Block(archive, "WestWallSouth", {-6 + t / 2, h / 2, -doorHalf - piece / 2}, {t, h, piece}, look::Wall);
    Block(archive, "WestWallNorth", {-6 + t / 2, h / 2, doorHalf + piece / 2}, {t, h, piece}, look::Wall);
    Block(archive, "Lintel", {-6 + t / 2, 4, 0}, {t, 2, 2 * doorHalf}, look::DarkStone);
    Block(archive, "Ceiling", {0, h + 0.2f, 0}, {12.6f, 0.4f, 12.6f}, look::Slate);
    PitchedRoof(archive, {0, h + 0.4f + 2.9f, 0}, 12.6f, 8, look::Slate);
    Block(archive, "Shelves", {5, 1.5f, 0}, {0.6f, 3, 6}, look::Timber);
    Block(archive, "Lectern", {3.2f, 0.5f, 0}, {1.0f, 1.0f, 1.6f}, look::DarkWood);
    Torch(archive, "InsideTorch", {0, 3.2f, 5.35f}, 8);
    Torch(archive, "DoorTorch", {-6.25f, 3.2f, -2.2f});
}

void Market(engine::GameObject& courtyard) {
    int n = 0;
    for (float z : {-41.0f, -33.0f}) {
        engine::GameObject& stall = Group(courtyard, "Stall" + std::to_string(n), {-13, 0, z});
        Block(stall, "Table", {0, 0.45f, 0}, {3, 0.9f, 1.2f}, look::Timber);
        Column(stall, "PostNorth", {-0.7f, 0, 1.3f}, 0.16f, 2.5f, look::Timber);
        Column(stall, "PostSouth", {-0.7f, 0, -1.3f}, 0.16f, 2.5f, look::Timber);
        Decor(stall, "Awning", Shape::Box, {0.2f, 2.55f, 0}, {2.4f, 0.06f, 3.2f}, n % 2 ? look::Canvas : look::RedCloth,
              {0, 0, -14});
        ++n;
    }
}

}  // namespace

void BuildCourtyard(engine::GameObject& castle) {
    engine::GameObject& courtyard = Group(castle, "Courtyard");
    const float width = kEastInner - kWestInner, depth = kRoyalWallSouth - kSouthInner;
    Decor(courtyard, "Ground", Shape::Box, {(kWestInner + kEastInner) / 2, 0.01f, (kSouthInner + kRoyalWallSouth) / 2},
          {width, 0.02f, depth}, look::Dirt);
    // The king's way: north from the gate to the well, then to the royal gate.
    const float bendZ = -14;
    Decor(courtyard, "KingsWay", Shape::Box, {0, 0.025f, (kSouthInner + bendZ) / 2}, {6, 0.02f, bendZ - kSouthInner},
          look::Flagstones);
    const float dx = kRoyalGateX, dz = kRoyalWallSouth - bendZ;
    Decor(courtyard, "KingsWayToRoyalGate", Shape::Box, {dx / 2, 0.025f, bendZ + dz / 2},
          {6, 0.02f, std::hypot(dx, dz) + 3}, look::Flagstones, {0, std::atan2(dx, dz) * kDegrees, 0});
    for (float x : {-4.6f, 4.6f})
        for (float z : {-48.0f, -30.0f}) {
            const std::string name = std::string(x < 0 ? "West" : "East") + (z < -40 ? "Gate" : "Well");
            Column(courtyard, name + "BannerPole", {x, 0, z}, 0.22f, 5.6f, look::Iron);
            Banner(courtyard, name + "Banner", {x, 5.3f, z + 0.16f}, 0, look::RedCloth, 2.8f);
        }

    Stable(courtyard);
    LockUp(courtyard);
    Archive(courtyard);
    Market(courtyard);

    engine::GameObject& well = Group(courtyard, "Well", {-7, 0, -18});
    Column(well, "Rim", {}, 2.2f, 0.9f, look::DarkStone);
    Decor(well, "Water", Shape::Cylinder, {0, 0.915f, 0}, {1.8f, 0.03f, 1.8f}, look::Water);
    Decor(well, "PostWest", Shape::Box, {-1.0f, 1.5f, 0}, {0.16f, 1.4f, 0.16f}, look::Timber);
    Decor(well, "PostEast", Shape::Box, {1.0f, 1.5f, 0}, {0.16f, 1.4f, 0.16f}, look::Timber);
    PitchedRoof(well, {0, 2.3f, 0}, 2.6f, 1.8f, look::RoofTiles);

    // A cart and boxes in front of the royal gate, and boxes by the east ladder.
    engine::GameObject& cart = Group(courtyard, "Cart", {-30, 0, 6}, 20);
    Block(cart, "Bed", {0, 0.8f, 0}, {2.2f, 0.6f, 3.6f}, look::Timber);
    Decor(cart, "WheelWest", Shape::Cylinder, {-1.2f, 0.55f, 0}, {1.1f, 0.12f, 1.1f}, look::DarkWood, {0, 0, 90});
    Decor(cart, "WheelEast", Shape::Cylinder, {1.2f, 0.55f, 0}, {1.1f, 0.12f, 1.1f}, look::DarkWood, {0, 0, 90});
    Ledge(courtyard, "GateYardBox", {15, 0.5f, -52}, {1.1f, 1.0f, 1.1f}, look::Crate, 10);
    Ledge(courtyard, "GateYardBoxes", {16.4f, 1.0f, -51.2f}, {1.2f, 2.0f, 1.2f}, look::Crate, -8);
    Ledge(courtyard, "LadderBox", {44.2f, 0.5f, -22.5f}, {1.1f, 1.0f, 1.1f}, look::Crate, 5);
    Column(courtyard, "LadderBarrel", {44.5f, 0, -33.5f}, 0.8f, 1.0f, look::Timber);
}

}  // namespace content::world
