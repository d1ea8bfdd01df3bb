#pragma once
// The campaign's ways round the main menu, each by the menus' own buttons and
// the back key, waiting as a player waits for each panel to finish coming in:
// back to the main menu from any panel, a panel opened from there, the
// difficulty chosen on the settings panel, and an ad let run to its end.
#include <string>

#include "app/campaign/CampaignOptions.h"

namespace app::campaign {

class CampaignHands;

// The menu root's path, and a panel's under it: "Canvas/MenuRoot/PlayerMenu".
std::string MenuPath(const std::string& panel);

// Frames until the main menu's scene is up and its menu done changing.
void WaitForMenu(CampaignHands& hands);
// The panel named (a child of the menu root) is the one shown, and settled.
bool PanelUp(CampaignHands& hands, const std::string& panel);
// Back, as often as it takes, to the main menu panel.
void ToMainMenu(CampaignHands& hands);
// Presses the button at `button` (under the menu root) and waits for `panel`.
void OpenPanel(CampaignHands& hands, const std::string& button, const std::string& panel);
// The settings panel's difficulty slider, then back, which saves and applies it.
void ChooseDifficulty(CampaignHands& hands, Difficulty difficulty);
// A full-screen ad, if one comes within a moment, watched to its end.
void LetAdPass(CampaignHands& hands);

}  // namespace app::campaign
