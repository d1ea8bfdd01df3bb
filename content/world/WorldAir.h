#pragma once
// The light and air of the two places a fight happens (engine::Environment),
// set on each place's root so only the one shown counts: the castle under a
// day sky with the sun casting shadows across its courtyard and a light haze
// over the far walls; the dungeon dark, lit by its torches, the dark closing
// in beyond them.
#include "engine/core/GameObject.h"

namespace content::world {

void AddCastleAir(engine::GameObject& castle);
void AddDungeonAir(engine::GameObject& dungeon);

}  // namespace content::world
