// How long one engine frame takes for a scene of the size the levels will have
// (a few hundred objects, each with a component and a running routine), and how
// long building and starting the main menu takes, and the same for a story
// level: the change from the menu to its first frame, and a frame in play.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "bench/BenchGame.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Scene.h"
#include "game/menu/HeaderMenuController.h"
#include "game/menu/Loading.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

namespace {
class Spinner : public engine::Component {
    BK_COMPONENT(Spinner)
public:
    void onUpdate() override {
        engine::Transform& t = gameObject().transform();
        t.setLocalRotation(t.localRotation() * engine::Quat::fromAxisAngle({0, 1, 0}, 1.0f));
    }
    engine::Routine Blink() {
        while (true) co_await engine::WaitSeconds{0.1f};
    }
    void onFirstUpdate() override { startRoutine(Blink()); }
};

void FrameOfAScene(benchmark::State& state) {
    engine::Engine eng(std::make_unique<engine::MemoryStore>(), std::make_unique<engine::LoggingLinkOpener>());
    eng.log().setEchoToStderr(false);
    int objects = static_cast<int>(state.range(0));
    eng.scenes().registerBuilder(1, "Bench", [objects](engine::Scene& s) {
        auto& root = s.createRoot("World");
        for (int i = 0; i < objects; ++i) root.createChild("Guard" + std::to_string(i)).addComponent<Spinner>();
    });
    engine::FrontEnd front(eng);
    eng.scenes().loadScene(1);
    front.runFrame(0);
    for (auto _ : state) front.runFrame(1.0f / 60.0f);
}
BENCHMARK(FrameOfAScene)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

using bench::GameOnTheMainMenu;

void StartToMainMenu(benchmark::State& state) {
    for (auto _ : state) GameOnTheMainMenu();
}
BENCHMARK(StartToMainMenu)->Unit(benchmark::kMillisecond);

void MainMenuFrame(benchmark::State& state) {
    auto game = GameOnTheMainMenu();
    for (int i = 0; i < 10; ++i) game->frame(1.0f / 60.0f);
    for (auto _ : state) game->frame(1.0f / 60.0f);
}
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond);

// The fighter shop on screen: its model, its badges kept in step, the coin counter.
void PlayerShopFrame(benchmark::State& state) {
    auto game = GameOnTheMainMenu();
    game->engine().scenes().findPath("Canvas/MenuRoot")->getComponent<HeaderMenuController>()->ChangeMenuTitle(6);
    for (int i = 0; i < 60; ++i) game->frame(1.0f / 60.0f);
    for (auto _ : state) game->frame(1.0f / 60.0f);
}
BENCHMARK(PlayerShopFrame)->Unit(benchmark::kMicrosecond);

// From the main menu through the loading scene to the level's first frame, as
// the level menu's button does it.
void EnterLevel(app::GameApp& game, int level) {
    session().currentLevel = level;
    ChangeSceneThroughLoading(GameContants::SceneNames::GamePlay);
    while (game.engine().scenes().activeIndex() != 2) game.frame(1.0f / 60.0f);
    game.frame(1.0f / 60.0f);
}

void MainMenuToLevel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = GameOnTheMainMenu();
        state.ResumeTiming();
        EnterLevel(*game, 4);
    }
}
BENCHMARK(MainMenuToLevel)->Unit(benchmark::kMillisecond);

// A frame of a level in play on Medium: the HUD, its countdown, the level's
// content, the fighter standing on its start point (LevelBench has the fight).
void LevelFrameInPlay(benchmark::State& state) {
    auto game = GameOnTheMainMenu();
    session().currentGPMOde = GameContants::GamePlayMode::Medium;
    EnterLevel(*game, 4);
    engine::Operations& ops = game->engine().operations();
    for (auto& c : game->engine().liveComponents())
        if (std::string(c->className()) == "HUD") ops.call(*c, "HideObjectiveDialog", {}, nullptr);
    for (int i = 0; i < 10; ++i) game->frame(1.0f / 60.0f);
    for (auto _ : state) game->frame(1.0f / 60.0f);
}
BENCHMARK(LevelFrameInPlay)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
