#pragma once
// The one-time profile load: fills the game state from the saved profile the
// first time the main-menu root is made in a run. The menu header, the ad
// manager and the sound manager take part through the hooks, so this file needs
// none of them.
#include <functional>

struct ProfileLoadHooks {
    std::function<void(int playerIndex)> showProfilePicture;  // the header's portrait
    std::function<void()> adsAlreadyRemoved;                  // hide remove-ads buttons, close the ad gate, hide banners
    std::function<void()> loadSoundSettings;                  // the sound manager's load, which starts the menu music
};

// Runs every step when isPrefInitialized is false; does nothing otherwise.
// Returns whether it ran.
bool RunOneTimeProfileLoad(const ProfileLoadHooks& hooks);
