#pragma once
// The scripted driver for the page's own script, with ?driver in the page's
// address: bladekeep.driver(line) runs one driver line between two animation
// frames and returns what it printed (a failed line throws with the reason).
// Frames that the line runs (wait, frames) are fixed 1/60 s steps, drawn.
#include <functional>

namespace app {
class GameApp;
}

namespace app::web {

void ExposeDriver(GameApp& game, std::function<void()> frame);

}  // namespace app::web
