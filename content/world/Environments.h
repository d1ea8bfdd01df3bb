#pragma once
// The two places a fight happens, as the gameplay scene holds them: one root
// object (mEnvironments) whose child 0 is the castle (story levels) and child 1
// the dungeon arena (duels). Both start hidden; the gameplay scene's set-up
// (MyGameController) shows the one its mode needs. Each carries a NavSurface,
// so the guards' navigation mesh is built from whichever is shown, when it is
// first updated.
#include "engine/core/GameObject.h"
#include "engine/ui/Minimap.h"

namespace engine {
class Scene;
}

namespace content::world {

struct Environments {
    engine::GameObject* root = nullptr;            // mEnvironments
    engine::GameObject* castle = nullptr;          // child 0
    engine::GameObject* dungeon = nullptr;         // child 1
    // The duel's placement spots (child 10 the fighter's, child 11 the opponent's).
    engine::GameObject* duelSpots = nullptr;
    engine::GameObject* startingCamera = nullptr;  // mStartingCamera, hidden until a duel shows it
};

Environments BuildEnvironments(engine::Scene& scene);

// The castle, built under `parent` at its origin; the world's origin is the
// castle's, so level content made there lines up with it.
engine::GameObject& BuildCastle(engine::GameObject& parent);
// The dungeon arena under `parent`; fills in the duel's spots and camera.
engine::GameObject& BuildDungeonArena(engine::GameObject& parent, Environments& out);

// The ground the castle's levels are played on, for the minimap.
engine::GroundArea CastleArea();

}  // namespace content::world
