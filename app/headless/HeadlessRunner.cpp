#include "app/headless/HeadlessRunner.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/FrameStats.h"
#include "app/driver/Driver.h"

namespace app {

// One step of the walk-through a paragraph: what the player does, then a `say`
// line of what changed. Nothing here spends or saves: the demo runs on the
// player's own profile.
const char* const kHeadlessDemoScript = R"(# Blade Keep, headless demo
say Blade Keep, headless: no display here, so this is a walk through the menus as a player would tap them.
say The main menu is up: {state.coinsInHand} coins, {state.spinInHand} spins; music: {music}.

press Canvas/MenuRoot/MainMenu/PlayButton
wait 1.2
say Play            -> the "{text Canvas/MenuRoot/Header/TitleText}" panel: story or dungeon.
press Canvas/MenuRoot/ModeMenu/StoryButton
wait 1.2
say Story           -> the "{text Canvas/MenuRoot/Header/TitleText}" panel: level 1 open: {interactable Canvas/MenuRoot/LevelMenu/Levels/Level1}, level 2 open: {interactable Canvas/MenuRoot/LevelMenu/Levels/Level2}.
key Escape
wait 1
key Escape
wait 1.5
say Back, back      -> the "{text Canvas/MenuRoot/Header/TitleText}" again.

press Canvas/MenuRoot/MainMenu/FightersButton
wait 1.2
say Fighters        -> the fighter shop shows {text Canvas/MenuRoot/PlayerMenu/NameText} ({text Canvas/MenuRoot/PlayerMenu/PriceText} coins).
press Canvas/MenuRoot/PlayerMenu/NextButton
say Next fighter    -> {text Canvas/MenuRoot/PlayerMenu/NameText}, {text Canvas/MenuRoot/PlayerMenu/PriceText} coins; unlock offered: {active Canvas/MenuRoot/PlayerMenu/UnlockButton}.
key Escape
wait 1

press Canvas/MenuRoot/MainMenu/FreeSpinButton
wait 1.2
say Free Spin       -> the "{text Canvas/MenuRoot/Header/TitleText}" wheel with {text Canvas/MenuRoot/FreeSpinMenu/SpinCounterTxt} spins to turn.
key Escape
wait 1.5
say Back            -> the "{text Canvas/MenuRoot/Header/TitleText}". Run with a display for the window, or --script FILE to drive the game.
)";

int RunHeadless(const AppOptions& options) {
    std::unique_ptr<GameApp> game;
    try {
        game = std::make_unique<GameApp>(options, std::make_unique<engine::LoggingLinkOpener>());
    } catch (const std::exception& e) {
        std::cerr << "bladekeep: " << e.what() << std::endl;
        return 2;
    }
    game->start();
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
