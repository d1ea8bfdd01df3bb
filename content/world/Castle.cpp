// The castle put together from its parts (CastleParts.h), on its plan
// (CastlePlan.h), and the two environments of the gameplay scene.
#include "content/world/CastleParts.h"
#include "content/world/CastlePlan.h"
#include "content/world/Environments.h"
#include "content/world/WorldAir.h"
#include "content/world/WorldParts.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/CollisionLayers.h"

namespace content::world {

engine::GameObject& BuildCastle(engine::GameObject& parent) {
    engine::GameObject& castle = parent.createChild("Castle", false);
    AddCastleAir(castle);
    // One solid ground under everything a fighter can reach, out to the
    // cliffs, the palisade and the walls' outer faces; the land beyond, seen
    // from the walkways, is drawn only (nobody gets there), which keeps the
    // navigation mesh to the castle's own ground.
    Block(castle, "Ground", {0, -0.5f, -24.5f}, {128, 1, 177}, look::Grass);
    Decor(castle, "FarLand", Shape::Box, {0, -0.56f, -25}, {240, 1, 260}, look::Grass);
    BuildApproach(castle);
    BuildOuterWalls(castle);
    BuildCourtyard(castle);
    BuildRoyalQuarter(castle);
    BuildGoldenArea(castle);
    auto& nav = castle.addComponent<engine::NavSurface>();
    nav.settings.layers = engine::layerBit(EnvironmentLayer());
    return castle;
}

engine::GroundArea CastleArea() { return {plan::kMinX, plan::kMinZ, plan::kMaxX, plan::kMaxZ}; }

Environments BuildEnvironments(engine::Scene& scene) {
    Environments env;
    env.root = &scene.createRoot("Environments");
    env.castle = &BuildCastle(*env.root);
    env.dungeon = &BuildDungeonArena(*env.root, env);
    return env;
}

}  // namespace content::world
