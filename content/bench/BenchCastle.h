#pragma once
// A castle for timing the renderer until the story levels' own castle is
// built: about 120 x 120 m with the parts a level has (outer walls with
// walkways and battlements, a gate between two towers, round corner towers
// with roofs, a keep with a golden royal terrace and lit windows, houses,
// crates, ladders, banners and torches on the walls), every shape still
// (isStatic) and made of its material. The layout is fixed, so every run
// draws the same castle; about 600 shapes and 24 torches.
#include "engine/core/GameObject.h"

namespace content::bench {

// Builds the castle under `root`; returns how many shapes it made.
int BuildBenchCastle(engine::GameObject& root);

}  // namespace content::bench
