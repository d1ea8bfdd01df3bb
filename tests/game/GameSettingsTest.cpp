// The game's settings: the built-in values and a settings file read over them
// by a real run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "AdsFixture.h"
#include "engine/services/LinkOpener.h"
#include "game/GameSettings.h"
#include "game/state/GameContants.h"

namespace {

bool Digits(const std::string& s, size_t count) {
    return s.size() == count && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}
// "pub-" then 16 digits, the separator, then 10 digits: an ad network A id.
bool NetAId(const std::string& s, char separator) {
    return s.size() == 31 && s.rfind("pub-", 0) == 0 && Digits(s.substr(4, 16), 16) && s[20] == separator &&
           Digits(s.substr(21), 10);
}

// The built-in ids are placeholders, but in the shapes the ad networks expect,
// and the links are ones the link opener accepts.
TEST(GameSettingsDefaults, HaveTheShapesTheirUsersExpect) {
    engine::Settings s;
    s.addDefaults(GameSettingsDefaults());
    EXPECT_TRUE(Digits(s.get("netb.android_game_id"), 7));
    EXPECT_TRUE(Digits(s.get("netb.ios_game_id"), 7));
    EXPECT_NE(s.get("netb.android_game_id"), s.get("netb.ios_game_id"));
    EXPECT_TRUE(s.getBool("netb.test_mode"));
    for (const char* key : {"netb.interstitial", "netb.rewarded", "netb.banner"}) {
        EXPECT_FALSE(s.get(key).empty()) << key;
        EXPECT_LE(s.get(key).size(), 32u) << key;
    }
    EXPECT_TRUE(NetAId(s.get("neta.app_id"), '~'));
    for (const char* key :
         {"neta.banner", "neta.interstitial", "neta.rewarded_interstitial", "neta.rewarded", "neta.app_open"})
        EXPECT_TRUE(NetAId(s.get(key), '/')) << key << " = " << s.get(key);
    for (const char* key : {"link.more_games", "link.rate_us", "link.privacy_policy"})
        EXPECT_TRUE(engine::LinkOpener::isAllowed(s.get(key))) << key << " = " << s.get(key);
}

class GameSettingsFile : public testsupport::AdsFixture {};

// The file's values reach the links the menus open and the placements the
// simulated network B serves.
TEST_F(GameSettingsFile, ARunReadsItOverTheBuiltInValues) {
    const std::filesystem::path file = std::filesystem::path(options.profile).parent_path() / "settings.txt";
    std::ofstream(file) << "link.more_games = https://example.org/games\n"
                           "netb.interstitial = Interstitial_Release\n"
                           "netb.rewarded = Rewarded_Release\n";
    options.settingsFile = file.string();
    StartWithAds();
    WaitUntilAdsAreLoaded();
    EXPECT_EQ(GameContants::MoreGames(), "https://example.org/games");
    EXPECT_EQ(GameContants::RateUS(), "market://details?id=com.example.bladekeep");
    EXPECT_EQ(Ads().non_rewarded_netb_ads, "Interstitial_Release");
    EXPECT_GE(Count("b.interstitial loaded"), 1) << Sim().logText();
    EXPECT_GE(Count("b.rewarded loaded"), 1) << Sim().logText();
}

}  // namespace
