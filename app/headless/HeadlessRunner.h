#pragma once
// The headless front-end: no window, no sound device, a fixed frame duration.
// Runs a driver script, or the built-in demo when none is given.
#include <string>

#include "app/GameApp.h"

namespace app {
int RunHeadless(const AppOptions& options);
// Times `frames` fixed frames and returns the bench line (see FrameStats.h).
std::string BenchHeadlessFrames(GameApp& game, int frames);
// The demo that the README's play command shows where there is no display.
extern const char* const kHeadlessDemoScript;
}  // namespace app
