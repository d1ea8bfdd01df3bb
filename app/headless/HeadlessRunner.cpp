#include "app/headless/HeadlessRunner.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/FrameStats.h"
#include "app/driver/Driver.h"

namespace app {

// One step a paragraph: what the player does, then a `say` line of what
// changed; then the bot plays the first level and tells it (its `bot:`
// lines). The demo plays on a fresh profile in memory: the player's own is
// never touched (no run of the demo pays into it).
const char* const kHeadlessDemoScript = R"(# Blade Keep, headless demo
say Blade Keep, headless: no display here, so the bot plays the first level on a fresh profile, as a player would.
say The main menu is up: {state.coinsInHand} coins, unlocked level index {state.UnlockedLevel} (counted from 0).

press Canvas/MenuRoot/MainMenu/PlayButton
wait 1.2
say Play            -> the "{text Canvas/MenuRoot/Header/TitleText}" panel: story or dungeon.
press Canvas/MenuRoot/ModeMenu/StoryButton
wait 1.2
say Story           -> the "{text Canvas/MenuRoot/Header/TitleText}" panel: level 1 open: {interactable Canvas/MenuRoot/LevelMenu/Levels/Level1}.
press Canvas/MenuRoot/LevelMenu/Levels/Level1
waitfor 5 scene 2
say Level 1         -> the castle gate; the bot takes the fighter.

autoplay on
waitfor 900 autoplay.result complete|abandoned
autoplay off
expect autoplay.result complete
say Done            -> {state.coinsInHand} coins, unlocked level index {state.UnlockedLevel} (counted from 0). Run with a display for the window, or --script FILE to drive the game.
)";

int RunHeadless(const AppOptions& options) {
    const bool demo = !options.scriptFromStdin && options.script.empty();
    AppOptions run = options;
    if (demo) run.inMemoryProfile = true;
    std::unique_ptr<GameApp> game;
    try {
        game = std::make_unique<GameApp>(run, std::make_unique<engine::LoggingLinkOpener>());
    } catch (const std::exception& e) {
        std::cerr << "bladekeep: " << e.what() << std::endl;
        return 2;
    }
    game->start();
    game->autoplay().SetNarration(&std::cout);
    Driver driver(*game, std::cout, [&] { game->frame(GameApp::kHeadlessFrameSeconds); },
                  GameApp::kHeadlessFrameSeconds);
    driver.setRestart([&] { game->restart(); });
    int result = 0;
    if (options.scriptFromStdin) {
        result = driver.run(std::cin, "-");
    } else if (!options.script.empty()) {
        std::ifstream file(options.script);
        if (!file) {
            std::cerr << "bladekeep: cannot read the script " << options.script << std::endl;
            return 2;
        }
        result = driver.run(file, options.script);
    } else {
        std::istringstream demo(kHeadlessDemoScript);
        result = driver.run(demo, "demo");
    }
    if (result != 0 || options.benchFrames <= 0) return result;
    std::cout << BenchHeadlessFrames(*game, options.benchFrames);
    return 0;
}

std::string BenchHeadlessFrames(GameApp& game, int frames) {
    // Wall-clock timing is for this report only; the game still steps fixed frames.
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames && !game.engine().quitRequested(); ++i) {
        auto t0 = std::chrono::steady_clock::now();
        game.frame(GameApp::kHeadlessFrameSeconds);
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::ostringstream out;
    PrintFrameTimes(out, SummariseFrameTimes(std::move(samples)));
    return out.str();
}

}  // namespace app
