#pragma once
// The castle's parts, each built under its own group of the castle object
// (Castle.cpp puts them together). Each builder keeps to its part of the plan
// (CastlePlan.h).
#include "engine/core/GameObject.h"

namespace content::world {

// The field in front of the gate: the road, the guards' post, cliffs east and
// west and a palisade to the south that close it, trees.
void BuildApproach(engine::GameObject& castle);
// The outer walls with their parapets, the corner towers, the castle gate with
// its towers, and the east wall's walkway with its ladder.
void BuildOuterWalls(engine::GameObject& castle);
// The courtyard: the king's way, the stable with its wooden boxes, the lock-up
// where the captains plan, the archive that keeps the Magna Carta, the well,
// the market stalls and the banners.
void BuildCourtyard(engine::GameObject& castle);
// The royal gate wall with the royal gate, its walkway, ladder and ramp down
// into the golden royal area; the royal forecourt with the royal prisoners'
// prison and the priest's chapel.
void BuildRoyalQuarter(engine::GameObject& castle);
// The golden royal area behind the royal gate wall: its garden, fountain and
// pavilion, and the king's hall.
void BuildGoldenArea(engine::GameObject& castle);

}  // namespace content::world
