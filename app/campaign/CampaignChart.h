#pragma once
// The campaign as a chart, one column a level (L1..L10) then a duel (D1..D10),
// in three bands over the same columns: the coins in hand as each started
// (after the shopping) and after it; the tries each took (red where it hit the
// cap, a wall); the health left at the end of its last try.
#include <string>

#include "app/campaign/CampaignReport.h"

namespace app::campaign {

std::string CampaignChart(const CampaignResult& result);

}  // namespace app::campaign
