#pragma once
// A full-screen ad owns the input while it is up, whichever front-end feeds
// it: the window's keys and clicks and the driver's key, tap, hold, press and
// slide all reach the ad, never the menu or level beneath it.
// - The back key ("Escape") closes the ad, as its close button does (a
//   rewarded ad closed early pays nothing).
// - Any other key does nothing; letting go of a key still reaches the game,
//   so nothing stays held down under the ad.
#include <string_view>

namespace app {

bool AdOwnsInput();
// A key that went down while the ad is up. Returns whether the ad took it.
bool AdScreenKey(std::string_view name);

}  // namespace app
