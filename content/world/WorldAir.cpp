#include "content/world/WorldAir.h"

#include "engine/render/Environment.h"

namespace content::world {

void AddCastleAir(engine::GameObject& castle) {
    auto& air = castle.addComponent<engine::Environment>();
    // The sun from the south-west, high enough that walls shade the yard
    // without swallowing it.
    air.sunDirection = {-0.42f, -0.72f, 0.55f};
    air.sunShadows = true;
    air.fogHalfDistance = 220;  // the far walls soften; the cut scene's view over the whole castle stays clear
}

void AddDungeonAir(engine::GameObject& dungeon) {
    auto& air = dungeon.addComponent<engine::Environment>();
    // A vault over the arena: whichever camera looks (the intro's or the
    // fighter's), beyond the torches it is dark.
    air.background = engine::Environment::Background::Sky;
    air.zenith = {0.02f, 0.02f, 0.03f, 1};
    air.horizon = {0.07f, 0.06f, 0.07f, 1};
    // A shaft of daylight down through the open top onto the ring, so the two
    // figures stand out from the dark walls, and each casts a shadow to stand on.
    air.sunDirection = {-0.25f, -0.92f, 0.3f};
    air.sunIntensity = 0.85f;
    air.sunColor = {0.95f, 0.90f, 0.80f, 1};
    air.sunShadows = true;
    air.ambientSky = {0.30f, 0.28f, 0.30f, 1};
    air.ambientGround = {0.16f, 0.13f, 0.11f, 1};
    air.fogHalfDistance = 45;
}

}  // namespace content::world
