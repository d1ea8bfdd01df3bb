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
    air.sunIntensity = 0.3f;  // a little light from above, so the far side of a figure is not black
    air.sunColor = {0.65f, 0.70f, 0.85f, 1};
    air.sunShadows = false;
    air.ambientSky = {0.20f, 0.18f, 0.20f, 1};
    air.ambientGround = {0.12f, 0.10f, 0.09f, 1};
    air.fogHalfDistance = 45;
}

}  // namespace content::world
