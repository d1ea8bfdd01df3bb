#pragma once
// `bladekeep --headless --campaign DIFFICULTY [--seed N]`: the whole game played
// from a fresh profile as a player would, headless (no window, no sound).
//
// 1. The difficulty is chosen on the settings panel.
// 2. The story levels in order, each from the level menu, retried after a
//    loss; a level not won in kMostTries is a wall and the story ends there.
// 3. The dungeon ladder with the fighter it has, duel by duel from the dungeon
//    menu's cards, retried the same way; a wall ends the ladder.
// Before each level and each duel, a visit to the menu: what it gives for
// free (FreeRewards.h), then the shops by the rule (GearRule.h). The bot
// plays the fights; everything else is pressed on the menus' own buttons.
//
// The table goes to standard output row by row, then the summary line
// (CampaignReport.h); campaign-DIFFICULTY.csv and .svg go beside the profile,
// which is a new file in a new temporary folder unless --profile names one
// (that file must not exist yet: the campaign never plays on a player's
// progress). A line on standard error tells how far it is, when that is a
// terminal. The same seed plays the same campaign.
//
// Exit codes: 0 when it was played to its end (walls included); 1 when it got
// stuck (CampaignHands.h), after writing what it had; 2 when it could not start.
#include "app/GameApp.h"
#include "app/campaign/CampaignOptions.h"

namespace app::campaign {

int RunCampaign(const AppOptions& options, const CampaignOptions& campaign);

}  // namespace app::campaign
