#include "app/headless/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <sstream>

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
    if (options.scriptFromStdin) return driver.run(std::cin, "-");
    if (!options.script.empty()) {
        std::ifstream file(options.script);
        if (!file) {
            std::cerr << "bladekeep: cannot read the script " << options.script << std::endl;
            return 2;
        }
        return driver.run(file, options.script);
    }
    std::istringstream demo(kHeadlessDemoScript);
    return driver.run(demo, "demo");
}

}  // namespace app
