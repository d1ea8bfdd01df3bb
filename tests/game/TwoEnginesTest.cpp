// Two runs of the game made one after the other in one process share nothing:
// the second engine sees none of the first one's play session, lists of shown
// characters and cameras, cut-scene hold, long-lived managers or ad networks.
// (A run that paused a level once left the next run's guards standing still.)
#include <gtest/gtest.h>

#include <memory>

#include "adnet/AdSimulation.h"
#include "adnet/Networks.h"
#include "app/GameApp.h"
#include "engine/runtime/Engine.h"
#include "engine/store/MemoryStore.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/level/CutSceneController.h"
#include "game/menu/Loading.h"
#include "game/state/GameStateFields.h"
#include "kit/camera/ThirdPersonCamera.h"
#include "kit/character/Character.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// What the running engine holds of a run, in one line per part.
struct Held {
    std::string session;
    size_t characters = 0;
    bool camera = false, cutScene = false, sound = false, ads = false, networks = false, simulation = false;
};

Held WhatTheEngineHolds() {
    Held h;
    std::apply([&](const auto&... f) { ((h.session += std::string(f.name) + "=" + *GameStateField(f.name) + " "), ...); },
               LiveStateFields());
    h.characters = engine::scenes().live<kit::Character>().size();
    h.camera = kit::ThirdPersonCamera::Main() != nullptr;
    h.cutScene = CutSceneController::Holding();
    h.sound = SoundManager::Instance() != nullptr;
    h.ads = AdsManager::Instance() != nullptr;
    h.networks = adnet::InstalledNetworks().a || adnet::InstalledNetworks().b;
    h.simulation = adnet::RunningSimulation() != nullptr;
    return h;
}

std::string StartValues() {
    PlaySession fresh;
    std::string out;
    std::apply([&](const auto&... f) { ((out += std::string(f.name) + "=" + *GameStateField(fresh, f.name) + " "), ...); },
               LiveStateFields());
    return out;
}

}  // namespace

TEST(TwoEngines, TheSecondRunInAProcessStartsWithNothingOfTheFirst) {
    {
        app::AppOptions options;
        options.headless = true;
        options.inMemoryProfile = true;
        app::GameApp game(options, std::make_unique<engine::LoggingLinkOpener>());
        game.engine().log().setEchoToStderr(false);
        game.start();
        for (int i = 0; i < 30 && game.engine().scenes().activeIndex() != 1; ++i) game.frame(kFrame);
        // Into the first level, on Medium, and paused while its cut scene holds the guards.
        session().currentLevel = 0;
        session().currentGPMOde = GameContants::GamePlayMode::Medium;
        ChangeSceneThroughLoading(GameContants::SceneNames::GamePlay);
        for (int i = 0; i < 60 && game.engine().scenes().activeIndex() != 2; ++i) game.frame(kFrame);
        game.frame(kFrame);
        session().currentGameState = static_cast<int>(GameContants::GameStates::Pause);
        const Held first = WhatTheEngineHolds();
        ASSERT_NE(first.session, StartValues());
        ASSERT_GT(first.characters, 0u);
        ASSERT_TRUE(first.camera && first.cutScene && first.sound && first.ads && first.networks && first.simulation);
    }
    // A bare engine next, as the fight benchmarks and the kit's tests make one.
    engine::Engine second(std::make_unique<engine::MemoryStore>(), std::make_unique<engine::LoggingLinkOpener>());
    second.log().setEchoToStderr(false);
    const Held now = WhatTheEngineHolds();
    EXPECT_EQ(now.session, StartValues());
    EXPECT_EQ(now.characters, 0u);
    EXPECT_FALSE(now.camera);
    EXPECT_FALSE(now.cutScene);
    EXPECT_FALSE(now.sound);
    EXPECT_FALSE(now.ads);
    EXPECT_FALSE(now.networks);
    EXPECT_FALSE(now.simulation);
}
