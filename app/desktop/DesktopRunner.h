#pragma once
// The desktop front-end's run: the window with the player at the controls, or
// a driver script played through real frames (fixed 1/60 s game steps, so the
// results match a headless run; every frame drawn), then the optional
// frame-time report.
#include <chrono>
#include <optional>

#include "app/GameApp.h"

namespace app {

// The exit code, or nothing when there is no display to open a window on
// (after printing one line that says so); the caller then runs headless.
std::optional<int> RunDesktop(const AppOptions& options, std::chrono::steady_clock::time_point started);

}  // namespace app
