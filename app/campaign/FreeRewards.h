#pragma once
// What the menus give for nothing, taken between plays as a player who likes
// free coins takes it, and no more than once a visit (the videos could be
// watched for ever): the header's free-coins video; on the fortune wheel its
// free-spin video, then every spin in hand, watching the video the wheel asks
// for when it stops on a video sector. Each video is a rewarded ad of the
// simulated networks, watched to its end; one that does not come (no network
// has an ad) is let go, as a player lets it go.
//
// Never taken: the coin store's packs, the special offers and the unlock-all
// and no-ads buttons, which a shipped game sells for money.
namespace app::campaign {

class CampaignHands;

// Takes them all from the main menu and comes back to it; returns the coins won.
int TakeFreeRewards(CampaignHands& hands);

}  // namespace app::campaign
