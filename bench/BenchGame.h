#pragma once
// The game as the benchmarks start it: headless, on a profile in memory,
// quiet, and up on the main menu.
#include <memory>

#include "app/GameApp.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

namespace bench {

inline std::unique_ptr<app::GameApp> GameOnTheMainMenu() {
    app::AppOptions options;
    options.headless = true;
    options.inMemoryProfile = true;
    auto game = std::make_unique<app::GameApp>(options, std::make_unique<engine::LoggingLinkOpener>());
    game->engine().log().setEchoToStderr(false);
    game->start();
    while (game->engine().scenes().activeIndex() != 1) game->frame(1.0f / 60.0f);
    return game;
}

}  // namespace bench
