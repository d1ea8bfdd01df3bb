#pragma once
// The castle's plan: where its walls and named places are, in metres, +z
// north, +x east, the ground at y = 0. The builders (Castle*.cpp) and the level
// files (assets/levels) are both laid out on it.
//
//   z  58.5 ┌──────────── north wall ───────────────┐
//           │ royal forecourt  ┃  golden royal area  │   king's hall in the
//           │ (prison, chapel) ┃  (garden, fountain) │   golden area's north
//   z  22   ├────┤royal gate├──┸── royal gate wall ──┤   part, door to the south
//           │                                       │
//           │  lock-up      courtyard      archive  │   the east wall's walkway
//           │  (captains)   (king's way)  (Magna    │   is reached by a ladder
//           │   stable+boxes               Carta)   │
//   z -58.5 └──────────┤ castle gate ├──────────────┘
//                  the approach, the guards' post
//   z -110             (cliffs east and west, a palisade south)
//        x -48.5                                  x 47.5
#include "engine/core/Math.h"

namespace content::world::plan {

// Outer walls: centre lines at x = ±50 and z = ±60, 6 m high, their walkways
// at the top. The east wall is 5 m thick (its walkway is a fighting place),
// the others 3 m; parapets stand on their outer edges.
inline constexpr float kWallHeight = 6;
inline constexpr float kWestInner = -48.5f, kEastInner = 47.5f;  // the walls' inner faces
inline constexpr float kSouthInner = -58.5f, kNorthInner = 58.5f;
inline constexpr float kSouthOuter = -61.5f;
inline constexpr float kGateHalfWidth = 4;  // the castle gate: x from -4 to 4

// The approach in front of the gate.
inline constexpr float kApproachSouth = -110, kApproachHalfWidth = 53;

// The royal gate wall across the castle, z from 18 to 22, 7 m high, with the
// royal gate (x from -16 to -8) and a walkway east of the gate.
inline constexpr float kRoyalWallSouth = 18, kRoyalWallNorth = 22, kRoyalWallHeight = 7;
inline constexpr float kRoyalGateX = -12, kRoyalGateHalfWidth = 4;
// The wall between the royal forecourt (west) and the golden royal area (east).
inline constexpr float kDividerWest = 4.5f, kDividerEast = 7.5f;

// The two ladders: the east wall's walkway from the courtyard, and the royal
// gate wall's walkway, over which the golden royal area is reached.
inline constexpr engine::Vec3 kEastWallLadderFoot{kEastInner, 0, -28};
inline constexpr engine::Vec3 kRoyalWallLadderFoot{30, 0, kRoyalWallSouth};

// The whole ground a level can be played on, for the minimap.
inline constexpr float kMinX = -kApproachHalfWidth, kMaxX = kApproachHalfWidth;
inline constexpr float kMinZ = kApproachSouth, kMaxZ = kNorthInner;

}  // namespace content::world::plan
