// spar N DIST [still]: the driver's measured fight (content/gameplay/SparScene.h).
// It returns once the scene is up and the fighter's sword is drawn, so the
// next line's frames are the fight's own.
#include <cmath>

#include "app/GameApp.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverText.h"
#include "content/gameplay/SparScene.h"
#include "engine/core/GameObject.h"
#include "game/state/PlaySession.h"
#include "kit/items/ItemManager.h"

namespace app {

namespace {
constexpr int kMostGuards = 16;
constexpr double kNearest = 0.5, kFarthest = 15;  // metres
constexpr int kDrawFrames = 180;                  // the sword is in hand long before
}  // namespace

bool Driver::spar(const std::string& rest, std::string& error) {
    using drivertext::Head;
    auto [count, more] = Head(rest);
    auto [distance, still] = Head(more);
    double n = 0, d = 0;
    if (!drivertext::ParseNumber(count, n) || n != std::floor(n) || n < 1 || n > kMostGuards ||
        !drivertext::ParseNumber(distance, d) || d < kNearest || d > kFarthest ||
        (!still.empty() && still != "still")) {
        error = "spar takes a number of guards from 1 to " + std::to_string(kMostGuards) + ", a distance from " +
                FormatFloat(kNearest) + " to " + FormatFloat(kFarthest) + " metres, and optionally still";
        return false;
    }
    engine::Engine& engine = app_.engine();
    engine.gameServices().get<content::SparPlan>() = {static_cast<int>(n), static_cast<float>(d), !still.empty()};
    // In play, in the arena's mode: the fighter takes input, the guards keep their template's health.
    PlaySession& run = session();
    run.isDungeonModeActivated = true;
    run.currentGameState = static_cast<int>(GameContants::GameStates::GamePlay);
    run.currentPlayer = content::SparringFighter();
    engine.scenes().loadScene(content::kSparScene);
    frame_();
    for (int i = 0; i < kDrawFrames; ++i) {
        engine::GameObject* fighter = nullptr;
        for (engine::GameObject* root : engine.scenes().liveRoots())
            if (root->getComponent<kit::ItemManager>()) fighter = root;
        auto* items = fighter ? fighter->getComponent<kit::ItemManager>() : nullptr;
        if (items && items->drawnIndex() >= 0 && !items->inputLocked()) return true;
        frame_();
    }
    error = "the sparring fighter did not draw its sword";
    return false;
}

}  // namespace app
