// The approach: a grass field 106 m wide in front of the castle gate, closed by
// rock cliffs east and west and a timber palisade to the south, so the only way
// on is the road north to the gate. The guards' post stands west of the road
// by the gate: a roofed shelter, a table, a brazier, crates.
#include <string>

#include "content/world/CastleParts.h"
#include "content/world/CastlePlan.h"
#include "content/world/WorldParts.h"

namespace content::world {

namespace {

using engine::Vec3;
using namespace plan;

// Cliff blocks along one side, overlapping so no gap opens between them; the
// inner faces step in and out a little, as rock does.
void Cliffs(engine::GameObject& group, float side) {
    struct Rock { float south, north, inset, height; };
    constexpr Rock kRocks[] = {{-112, -96, 0, 8.5f}, {-97, -84, 1.0f, 7}, {-85, -72, 0.3f, 9}, {-73, -58, 0.8f, 7.5f}};
    int n = 0;
    for (const Rock& r : kRocks) {
        float inner = side * (kApproachHalfWidth + r.inset);
        float outer = side * (kApproachHalfWidth + 9);
        Block(group, "Cliff" + std::to_string(n++), {(inner + outer) / 2, r.height / 2, (r.south + r.north) / 2},
              {std::abs(outer - inner), r.height, r.north - r.south}, look::Rock);
    }
    // Boulders at the foot, and a higher crag behind to break the skyline.
    Block(group, "Boulder", {side * (kApproachHalfWidth - 1.2f), 0.9f, -90}, {2.6f, 1.8f, 3.2f}, look::Rock, 20 * side);
    Decor(group, "Crag", Shape::Box, {side * (kApproachHalfWidth + 11), 7, -80}, {8, 14, 30}, look::Rock, {0, 8 * side, 0});
}

void GuardsPost(engine::GameObject& approach) {
    engine::GameObject& post = Group(approach, "GuardsPost", {-12, 0, -70});
    int n = 0;
    for (float x : {-2.2f, 2.2f})
        for (float z : {-1.6f, 1.6f}) Column(post, "Post" + std::to_string(n++), {x, 0, z}, 0.28f, 2.7f, look::Timber);
    Decor(post, "Roof", Shape::Box, {0, 2.95f, 0}, {5.4f, 0.22f, 4.2f}, look::RoofTiles, {0, 0, 8});
    Block(post, "Table", {0, 0.45f, 0.6f}, {1.8f, 0.9f, 0.8f}, look::Timber);
    Column(post, "Brazier", {3.6f, 0, -2.4f}, 0.8f, 0.9f, look::Iron);
    Torch(post, "BrazierFlame", {3.6f, 1.1f, -2.4f}, 10);
    Ledge(post, "Crate", {-3.4f, 0.5f, 2.6f}, {1.1f, 1.0f, 1.1f}, look::Crate, 12);
    Ledge(post, "CrateStack", {-3.6f, 1.0f, 4.0f}, {1.2f, 2.0f, 1.2f}, look::Crate, -6);
}

}  // namespace

void BuildApproach(engine::GameObject& castle) {
    engine::GameObject& approach = Group(castle, "Approach");
    // The road from the palisade to the gate, flat on the grass.
    const float roadLength = kSouthOuter - kApproachSouth;
    Decor(approach, "Road", Shape::Box, {0, 0.01f, (kSouthOuter + kApproachSouth) / 2}, {6.5f, 0.02f, roadLength},
          look::Dirt);
    Cliffs(approach, -1);
    Cliffs(approach, 1);

    // The palisade the fighter came through, its gate shut behind.
    engine::GameObject& palisade = Group(approach, "Palisade", {0, 0, kApproachSouth - 0.5f});
    const float span = kApproachHalfWidth + 2;
    Block(palisade, "West", {-(span + 3) / 2, 2.5f, 0}, {span - 3, 5, 1}, look::Timber);
    Block(palisade, "East", {(span + 3) / 2, 2.5f, 0}, {span - 3, 5, 1}, look::Timber);
    Block(palisade, "Gate", {0, 2.5f, 0.2f}, {6, 5, 0.6f}, look::DarkWood);
    Torch(palisade, "GateTorchWest", {-3.6f, 3.6f, 0.7f});
    Torch(palisade, "GateTorchEast", {3.6f, 3.6f, 0.7f});

    GuardsPost(approach);
    Tree(approach, "TreeWest", {-40, 0, -98}, 7.5f);
    Tree(approach, "TreeFarWest", {-46, 0, -78}, 6.5f);
    Tree(approach, "TreeEast", {38, 0, -94}, 8);
    Tree(approach, "TreeFarEast", {45, 0, -72}, 6.8f);
    Block(approach, "Barrel", {9.5f, 0.5f, -66.5f}, {0.8f, 1.0f, 0.8f}, look::Timber);
    Ledge(approach, "GateCrate", {11, 0.5f, -67.2f}, {1.1f, 1.0f, 1.1f}, look::Crate, 8);
}

}  // namespace content::world
