#pragma once
// The shops as the campaign meets them: the gear read from the profile as the
// shops and the loadout read it, and a purchase of the rule (GearRule.h) made
// through the shop panels' own buttons (browse, unlock, select, upgrade), in
// the fighter shop or the sword, shuriken or shield rack of the armoury.
//
// After each purchase the profile is read again; gear that is not what the
// rule expected (a press the shop did not take, coins not paid) stops the
// campaign with what differed: the rule and the game disagree.
#include <string>

#include "app/campaign/GearRule.h"

namespace app::campaign {

class CampaignHands;

// The gear as the profile holds it now, over the shops' built-in tables.
Gear ReadGear();

// Spends by the rule until nothing in reach adds; returns the labels of what it
// bought, "; "-joined (empty when nothing).
std::string SpendByTheRule(CampaignHands& hands);

}  // namespace app::campaign
