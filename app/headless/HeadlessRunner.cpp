#include "app/headless/HeadlessRunner.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/FrameStats.h"
#include "app/driver/Driver.h"

namespace app {

const char* const kHeadlessDemoScript = R"(# Blade Keep, headless demo
# The loading scene comes first and loads the main menu; the menu loads the profile.
frames 3
expect scene 1
expect state.isPrefInitialized true
print scene
print state.coinsInHand
print state.spinInHand
print state.UnlockedLevel
print music
# A walk through the menus, as a player would tap it; nothing here spends or saves.
press Canvas/MenuRoot/MainMenu/PlayButton
wait 1.2
print text Canvas/MenuRoot/Header/TitleText
press Canvas/MenuRoot/ModeMenu/StoryButton
wait 1.2
print text Canvas/MenuRoot/Header/TitleText
print interactable Canvas/MenuRoot/LevelMenu/Levels/Level1
print interactable Canvas/MenuRoot/LevelMenu/Levels/Level2
key Escape
wait 1
key Escape
wait 1
press Canvas/MenuRoot/MainMenu/FightersButton
wait 1.2
print text Canvas/MenuRoot/PlayerMenu/NameText
call PlayerMenuController.ShowNextOrPreviousPlayer 1
print text Canvas/MenuRoot/PlayerMenu/NameText
print text Canvas/MenuRoot/PlayerMenu/PriceText
key Escape
wait 1
press Canvas/MenuRoot/MainMenu/FreeSpinButton
wait 1.2
print text Canvas/MenuRoot/Header/TitleText
key Escape
wait 1.5
print text Canvas/MenuRoot/Header/TitleText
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
